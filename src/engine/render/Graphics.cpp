/*
 * Runs the drawing phase: a hook on the world's Draw phase collects draw items from the active
 * renderers and the instanced requests, renders them once for each camera, adds the UI and
 * presents the picture. Requests from `DrawMeshInstanced` gather in one list and move to a second
 * when the phase starts, so a picture taken later in the frame can draw them again. Visibility is
 * worked out on the CPU and reported even when drawing is switched off. Lightmaps, ambient light,
 * the canvas drawer and the current `Graphics` are shared by the whole process.
 */
#include "engine/render/Graphics.h"

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneMath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <array>

namespace korvane {
namespace {

// Whether a world-space box lies at least partly inside a camera's view: it is outside when all its
// corners are beyond one of the six clip planes.
bool Sees(const CameraView& a_view, const Bounds& a_box) {
    const glm::mat4 clip = a_view.GetProjectionMatrix() * a_view.GetViewMatrix();
    std::array<glm::vec4, 8> corners;
    // The bits of `i` choose min or max on each axis: corner 5, binary 101, takes max x, min y and
    // max z.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 point((i & 1) ? a_box.max.x : a_box.min.x, (i & 2) ? a_box.max.y : a_box.min.y,
                              (i & 4) ? a_box.max.z : a_box.min.z);
        corners[static_cast<size_t>(i)] = clip * glm::vec4(point, 1.0f);
    }
    // Compares with `w` instead of dividing by it, which also works for corners behind the camera.
    // The test errs towards visible: a box whose corners lie beyond different planes counts as
    // seen even if it misses the view.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            bool allOutside = true;
            for (const glm::vec4& c : corners)
                allOutside = allOutside && side * c[axis] > c.w;
            if (allOutside)
                return false;
        }
    }
    return true;
}

std::vector<Lightmap>& SceneLightmaps() {
    // Created on the first call, so it is ready even if another file's static initialiser asks for
    // it.
    static std::vector<Lightmap> lightmaps;
    return lightmaps;
}

Color g_ambient{0.2f, 0.2f, 0.2f, 1.0f};

}  // namespace

const std::vector<Lightmap>& LightmapSettings::GetLightmaps() {
    return SceneLightmaps();
}
void LightmapSettings::SetLightmaps(std::vector<Lightmap> a_lightmaps) {
    SceneLightmaps() = std::move(a_lightmaps);
}
Color RenderSettings::GetAmbientLight() {
    return g_ambient;
}
void RenderSettings::SetAmbientLight(const Color& a_color) {
    g_ambient = a_color;
}

Graphics* Graphics::ms_current = nullptr;
ICanvasDrawer* Graphics::ms_canvasDrawer = nullptr;

Graphics::Graphics(World& a_world, RenderDevice& a_device, Platform* a_platform)
    : m_world(a_world), m_device(a_device), m_platform(a_platform) {
    // The hook holds a raw pointer to this object, so the destructor removes it with an identical
    // binding. The world must therefore outlive the `Graphics`.
    m_world.AddPhaseHook(EFramePhase::Draw, Callback<void()>::Bind(this, &Graphics::OnDrawPhase));
    ms_current = this;
}

Graphics::~Graphics() {
    m_world.RemovePhaseHook(EFramePhase::Draw, Callback<void()>::Bind(this, &Graphics::OnDrawPhase));
    // A `Graphics` made later may have taken over as the current one, and it must stay so.
    if (ms_current == this)
        ms_current = nullptr;
}

void Graphics::DrawMeshInstanced(const std::shared_ptr<Mesh>& a_mesh, int a_subMesh,
                                 const std::shared_ptr<Material>& a_material, std::span<const glm::mat4> a_matrices,
                                 int a_layer) {
    if (!a_mesh || !a_material || a_matrices.empty())
        return;
    // Keeps shared ownership of mesh and material, so the caller may drop its own before the frame
    // is drawn.
    m_instanced.push_back({a_mesh, a_subMesh, a_material, {a_matrices.begin(), a_matrices.end()}, a_layer});
}

void Graphics::OnDrawPhase() {
    // What was asked for in this frame replaces the last frame's requests, drawn or not.
    m_frameInstanced = std::move(m_instanced);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
    m_instanced.clear();
    if (m_bDrawEveryFrame) {
        DrawFrame();
    } else {
        // Drawing is skipped, but what the cameras would see is still reported.
        if (m_platform)
            m_device.SetScreenSize(m_platform->GetScreenSize());
        Camera::SetScreenSize(m_device.GetScreenSize());
        ReportVisibility(Renderer::GetActiveRenderers(), Camera::GetAllCameras());
    }
}

void Graphics::DrawFrame() {
    if (m_platform)
        m_device.SetScreenSize(m_platform->GetScreenSize());
    Camera::SetScreenSize(m_device.GetScreenSize());
    m_device.BeginFrame(m_world.GetTime().GetTime());

    DirectionalLight& light = m_device.GetLight();
    // The device keeps its light between frames, so it is switched off first; otherwise a sun that
    // was removed or disabled would go on shining.
    light.enabled = false;
    const Light* sun = QualitySettings::GetCurrent().pixelLightCount > 0 ? Light::GetSun() : nullptr;
    if (sun && sun->IsActiveAndEnabled()) {
        const Color color = sun->GetColor();
        light = {true, ToGlm(sun->GetTransform()->GetForward()), glm::vec3(color.r, color.g, color.b),
                 sun->GetIntensity()};
    }

    m_device.GetLightmaps() = LightmapSettings::GetLightmaps();
    const Color ambient = RenderSettings::GetAmbientLight();
    m_device.SetAmbient({ambient.r, ambient.g, ambient.b});

    m_items.clear();
    const std::vector<Renderer*> renderers = Renderer::GetActiveRenderers();
    // Renderers that the canvas drawer claims are left out here so they are not drawn twice, but
    // they stay in `renderers` and still get their visibility reported.
    for (const Renderer* renderer : renderers)
        if (renderer->IsActiveAndEnabled() && !(ms_canvasDrawer && ms_canvasDrawer->DrawsRenderer(*renderer)))
            renderer->CollectDraws(m_items);
    for (const Instanced& group : m_frameInstanced) {
        DrawItem item;
        // A plain pointer, kept valid by the shared pointer in `m_frameInstanced`, which must not
        // change until the cameras have rendered.
        item.mesh = group.mesh.get();
        item.subMesh = group.subMesh;
        item.material = group.material.get();
        item.instances = group.matrices;
        item.layer = group.layer;
        m_items.push_back(item);
    }

    const std::vector<Camera*> cameras = Camera::GetAllCameras();
    for (const Camera* camera : cameras) {
        m_device.Render(camera->GetView(), m_items, camera->GetTargetTexture().get());
        if (ms_canvasDrawer)
            ms_canvasDrawer->DrawForCamera(m_device, *camera);
    }
    if (cameras.empty()) {
        // Nothing draws to the screen: show black rather than what the last frame left.
        CameraView blank;
        blank.targetSize = m_device.GetScreenSize();
        blank.clear = ECameraClear::SolidColor;
        m_device.Render(blank, {}, nullptr);
    }
    if (ms_canvasDrawer)
        ms_canvasDrawer->DrawOverlay(m_device);
    ReportVisibility(renderers, cameras);

    if (m_platform)
        m_platform->Present();
}

void Graphics::ReportVisibility(const std::vector<Renderer*>& a_renderers, const std::vector<Camera*>& a_cameras) {
    // Reported last, through handles: a visibility callback may destroy or add renderers.
    std::vector<std::pair<Handle<Renderer>, bool>> seen;
    for (Renderer* renderer : a_renderers) {
        bool visible = false;
        // An inactive renderer is still entered as not visible, so it learns that it went out of
        // sight.
        if (renderer->IsActiveAndEnabled()) {
            const Bounds bounds = renderer->GetBounds();
            // Layers are bits of the camera's mask: layer 3 gives 1 << 3 = 8. One camera that
            // shows the layer and sees the box is enough.
            const std::uint32_t layer = 1u << renderer->GetGameObject()->GetLayer();
            for (const Camera* camera : a_cameras) {
                const CameraView view = camera->GetView();
                if ((view.cullingMask & layer) && Sees(view, bounds)) {
                    visible = true;
                    break;
                }
            }
        }
        seen.emplace_back(renderer, visible);
    }
    // A handle whose renderer was destroyed by an earlier callback gives null and is skipped.
    for (const auto& [renderer, visible] : seen)
        if (Renderer* alive = renderer.Get())
            alive->SetVisible(visible);
}

Image Graphics::Capture() {
    // Draws anew, so the picture shows changes made since the last frame; visibility callbacks run
    // as well.
    DrawFrame();
    return m_device.ReadPixels(nullptr);
}

void Graphics::SaveScreenshot(const std::string& a_path) {
    Capture().SavePng(a_path);
}

}  // namespace korvane
