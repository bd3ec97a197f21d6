#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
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
        if (!canvas->IsRootCanvas())
            continue;
        if (CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
            scaler->Handle(screen);
        canvas->PlaceOnScreen(screen);
    }
    LayoutGroup::CheckAllChildren();
    LayoutRebuilder::RebuildMarked();
    for (Canvas* canvas : canvases)
        canvas->UpdateGeometry();
}

void UiSystem::CatchUp() {
    // The screen's size is known for certain only once drawing starts: the first frame's layout, or one after a
    // resize, may have seen the old size.
    if (Camera::GetScreenSize() != m_lastScreen)
        Update();
}

void UiSystem::DrawForCamera(RenderDevice& a_device, const Camera& a_camera) {
    CatchUp();
    const std::uint32_t mask = static_cast<std::uint32_t>(a_camera.GetCullingMask());
    for (Canvas* canvas : GetCanvasesInDrawOrder()) {
        const ERenderMode mode = canvas->GetEffectiveRenderMode();
        const bool mine = (mode == ERenderMode::ScreenSpaceCamera && canvas->GetEventCamera() == &a_camera) ||
                          (mode == ERenderMode::WorldSpace && (mask & (1u << canvas->GetGameObject()->GetLayer())));
        if (!mine)
            continue;
        canvas->UpdateGeometry();
        canvas->Draw(a_device, a_camera.GetView(), a_camera.GetTargetTexture().get());
    }
}

void UiSystem::DrawOverlay(RenderDevice& a_device) {
    CatchUp();
    const glm::ivec2 screen = a_device.GetScreenSize();
    for (Canvas* canvas : GetCanvasesInDrawOrder()) {
        if (!DrawsOverScreen(*canvas))
            continue;
        canvas->UpdateGeometry();
        canvas->Draw(a_device, Canvas::OverlayView(screen), nullptr);
    }
}

}  // namespace korvane
