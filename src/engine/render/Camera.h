#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vector3.h"

#include <memory>
#include <vector>

namespace korvane {

/// A view into the scene. Every enabled camera on an active object draws each frame, lower `depth`
/// first, into its target texture or else the screen, showing the layers in `cullingMask`.
class Camera : public Component {
public:
    static constexpr const char* kTypeName = "Camera";
    static void Describe(Type<Camera>& a_type);

    ~Camera() override;

    float GetDepth() const { return m_fDepth; }
    void SetDepth(float a_depth) { m_fDepth = a_depth; }
    int GetCullingMask() const { return m_nCullingMask; }
    void SetCullingMask(int a_mask) { m_nCullingMask = a_mask; }
    ECameraClear GetClearFlags() const { return m_clearFlags; }
    void SetClearFlags(ECameraClear a_flags) { m_clearFlags = a_flags; }
    const Color& GetBackgroundColor() const { return m_background; }
    void SetBackgroundColor(const Color& a_color) { m_background = a_color; }
    bool GetOrthographic() const { return m_bOrthographic; }
    void SetOrthographic(bool a_orthographic) { m_bOrthographic = a_orthographic; }
    float GetOrthographicSize() const { return m_fOrthographicSize; }
    void SetOrthographicSize(float a_size) { m_fOrthographicSize = a_size; }
    float GetFieldOfView() const { return m_fFieldOfView; }
    void SetFieldOfView(float a_degrees) { m_fFieldOfView = a_degrees; }
    float GetNearClipPlane() const { return m_fNear; }
    void SetNearClipPlane(float a_distance) { m_fNear = a_distance; }
    float GetFarClipPlane() const { return m_fFar; }
    void SetFarClipPlane(float a_distance) { m_fFar = a_distance; }
    /// The part of the target it draws on, as parts of its width and height.
    const Rect& GetRect() const { return m_rect; }
    void SetRect(const Rect& a_rect) { m_rect = a_rect; }

    /// Null draws to the screen.
    const std::shared_ptr<RenderTexture>& GetTargetTexture() const { return m_target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> a_target) { m_target = std::move(a_target); }

    /// Where it stands and what it sees now, for a target of the screen's size unless it has its own.
    CameraView GetView() const;
    float GetAspect() const { return GetView().GetAspect(); }
    Vector3 WorldToScreenPoint(const Vector3& a_world) const;
    Vector3 ScreenToWorldPoint(const Vector3& a_screen) const;
    Vector3 WorldToViewportPoint(const Vector3& a_world) const;
    Vector3 ViewportToWorldPoint(const Vector3& a_viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& a_screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& a_viewport) const;

    /// The enabled cameras on active objects, by depth, equal depths in the order they were enabled.
    static std::vector<Camera*> GetAllCameras();
    /// The first of those tagged "MainCamera", or null.
    static Camera* GetMain();
    /// The screen's size in pixels, which cameras without a target texture project onto.
    static void SetScreenSize(glm::ivec2 a_size);
    static glm::ivec2 GetScreenSize();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool TakesSteps() const override { return false; }

private:
    float m_fDepth = 0.0f;
    int m_nCullingMask = -1;
    ECameraClear m_clearFlags = ECameraClear::SolidColor;
    Color m_background{0.19f, 0.3f, 0.47f, 1.0f};
    bool m_bOrthographic = false;
    float m_fOrthographicSize = 5.0f;
    float m_fFieldOfView = 60.0f;
    float m_fNear = 0.3f;
    float m_fFar = 1000.0f;
    Rect m_rect{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTexture> m_target;
    bool m_bListed = false;
};

enum class ELightType { Directional };

/// The scene's sun. The first enabled light on an active object lights everything without a lightmap,
/// shining along its object's forward axis.
class Light : public Component {
public:
    static constexpr const char* kTypeName = "Light";
    static void Describe(Type<Light>& a_type);

    ~Light() override;

    ELightType GetType() const { return m_type; }
    void SetType(ELightType a_type) { m_type = a_type; }
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& a_color) { m_color = a_color; }
    float GetIntensity() const { return m_fIntensity; }
    void SetIntensity(float a_intensity) { m_fIntensity = a_intensity; }

    /// The light that shines now, or null.
    static Light* GetSun();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool TakesSteps() const override { return false; }

private:
    ELightType m_type = ELightType::Directional;
    Color m_color{1.0f, 0.96f, 0.84f, 1.0f};
    float m_fIntensity = 1.0f;
    bool m_bListed = false;
};

}  // namespace korvane
