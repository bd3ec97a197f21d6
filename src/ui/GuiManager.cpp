#include "ui/GuiManager.h"

#include <algorithm>

#include "core/Logger.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/render/Camera.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "ui/GuiCanvasAdaptation.h"
#include "ui/UIRootManager.h"

namespace korvane {

void GuiManager::_Initialize() {
    AssetLoader* loader = AssetLoader::TryCurrent();
    // With no resources at all (a bare world) there is nothing to show screens with either.
    if (!loader) {
        Logger::Log("guiManager: no asset loader for {0}", GetUIRootPrefabPath());
        return;
    }
    m_assetUIRoot = loader->Load(GetUIRootPrefabPath(), AssetLoader::kTemplateKind);
    const TemplateAsset* rootTemplate = m_assetUIRoot->GetAsset<TemplateAsset>();
    if (!rootTemplate) {
        // Screens still load, at the scene's root; a missing UI root is the project's to mend.
        EngineLog::Error((m_assetUIRoot->GetError().empty() ? GetUIRootPrefabPath() + ": not an object template"
                                                            : m_assetUIRoot->GetError()) +
                         "; screens want the UI root template " + GetUIRootPrefabPath() +
                         " (a canvas whose child camera draws them) and open at the scene's root until there is one");
        return;
    }
    GameObject* root = rootTemplate->Instantiate();
    // The screens outlive the game scene's loads, as the manager does.
    if (World* world = World::TryCurrent())
        world->DontDestroyOnLoad(*root);
    m_UIRoot = root;
    m_uiCamera = root->GetComponentInChildren<Camera>(false);
    m_rootManager = root->GetComponent<UIRootManager>();
    // Laid out at once rather than in the frame's layout phase: scripts read the corners, and screens
    // that stretch with the root measure themselves, as soon as they are made.
    if (GuiCanvasAdaptation* adaptation = root->GetComponent<GuiCanvasAdaptation>())
        adaptation->_Setup();
    if (UiSystem* ui = UiSystem::Find())
        ui->Update();
    if (const auto* rect = dynamic_cast<const RectTransform*>(root->GetTransform()))
        m_corners = rect->GetWorldCorners();
    Logger::Log("guiManager初始化完成");
}

std::shared_ptr<GuiScene> GuiManager::CreateGuiScene(const std::string& a_strName) {
    if (std::shared_ptr<GuiScene> existing = GetGuiScene(a_strName))
        return existing;
    m_listGuiScene.push_back(std::make_shared<GuiScene>(a_strName));
    return m_listGuiScene.back();
}

std::shared_ptr<GuiScene> GuiManager::GetGuiScene(const std::string& a_strName) const {
    for (const std::shared_ptr<GuiScene>& scene : m_listGuiScene)
        if (scene->GetName() == a_strName)
            return scene;
    return nullptr;
}

void GuiManager::DestroyGuiScene(const std::string& a_strName) {
    const auto found =
        std::find_if(m_listGuiScene.begin(), m_listGuiScene.end(),
                     [&](const std::shared_ptr<GuiScene>& a_scene) { return a_scene->GetName() == a_strName; });
    if (found == m_listGuiScene.end())
        return;
    const std::shared_ptr<GuiScene> scene = *found;
    m_listGuiScene.erase(found);
    scene->MarkRemoved();
    scene->Clear();
    // A script's tick callback often holds the scene itself; kept, it would keep the scene alive for good.
    scene->SetOnTick(nullptr);
}

int GuiManager::GetMaxOrderInLayer(EGuiLayer a_eGuiLayer) const {
    int highest = 0;
    for (const std::shared_ptr<GuiScene>& scene : m_listGuiScene)
        highest = std::max(highest, scene->GetMaxOrderInLayer(a_eGuiLayer));
    return highest;
}

void GuiManager::ResetOrderInLayer(EGuiLayer a_eGuiLayer, int a_nStartOrder) {
    int counter = a_nStartOrder;
    for (std::size_t i = 0; i < m_listGuiScene.size(); ++i) {
        const std::shared_ptr<GuiScene> scene = m_listGuiScene[i];
        scene->ResetOrderInLayer(a_eGuiLayer, counter);
    }
}

bool GuiManager::FadeInOrOutGuiObjectListIsEmpty() const {
    return std::all_of(m_listGuiScene.begin(), m_listGuiScene.end(), [](const std::shared_ptr<GuiScene>& a_scene) {
        return a_scene->FadeInOrOutGuiObjectListIsEmpty();
    });
}

void GuiManager::ChangeCameraClearFlagsSkybox() {
    if (Camera* camera = m_uiCamera.Get())
        camera->SetClearFlags(ECameraClear::SolidColor);
}

void GuiManager::ChangeCameraClearFlagsNothing() {
    if (Camera* camera = m_uiCamera.Get())
        camera->SetClearFlags(ECameraClear::Nothing);
}

std::array<Vector3, 4> GuiManager::GetUICorners() const {
    if (const GameObject* root = m_UIRoot.Get())
        if (const auto* rect = dynamic_cast<const RectTransform*>(root->GetTransform()))
            m_corners = rect->GetWorldCorners();
    return m_corners;
}

UIRootManager* GuiManager::GetRootManager() const {
    return m_rootManager.Get();
}

void GuiManager::SetLightAnd3DCamera(bool a_bStatus) {
    UIRootManager* manager = m_rootManager.Get();
    if (!manager)
        return;
    if (a_bStatus)
        manager->Show();
    else
        manager->Hide();
}

void GuiManager::Tick(float a_fElapsed) {
    // A snapshot, reused from frame to frame: a scene's callback may make or destroy scenes.
    std::vector<std::shared_ptr<GuiScene>> scenes;
    scenes.swap(m_tickScratch);
    scenes.assign(m_listGuiScene.begin(), m_listGuiScene.end());
    for (const std::shared_ptr<GuiScene>& scene : scenes) {
        if (IsCleared())
            break;
        if (!scene->IsRemoved())
            scene->Tick(a_fElapsed);
    }
    scenes.clear();
    if (m_tickScratch.empty())
        scenes.swap(m_tickScratch);
}

}  // namespace korvane
