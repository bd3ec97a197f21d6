#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/AssetObj.h"
#include "engine/scene/Object.h"

namespace korvane {

class GuiObject;
class GuiScene;
class Transform;

/// The sub-screens that a screen object or a widget made from object templates, by name. Their owner
/// holds them: clearing the set destroys them.
class SubGuiSet {
public:
    struct SubGui {
        std::shared_ptr<AssetObj> asset;
        Handle<GuiObject> guiObject;
    };

    SubGuiSet() = default;
    // One owner each: the map is shared only with the walks over it.
    SubGuiSet(const SubGuiSet&) = delete;
    SubGuiSet& operator=(const SubGuiSet&) = delete;
    SubGuiSet(SubGuiSet&&) = default;
    SubGuiSet& operator=(SubGuiSet&&) = default;

    /// The name, or the path when no name is given.
    static const std::string& KeyOf(const std::string& a_strPath, const std::string& a_strName) {
        return a_strName.empty() ? a_strPath : a_strName;
    }

    /// The sub-screen under that key, made from the template when there is none: placed under
    /// `a_parent` (its own position dropped), renamed only when a name is given, and initialised as a
    /// `Node` of `a_scene`. Throws `AssetError` for a template that is missing or has no `GuiObject`
    /// on its root; nothing is left behind then.
    GuiObject* Create(const std::string& a_strPath, const std::string& a_strName, Transform& a_parent,
                      const std::shared_ptr<GuiScene>& a_scene, bool b_nodeCanvas);
    GuiObject* Find(const std::string& a_strKey) const;
    /// Destroys the sub-screen's object and clears it; an unknown key does nothing.
    void Destroy(const std::string& a_strKey);
    /// Takes the record out without destroying anything.
    bool Take(const std::string& a_strKey, SubGui& a_out);
    void Put(const std::string& a_strKey, SubGui a_subGui);
    /// Destroys and clears every sub-screen.
    void Clear();
    bool Empty() const { return !m_map || m_map->empty(); }

    /// Calls `a_visit` for each live sub-screen in key order. A visit may add or remove sub-screens,
    /// this set's too: the walk goes on from the next key.
    void ForEach(const std::function<void(GuiObject&)>& a_visit);
    void Tick(float a_fElapsed);
    void SetSortingOrder(int a_nOrder);

private:
    // Made on first use: most screens and widgets have none. Shared so that a walk may watch it: a
    // visit may destroy this set's owner, and the set with it.
    std::shared_ptr<std::map<std::string, SubGui>> m_map;
};

}  // namespace korvane
