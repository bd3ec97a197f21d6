/*
 * Loads screens from templates into one list of asset and handle pairs, ticks the shown ones and
 * destroys them on unload or clear. A handle goes null once its object is gone, so it is read and
 * tested before each use. Screen code may call back into the scene during a tick or a release, so
 * both first copy or detach what they work on. The scene must be held by a `shared_ptr`, because
 * loading and ticking call `shared_from_this()`.
 */
#include "ui/GuiScene.h"

#include <algorithm>

#include "core/AssetManager.h"
#include "core/Utility.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Transform.h"
#include "ui/GuiManager.h"
#include "ui/GuiObject.h"

namespace korvane {

GuiObject* GuiScene::LoadGuiObject(const std::string& a_strName, const std::string& a_strPath) {
    if (GuiObject* loaded = FindGuiObject(a_strName))
        return loaded;
    std::shared_ptr<AssetObj> asset = AssetManager::Get()->CreateObject(a_strPath, AssetLoader::kTemplateKind, false);
    GameObject* instance = asset->GetGameObject();
    GuiObject* object = instance ? instance->GetComponent<GuiObject>() : nullptr;
    if (!object) {
        // The asset is not in the list yet, so no later unload or clear would reach it.
        AssetManager::Get()->DestroyObject(asset);
        throw AssetError(a_strPath + ": the template's root has no GuiObject");
    }
    instance->SetName(a_strName);
    if (GameObject* root = GuiManager::Get()->GetUIRoot())
        instance->GetTransform()->SetParent(root->GetTransform(), false);
    const Handle<GuiObject> handle(object);
    m_listGuiInfos.push_back(GuiInfo{asset, handle});
    try {
        object->Initialize(shared_from_this(), a_strName, EGuiObjectType::UI, false);
    } catch (...) {
        UnloadGuiObject(a_strName);
        throw;
    }
    // Null when a component of the new screen destroyed it as it was set up.
    return handle.Get();
}

// An object being destroyed does not match, so its name can be loaded again before it is gone.
GuiObject* GuiScene::FindGuiObject(const std::string& a_strName) const {
    for (const GuiInfo& info : m_listGuiInfos)
        if (GuiObject* object = info.guiObject.Get();
            object && !object->IsDestroying() && object->GetName() == a_strName)
            return object;
    return nullptr;
}

// The object is cleared while it still exists; if it is already gone, just the asset is left to
// destroy.
void GuiScene::Release(GuiInfo& a_info) {
    if (GuiObject* object = a_info.guiObject.Get())
        object->Clear();
    AssetManager::Get()->DestroyObject(a_info.assetObj);
}

void GuiScene::UnloadGuiObject(const std::string& a_strName) {
    const auto found = std::find_if(m_listGuiInfos.begin(), m_listGuiInfos.end(), [&](const GuiInfo& a_info) {
        const GuiObject* object = a_info.guiObject.Get();
        return object && object->GetName() == a_strName;
    });
    if (found == m_listGuiInfos.end())
        return;
    // Moved out and erased before the release, so a callback that changes the list cannot
    // invalidate `found` or meet this entry again.
    GuiInfo info = std::move(*found);
    m_listGuiInfos.erase(found);
    // Its clear takes its name out of the fade list: no fade of it will end now.
    Release(info);
}

void GuiScene::Clear() {
    std::vector<GuiInfo> infos;
    infos.swap(m_listGuiInfos);
    for (GuiInfo& info : infos)
        Release(info);
}

// Shown screens at orders 3 and 7 give 7, even if one that is not shown holds 9.
int GuiScene::GetMaxOrderInLayer(EGuiLayer a_eGuiLayer) const {
    int highest = 0;
    for (const GuiInfo& info : m_listGuiInfos) {
        const GuiObject* object = info.guiObject.Get();
        if (object && object->GetGuiLayer() == a_eGuiLayer && IsShown(object->GetState()))
            highest = std::max(highest, object->GetOpenOrder());
    }
    return highest;
}

// Starting at 1 with three shown screens hands out 1, 2 and 3 and leaves the counter at 4 for the
// caller.
void GuiScene::ResetOrderInLayer(EGuiLayer a_eGuiLayer, int& a_nStartOrder) {
    for (std::size_t i = 0; i < m_listGuiInfos.size(); ++i) {
        GuiObject* object = m_listGuiInfos[i].guiObject.Get();
        if (object && object->GetGuiLayer() == a_eGuiLayer && IsShown(object->GetState()))
            object->SetOpenOrder(a_nStartOrder++);
    }
}

void GuiScene::Tick(float a_fElapsed) {
    // A snapshot: a screen's callback may load, unload or clear screens of this scene.
    std::vector<Handle<GuiObject>> objects;
    // Takes the buffer and leaves the member empty, so a nested tick gets a vector of its own; the
    // buffer still holds the last tick's handles, hence the clear.
    objects.swap(m_tickScratch);
    objects.clear();
    for (const GuiInfo& info : m_listGuiInfos)
        objects.push_back(info.guiObject);
    // Keeps the scene alive to the end of this tick if a callback drops the last other reference.
    const std::shared_ptr<GuiScene> keep = shared_from_this();
    for (const Handle<GuiObject>& handle : objects) {
        if (m_bRemoved)
            break;
        GuiObject* object = handle.Get();
        // Compares the object and not just its name, since an earlier callback may have unloaded
        // it and loaded another under the same name.
        if (object && !object->IsDestroying() && IsShown(object->GetState()) &&
            FindGuiObject(object->GetName()) == object)
            object->Tick(a_fElapsed);
    }
    if (m_tickScratch.empty())
        objects.swap(m_tickScratch);
    // Called through a copy: the callback may destroy this scene, which lets go of it.
    if (const Callback<void(int)> onTick = m_onTick; onTick && !m_bRemoved)
        onTick(static_cast<int>(a_fElapsed * static_cast<float>(Utility::intRate)));
}

// A name is listed once however often it is added, so a single delete takes it out.
void GuiScene::AddFadeInOrOutGuiObject(const std::string& a_strName) {
    if (std::find(m_listFadeInOrOutGuiObject.begin(), m_listFadeInOrOutGuiObject.end(), a_strName) ==
        m_listFadeInOrOutGuiObject.end())
        m_listFadeInOrOutGuiObject.push_back(a_strName);
}

void GuiScene::DeleteFadeInOrOutGuiObject(const std::string& a_strName) {
    const auto found = std::find(m_listFadeInOrOutGuiObject.begin(), m_listFadeInOrOutGuiObject.end(), a_strName);
    if (found != m_listFadeInOrOutGuiObject.end())
        m_listFadeInOrOutGuiObject.erase(found);
}

}  // namespace korvane
