#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/IUpdate.h"
#include "core/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector3.h"
#include "ui/GuiScene.h"
#include "ui/GuiTypes.h"

namespace korvane {

class AssetRequest;
class UIRootManager;

/// The UI manager: it makes the UI root from the template "UIRoot" (its canvas, the UI camera, the
/// 3D light and camera), holds the named scenes of screens and ticks them every frame.
class GuiManager final : public Singleton<GuiManager>, public IUpdate {
public:
    static std::string GetUIRootPrefabPath() { return "UIRoot"; }

    GameObject* GetUIRoot() const { return m_UIRoot.Get(); }
    Camera* GetUiCamera() const { return m_uiCamera.Get(); }
    /// The light and model camera of the UI root, or null when the root has none.
    UIRootManager* GetRootManager() const;
    /// The UI root's world corners as it is laid out (it is laid out once as it is made, and then by every
    /// frame's layout): bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetUICorners() const;

    /// The scene of that name, made and appended when there is none.
    std::shared_ptr<GuiScene> CreateGuiScene(const std::string& a_strName);
    std::shared_ptr<GuiScene> GetGuiScene(const std::string& a_strName) const;
    /// Clears and drops the first scene of that name, and its tick callback.
    void DestroyGuiScene(const std::string& a_strName);
    const std::vector<std::shared_ptr<GuiScene>>& GetGuiScenes() const { return m_listGuiScene; }

    int GetMaxOrderInLayer(EGuiLayer a_eGuiLayer) const;
    /// Numbers the shown screens of the layer from `a_nStartOrder`, scene after scene in load order.
    void ResetOrderInLayer(EGuiLayer a_eGuiLayer, int a_nStartOrder);
    bool FadeInOrOutGuiObjectListIsEmpty() const;

    /// The UI camera clears to its background colour / clears nothing.
    void ChangeCameraClearFlagsSkybox();
    void ChangeCameraClearFlagsNothing();
    void SetLightAnd3DCamera(bool a_bStatus);

    void Tick(float a_fElapsed) override;

protected:
    void _Initialize() override;
    /// Forgets the root template; the root object and the scenes stay.
    void _Clear() override { m_assetUIRoot.reset(); }

private:
    std::vector<std::shared_ptr<GuiScene>> m_listGuiScene;
    std::shared_ptr<AssetRequest> m_assetUIRoot;
    Handle<GameObject> m_UIRoot;
    Handle<Camera> m_uiCamera;
    // As last read: the root's own once it is gone.
    mutable std::array<Vector3, 4> m_corners{};
    Handle<UIRootManager> m_rootManager;
    std::vector<std::shared_ptr<GuiScene>> m_tickScratch;
};

}  // namespace korvane
