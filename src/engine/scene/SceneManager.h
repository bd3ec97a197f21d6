#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Routine.h"

namespace korvane {

class AssetLoader;
class AssetRequest;
class Scene;
class World;

enum class ELoadSceneMode {
    /// Replaces every open scene but the one of objects that outlive loads.
    Single,
    /// Opens beside the open scenes.
    Additive,
};

/// An asynchronous scene load: 0.9 once the file is read, 1 once its objects exist.
class SceneLoadOperation final : public IAsyncOperation {
public:
    bool IsDone() const override { return m_done; }
    float GetProgress() const override { return m_progress; }
    /// Empty unless the load failed.
    const std::string& GetError() const { return m_error; }
    Scene* GetScene() const;

private:
    friend class SceneManager;

    std::shared_ptr<AssetRequest> m_request;
    std::string m_name;
    ELoadSceneMode m_mode = ELoadSceneMode::Single;
    Callback<void(SceneLoadOperation&)> m_completion;
    Handle<Scene> m_scene;
    std::string m_error;
    float m_progress = 0;
    bool m_done = false;
};

/// Opens and closes scenes by name or by their place in the scene list, synchronously or over
/// frames. Scene files come through the asset loader. Main thread only.
class SceneManager {
public:
    /// Runs its asynchronous loads in the world's request phase, after the loader's own. It lives
    /// no longer than the world and the loader.
    SceneManager(World& a_world, AssetLoader& a_loader);
    ~SceneManager();

    /// The scene manager made last, while it lives; `Current` throws `std::logic_error` without one.
    static SceneManager* TryCurrent() { return ms_current; }
    static SceneManager& Current();

    /// The scene list; a scene's build index is its place in it.
    void SetSceneList(std::vector<std::string> a_names) { m_sceneList = std::move(a_names); }
    const std::vector<std::string>& GetSceneList() const { return m_sceneList; }

    /// Opens the scene now. A single load builds the new objects, ends the open scenes (their
    /// destruction steps run now; what is left is freed at the end of the frame), then wakes the
    /// new objects; any load returns with them started. Throws `AssetError` for a missing or
    /// malformed scene; the open scenes are then untouched.
    Scene* LoadScene(const std::string& a_name, ELoadSceneMode a_mode = ELoadSceneMode::Single);
    Scene* LoadScene(int a_buildIndex, ELoadSceneMode a_mode = ELoadSceneMode::Single);
    /// Completes in a later frame's request phase, the way `LoadScene` completes, and then calls
    /// `a_done`, with the error text on failure.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& a_name,
                                                       ELoadSceneMode a_mode = ELoadSceneMode::Single,
                                                       Callback<void(SceneLoadOperation&)> a_done = nullptr);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int a_buildIndex, ELoadSceneMode a_mode = ELoadSceneMode::Single,
                                                       Callback<void(SceneLoadOperation&)> a_done = nullptr);
    /// Destroys the scene's objects at the end of the frame.
    void UnloadScene(Scene& a_scene);

    Scene* GetActiveScene() const;
    void SetActiveScene(Scene& a_scene);
    Scene* GetSceneByName(const std::string& a_name) const;
    /// The open scenes, the one of objects that outlive loads left out.
    std::vector<Scene*> GetLoadedScenes() const;

private:
    Scene* Open(const std::string& a_name, AssetRequest& a_request, ELoadSceneMode a_mode);
    std::string NameAt(int a_buildIndex) const;
    void Update();

    World& m_world;
    AssetLoader& m_loader;
    std::vector<std::string> m_sceneList;
    std::vector<std::shared_ptr<SceneLoadOperation>> m_pending;

    static SceneManager* ms_current;
};

}  // namespace korvane
