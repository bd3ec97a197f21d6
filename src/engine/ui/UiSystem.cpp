/*
 * Keeps the world's canvases and runs their input, layout and drawing. Input and layout hang on
 * frame phases, while drawing is reached through the canvas drawer registered with `Graphics`, for
 * a camera or for the overlay. Both draw paths take the same ordered list, pick their own canvases
 * from it and end in `DrawPass`. Layout remembers the screen size it used, so that drawing can
 * tell when it must be done again.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace korvane {
namespace {

// Sibling indices from the scene root down: comparing them orders objects as the hierarchy lists them.
std::vector<int> HierarchyPath(const Transform& a_node) {
    // A parent's path is a prefix of its child's, and a prefix compares as less, so parents come
    // before children: {0} before {0, 2} before {1}. The walk goes upward, hence the reversal.
    std::vector<int> path;
    for (const Transform* node = &a_node; node; node = node->GetParent())
        path.push_back(node->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// Overlay canvases, and camera canvases without a camera, which show as the overlay does.
bool DrawsOverScreen(const Canvas& a_canvas) {
    const ERenderMode mode = a_canvas.GetEffectiveRenderMode();
    return mode == ERenderMode::ScreenSpaceOverlay ||
           (mode == ERenderMode::ScreenSpaceCamera && !a_canvas.GetEventCamera());
}

}  // namespace

UiSystem::UiSystem(World& a_world) : m_world(a_world), m_events(*this) {
    m_world.AddPhaseHook(EFramePhase::Input, Callback<void()>::Bind(this, &UiSystem::OnInput));
    m_world.AddPhaseHook(EFramePhase::Layout, Callback<void()>::Bind(this, &UiSystem::Update));
    Graphics::SetCanvasDrawer(this);
}

// The world destroys its services only as it goes itself, with its hooks.
UiSystem::~UiSystem() {
    // Another system may have registered since, and its registration must survive this one.
    if (Graphics::GetCanvasDrawer() == this)
        Graphics::SetCanvasDrawer(nullptr);
}

UiSystem& UiSystem::Get() {
    return World::Current().GetService<UiSystem>();
}

UiSystem* UiSystem::Find() {
    World* world = World::TryCurrent();
    return world ? world->TryGetService<UiSystem>() : nullptr;
}

void UiSystem::AddCanvas(Canvas& a_canvas) {
    if (std::find(m_canvases.begin(), m_canvases.end(), Handle<Canvas>(&a_canvas)) == m_canvases.end())
        m_canvases.emplace_back(&a_canvas);
}

void UiSystem::RemoveCanvas(Canvas& a_canvas) {
    std::erase(m_canvases, Handle<Canvas>(&a_canvas));
}

std::vector<Canvas*> UiSystem::GetCanvasesInDrawOrder() const {
    struct Keyed {
        Canvas* canvas;
        bool overlay;
        float cameraDepth;
        int order;
        std::vector<int> path;
    };
    std::vector<Keyed> keyed;
    for (const Handle<Canvas>& handle : m_canvases) {
        Canvas* canvas = handle.Get();
        if (!canvas || !canvas->IsActiveAndEnabled())
            continue;
        const Camera* camera = canvas->GetEventCamera();
        const bool overlay = DrawsOverScreen(*canvas);
        keyed.push_back({canvas, overlay, camera && !overlay ? camera->GetDepth() : 0.0f,
                         canvas->GetEffectiveSortingOrder(), HierarchyPath(*canvas->GetTransform())});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a_left, const Keyed& a_right) {
        // False sorts before true, so overlays come last and are drawn on top, even one of order 0
        // against a camera canvas of order 50. Overlays all carry depth 0, so only sorting order
        // and place in the hierarchy tell them apart.
        return std::tie(a_left.overlay, a_left.cameraDepth, a_left.order, a_left.path) <
               std::tie(a_right.overlay, a_right.cameraDepth, a_right.order, a_right.path);
    });
    std::vector<Canvas*> result;
    for (const Keyed& entry : keyed)
        result.push_back(entry.canvas);
    return result;
}

void UiSystem::OnInput() {
    m_events.Process();
}

void UiSystem::Update() {
    const std::vector<Canvas*> canvases = GetCanvasesInDrawOrder();
    const glm::ivec2 screen = Camera::GetScreenSize();
    m_lastScreen = screen;
    for (Canvas* canvas : canvases) {
        // Nested canvases are neither scaled nor placed here, but they do get their geometry
        // below.
        if (!canvas->IsRootCanvas())
            continue;
        if (CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
            scaler->Handle(screen);
        canvas->PlaceOnScreen(screen);
    }
    LayoutGroup::CheckAllChildren();
    LayoutRebuilder::RebuildMarked();
    // Meshes are built from the rectangles, so they wait until the rebuild has settled those.
    for (Canvas* canvas : canvases)
        canvas->UpdateGeometry();
}

// `Update` records the size, so after a resize the first draw lays out again and later draws at
// that size do not.
void UiSystem::CatchUp() {
    // The screen's size is known for certain only once drawing starts: the first frame's layout, or one after a
    // resize, may have seen the old size.
    if (Camera::GetScreenSize() != m_lastScreen)
        Update();
}

void UiSystem::DrawForCamera(RenderDevice& a_device, const Camera& a_camera) {
    CatchUp();
    // Unsigned, so that the test for layer 31 can use the top bit; layer 5 tests the value 32.
    const std::uint32_t mask = static_cast<std::uint32_t>(a_camera.GetCullingMask());
    std::vector<Canvas*> pass;
    for (Canvas* canvas : GetCanvasesInDrawOrder()) {
        const ERenderMode mode = canvas->GetEffectiveRenderMode();
        // A camera canvas belongs to one camera, while a world canvas appears in each camera whose
        // mask holds its layer. Camera canvases without a camera match neither and are left to
        // `DrawOverlay`.
        const bool mine = (mode == ERenderMode::ScreenSpaceCamera && canvas->GetEventCamera() == &a_camera) ||
                          (mode == ERenderMode::WorldSpace && (mask & (1u << canvas->GetGameObject()->GetLayer())));
        if (mine)
            pass.push_back(canvas);
    }
    DrawPass(a_device, pass, a_camera.GetView(), a_camera.GetTargetTexture().get());
}

void UiSystem::DrawOverlay(RenderDevice& a_device) {
    CatchUp();
    std::vector<Canvas*> pass;
    for (Canvas* canvas : GetCanvasesInDrawOrder())
        if (DrawsOverScreen(*canvas))
            pass.push_back(canvas);
    DrawPass(a_device, pass, Canvas::OverlayView(a_device.GetScreenSize()), nullptr);
}

void UiSystem::DrawPass(RenderDevice& a_device, const std::vector<Canvas*>& a_canvases, const CameraView& a_view,
                        RenderTexture* a_target) {
    // Each canvas in its place; a renderer of another order than its canvas's goes after the last canvas
    // that sorts before it, as a canvas at the renderer's place in the hierarchy would.
    struct Apart {
        Canvas* canvas;
        Handle<Renderer> renderer;
        int order;
        std::vector<int> path;
    };
    std::vector<Apart> apart;
    std::vector<std::pair<int, std::vector<int>>> keys;
    for (Canvas* canvas : a_canvases) {
        canvas->UpdateGeometry();
        const int order = canvas->GetEffectiveSortingOrder();
        keys.emplace_back(order, HierarchyPath(*canvas->GetTransform()));
        for (Renderer* renderer : canvas->GetRenderers())
            if (renderer->GetSortingOrder() != order)
                apart.push_back({canvas, Handle<Renderer>(renderer), renderer->GetSortingOrder(),
                                 HierarchyPath(*renderer->GetTransform())});
    }
    // Stable, so that renderers with equal order and path, such as two on one object, keep the
    // order their canvas lists them in.
    std::stable_sort(apart.begin(), apart.end(), [](const Apart& a_left, const Apart& a_right) {
        return std::tie(a_left.order, a_left.path) < std::tie(a_right.order, a_right.path);
    });
    auto next = apart.begin();
    // `next` only moves forward, so no entry is drawn twice. With canvases of order 0 and 10, a
    // renderer of order 5 is drawn just before the second canvas, and one of order 12 waits for
    // the last call, where a null key lets the rest through. On equal keys the canvas goes first.
    auto drawApartBefore = [&](const std::pair<int, std::vector<int>>* a_key) {
        for (; next != apart.end() &&
               (!a_key || std::tie(next->order, next->path) < std::tie(a_key->first, a_key->second));
             ++next)
            if (const Renderer* renderer = next->renderer.Get())
                next->canvas->DrawRenderer(a_device, *renderer, a_view, a_target);
    };
    for (std::size_t i = 0; i < a_canvases.size(); ++i) {
        drawApartBefore(&keys[i]);
        a_canvases[i]->Draw(a_device, a_view, a_target);
    }
    drawApartBefore(nullptr);
}

// True when an enabled canvas sits on the renderer's object or on an ancestor. A disabled canvas
// does not end the search, so one further up still counts.
bool UiSystem::DrawsRenderer(const Renderer& a_renderer) const {
    if (!a_renderer.DrawsWithCanvas())
        return false;
    // Asked once a renderer a frame: the list of an object's canvases is made only where it has one.
    for (const Transform* node = a_renderer.GetTransform(); node; node = node->GetParent())
        if (node->GetGameObject()->GetComponent<Canvas>())
            for (const Canvas* canvas : node->GetGameObject()->GetComponents<Canvas>())
                if (canvas->GetEnabled())
                    return true;
    return false;
}

}  // namespace korvane
