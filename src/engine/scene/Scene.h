#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace korvane {

class GameObject;

/// A loaded scene: a named set of root objects. It owns them: unloading it destroys them.
class Scene final : public Object {
public:
    Scene(std::string a_name, std::string a_path, int a_buildIndex);

    const std::string& GetPath() const { return m_path; }
    /// The scene's place in the scene list, or -1 when it is not listed.
    int GetBuildIndex() const { return m_buildIndex; }
    bool IsLoaded() const { return m_loaded; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return m_roots; }
    int GetRootCount() const { return static_cast<int>(m_roots.size()); }

private:
    friend class World;
    friend class Transform;
    friend class SceneManager;

    std::string m_path;
    int m_buildIndex;
    bool m_loaded = true;
    std::vector<GameObject*> m_roots;
};

}  // namespace korvane
