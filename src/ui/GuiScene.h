#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "core/AssetObj.h"
#include "core/IUpdate.h"
#include "engine/scene/Object.h"
#include "ui/GuiTypes.h"

namespace korvane {

class GuiObject;

/// A named group of screens loaded from object templates. It owns them: unloading a screen or
/// clearing the scene destroys their objects. Scripts may add a per-tick callback.
class GuiScene final : public IUpdate, public std::enable_shared_from_this<GuiScene> {
public:
    struct GuiInfo {
        std::shared_ptr<AssetObj> assetObj;
        Handle<GuiObject> guiObject;
    };

    explicit GuiScene(std::string a_strName) : m_strName(std::move(a_strName)) {}

    /// The screen already loaded under that name, else a new instance of the template, placed under
    /// the UI root, `Closed` and hidden. Throws `AssetError` for a template that is missing or has no
    /// `GuiObject` on its root, leaving nothing behind.
    GuiObject* LoadGuiObject(const std::string& a_strName, const std::string& a_strPath);
    GuiObject* LoadGuiObject(const std::string& a_strPath) { return LoadGuiObject(a_strPath, a_strPath); }
    GuiObject* FindGuiObject(const std::string& a_strName) const;
    /// Clears and destroys the first screen of that name; no match does nothing.
    void UnloadGuiObject(const std::string& a_strName);
    /// Clears and destroys every screen.
    void Clear();

    /// The highest open order among its shown screens of that layer; 0 when none is shown.
    int GetMaxOrderInLayer(EGuiLayer a_eGuiLayer) const;
    /// Numbers its shown screens of that layer from `a_nStartOrder` in load order; the counter goes on.
    void ResetOrderInLayer(EGuiLayer a_eGuiLayer, int& a_nStartOrder);

    /// Ticks its shown screens, then calls `onTick` with the elapsed whole milliseconds.
    void Tick(float a_fElapsed) override;
    const Callback<void(int)>& GetOnTick() const { return m_onTick; }
    void SetOnTick(Callback<void(int)> a_onTick) { m_onTick = std::move(a_onTick); }

    /// The names of its screens whose fade is under way.
    void AddFadeInOrOutGuiObject(const std::string& a_strName);
    void DeleteFadeInOrOutGuiObject(const std::string& a_strName);
    bool FadeInOrOutGuiObjectListIsEmpty() const { return m_listFadeInOrOutGuiObject.empty(); }
    const std::vector<std::string>& GetFadeList() const { return m_listFadeInOrOutGuiObject; }

    void Init() {}
    void Reset() {}
    void Hide() {}

    const std::string& GetName() const { return m_strName; }
    const std::vector<GuiInfo>& GetGuiInfos() const { return m_listGuiInfos; }
    /// Set once its manager has let it go; a tick under way stops.
    bool IsRemoved() const { return m_bRemoved; }
    void MarkRemoved() { m_bRemoved = true; }

    /// Not read by the host.
    int emojiIndex = 0;

private:
    static void Release(GuiInfo& a_info);

    std::string m_strName;
    std::vector<GuiInfo> m_listGuiInfos;
    Callback<void(int)> m_onTick;
    std::vector<std::string> m_listFadeInOrOutGuiObject;
    // Reused by each tick, so that ticking allocates nothing.
    std::vector<Handle<GuiObject>> m_tickScratch;
    bool m_bRemoved = false;
};

}  // namespace korvane
