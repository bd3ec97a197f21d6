/*
 * Keeps the lists of enabled cameras and lights and turns a camera's settings into a `CameraView`.
 * `OnEnable` and `OnDisable` add and remove the component, and `GetAllCameras`, `GetMain` and
 * `GetSun` answer from those lists. The point conversions all go through a fresh `GetView`, which
 * reads the shared screen size when the camera has no target texture, so `SetScreenSize` must run
 * before their results mean anything for the screen.
 */
#include "engine/render/Camera.h"

#include "engine/render/SceneMath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace korvane {
namespace {

// Holds plain pointers that own nothing, in the order of enabling. Being a function's static, the
// list exists as soon as anything first uses it.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

std::vector<Light*>& Lights() {
    static std::vector<Light*> lights;
    return lights;
}

glm::ivec2 g_screenSize{0};

}  // namespace

void Camera::Describe(Type<Camera>& a_type) {
    // These numbers must match the order of the enumerators in `ECameraClear`.
    TypeRegistry::Get().RegisterEnum<ECameraClear>("CameraClearFlags",
                                                   {{"SolidColor", 0}, {"Depth", 1}, {"Nothing", 2}});
    a_type.Property("depth", &Camera::GetDepth, &Camera::SetDepth)
        .Property("cullingMask", &Camera::GetCullingMask, &Camera::SetCullingMask)
        .Property("clearFlags", &Camera::GetClearFlags, &Camera::SetClearFlags)
        .Property("backgroundColor", &Camera::GetBackgroundColor, &Camera::SetBackgroundColor)
        .Property("orthographic", &Camera::GetOrthographic, &Camera::SetOrthographic)
        .Property("orthographicSize", &Camera::GetOrthographicSize, &Camera::SetOrthographicSize)
        .Property("fieldOfView", &Camera::GetFieldOfView, &Camera::SetFieldOfView)
        .Property("nearClipPlane", &Camera::GetNearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::GetFarClipPlane, &Camera::SetFarClipPlane)
        .Property("rect", &Camera::GetRect, &Camera::SetRect);
}

// Covers a camera destroyed while still listed, which would otherwise leave a dangling pointer for
// the next `GetAllCameras`.
Camera::~Camera() {
    if (m_bListed)
        std::erase(Cameras(), this);
}

void Camera::OnEnable() {
    // The flag keeps a repeated call from listing the camera twice. Disabling and enabling again
    // moves it to the end, behind others of equal depth.
    if (!m_bListed)
        Cameras().push_back(this);
    m_bListed = true;
}

void Camera::OnDisable() {
    if (m_bListed)
        std::erase(Cameras(), this);
    m_bListed = false;
}

std::vector<Camera*> Camera::GetAllCameras() {
    std::vector<Camera*> cameras = Cameras();
    // Sorts a copy, so the list itself keeps the order of enabling. The sort must be stable:
    // depths 1, 0, 1 come out as the second camera, the first, then the third.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a_left, const Camera* a_right) { return a_left->m_fDepth < a_right->m_fDepth; });
    return cameras;
}

// With several tagged cameras the one of lowest depth wins, not the one enabled first.
Camera* Camera::GetMain() {
    for (Camera* camera : GetAllCameras())
        if (camera->GetGameObject()->CompareTag("MainCamera"))
            return camera;
    return nullptr;
}

void Camera::SetScreenSize(glm::ivec2 a_size) {
    g_screenSize = glm::max(a_size, glm::ivec2(0));
}

glm::ivec2 Camera::GetScreenSize() {
    return g_screenSize;
}

// The result is a snapshot and does not follow later changes to the camera. To convert many
// points, take one view and reuse it.
CameraView Camera::GetView() const {
    CameraView view;
    // Without a transform the view stays at the origin, looking along +z.
    if (const Transform* transform = GetTransform()) {
        view.position = ToGlm(transform->GetPosition());
        view.rotation = ToGlm(transform->GetRotation());
    }
    view.orthographic = m_bOrthographic;
    view.fieldOfView = m_fFieldOfView;
    view.orthographicSize = m_fOrthographicSize;
    view.nearClip = m_fNear;
    view.farClip = m_fFar;
    view.viewport = {m_rect.x, m_rect.y, m_rect.width, m_rect.height};
    view.targetSize = m_target ? glm::ivec2(m_target->GetWidth(), m_target->GetHeight()) : g_screenSize;
    view.clear = m_clearFlags;
    view.background = ToGlm(m_background);
    // The default mask of -1 becomes 0xffffffff, which is every layer.
    view.cullingMask = static_cast<std::uint32_t>(m_nCullingMask);
    return view;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& a_world) const {
    return FromGlm(GetView().WorldToScreenPoint(ToGlm(a_world)));
}
Vector3 Camera::ScreenToWorldPoint(const Vector3& a_screen) const {
    return FromGlm(GetView().ScreenToWorldPoint(ToGlm(a_screen)));
}
Vector3 Camera::WorldToViewportPoint(const Vector3& a_world) const {
    return FromGlm(GetView().WorldToViewportPoint(ToGlm(a_world)));
}
Vector3 Camera::ViewportToWorldPoint(const Vector3& a_viewport) const {
    return FromGlm(GetView().ViewportToWorldPoint(ToGlm(a_viewport)));
}
Vector3 Camera::ScreenToViewportPoint(const Vector3& a_screen) const {
    return FromGlm(GetView().ScreenToViewportPoint(ToGlm(a_screen)));
}
Vector3 Camera::ViewportToScreenPoint(const Vector3& a_viewport) const {
    return FromGlm(GetView().ViewportToScreenPoint(ToGlm(a_viewport)));
}

void Light::Describe(Type<Light>& a_type) {
    TypeRegistry::Get().RegisterEnum<ELightType>("LightType", {{"Directional", 0}});
    a_type.Property("type", &Light::GetType, &Light::SetType)
        .Property("color", &Light::GetColor, &Light::SetColor)
        .Property("intensity", &Light::GetIntensity, &Light::SetIntensity);
}

Light::~Light() {
    if (m_bListed)
        std::erase(Lights(), this);
}

void Light::OnEnable() {
    if (!m_bListed)
        Lights().push_back(this);
    m_bListed = true;
}

void Light::OnDisable() {
    if (m_bListed)
        std::erase(Lights(), this);
    m_bListed = false;
}

// The light enabled longest wins, whatever its intensity; when it is disabled, the next in the
// list takes over.
Light* Light::GetSun() {
    return Lights().empty() ? nullptr : Lights().front();
}

}  // namespace korvane
