/*
 * Turns scene names or list positions into live scenes, at once or over several frames. Both ways
 * end in Open, which builds the objects, ends the old scenes for a single load and runs the new
 * objects' starts. Asynchronous loads wait in m_pending, which Update goes through in each request
 * phase until every load has a scene or an error text.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace korvane {

Scene* SceneLoadOperation::GetScene() const {
    return m_scene.Get();
}

SceneManager* SceneManager::ms_current = nullptr;

SceneManager& SceneManager::Current() {
    if (!ms_current)
        throw std::logic_error("no scene manager is running");
    return *ms_current;
}

SceneManager::SceneManager(World& a_world, AssetLoader& a_loader) : m_world(a_world), m_loader(a_loader) {
    ms_current = this;
    // The loader attaches before this manager adds its hook, which keeps Update behind the
    // loader's own work in the request phase.
    m_loader.AttachToWorld();
    m_world.AddPhaseHook(EFramePhase::Requests, Callback<void()>::Bind(this, &SceneManager::Update));
}

SceneManager::~SceneManager() {
    // A manager made later has already taken this slot, and its entry must survive the end of this
    // one.
    if (ms_current == this)
        ms_current = nullptr;
    if (World::TryCurrent() == &m_world)
        m_world.RemovePhaseHook(EFramePhase::Requests, Callback<void()>::Bind(this, &SceneManager::Update));
}

// An index outside the list gives an empty name, which both callers take to mean that there is no
// such scene.
std::string SceneManager::NameAt(int a_buildIndex) const {
    if (a_buildIndex < 0 || a_buildIndex >= static_cast<int>(m_sceneList.size()))
        return {};
    return m_sceneList[a_buildIndex];
}

// The request is checked before the world is touched, so a read error or an asset of another kind
// throws with no scene created.
Scene* SceneManager::Open(const std::string& a_name, AssetRequest& a_request, ELoadSceneMode a_mode) {
    if (!a_request.GetError().empty())
        throw AssetError(a_request.GetError());
    const auto* file = a_request.GetAsset<TemplateAsset>();
    if (!file)
        throw AssetError(a_name + ": not a scene");
    const auto listed = std::find(m_sceneList.begin(), m_sceneList.end(), a_name);
    const int buildIndex = listed == m_sceneList.end() ? -1 : static_cast<int>(listed - m_sceneList.begin());
    // The part after the last slash becomes the name and the whole string the path: "levels/cave"
    // is named "cave" and keeps the path "levels/cave".
    const std::size_t slash = a_name.rfind('/');
    Scene* scene =
        m_world.CreateScene(slash == std::string::npos ? a_name : a_name.substr(slash + 1), a_name, buildIndex);
    Scene* previous = m_world.GetActiveScene();
    // Transform::AttachTo puts a parentless object that has no scene into the active one, so the
    // new scene is made active before the file is built.
    m_world.SetActiveScene(scene);
    // Taken before anything is built, so that RunStartsSince below covers the objects this load
    // creates.
    const std::uint64_t mark = m_world.GetCreationMark();
    // A single load ends the old scenes between building the new one and waking it: their
    // destruction steps run first, so that what the old objects undo as they go (an instance they
    // were, a cell they held) is not what the new ones have just set up. A file that fails to build
    // leaves the old scenes as they were.
    const auto endOthers = [&] {
        if (a_mode == ELoadSceneMode::Single)
            for (Scene* other : GetLoadedScenes())
                if (other != scene)
                    m_world.UnloadSceneNow(*other);
    };
    try {
        file->InstantiateRoots(endOthers);
    } catch (...) {
        m_world.SetActiveScene(previous);
        m_world.UnloadScene(*scene);
        throw;
    }
    // An additive load hands the active place back before the starts run, so start code sees the
    // same active scene as before the load. A single load leaves the new scene active.
    if (a_mode == ELoadSceneMode::Additive)
        m_world.SetActiveScene(previous);
    // The load completes with its objects started, so that whoever reaches them next, in this
    // frame or a later one, finds them as the frame after the load would.
    m_world.RunStartsSince(mark);
    return scene;
}

Scene* SceneManager::LoadScene(const std::string& a_name, ELoadSceneMode a_mode) {
    const std::shared_ptr<AssetRequest> request = m_loader.Load(a_name, AssetLoader::kSceneKind);
    return Open(a_name, *request, a_mode);
}

Scene* SceneManager::LoadScene(int a_buildIndex, ELoadSceneMode a_mode) {
    const std::string name = NameAt(a_buildIndex);
    if (name.empty())
        throw AssetError("no scene has build index " + std::to_string(a_buildIndex));
    return LoadScene(name, a_mode);
}

// The caller and m_pending share the operation, so the load goes on even if the caller drops it.
// The completion runs from Update, never inside this call.
std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& a_name, ELoadSceneMode a_mode,
                                                                 Callback<void(SceneLoadOperation&)> a_done) {
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->m_name = a_name;
    operation->m_mode = a_mode;
    operation->m_completion = std::move(a_done);
    operation->m_request = m_loader.LoadAsync(a_name, AssetLoader::kSceneKind);
    m_pending.push_back(operation);
    return operation;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int a_buildIndex, ELoadSceneMode a_mode,
                                                                 Callback<void(SceneLoadOperation&)> a_done) {
    const std::string name = NameAt(a_buildIndex);
    // A bad index still yields an operation. With its error set in advance and no request, it
    // passes the waiting stages in Update and fails there, so callers hear of it through the
    // completion as with other failures.
    if (name.empty()) {
        auto operation = std::make_shared<SceneLoadOperation>();
        operation->m_name = std::to_string(a_buildIndex);
        operation->m_error = "no scene has this build index";
        operation->m_mode = a_mode;
        operation->m_completion = std::move(a_done);
        m_pending.push_back(operation);
        return operation;
    }
    return LoadSceneAsync(name, a_mode, std::move(a_done));
}

// An operation whose file is found ready in frame 10 moves to 0.9 there and is opened in frame 11.
// A request that ended in an error takes the same path, because its error is first read in Open.
void SceneManager::Update() {
    // The file is read in one frame and its objects made in the next, so progress shows between.
    std::vector<std::shared_ptr<SceneLoadOperation>> pending = std::exchange(m_pending, {});
    // m_pending was emptied beforehand, so operations put back here, and loads begun by
    // completions or waking objects, wait for the next pass without disturbing this loop.
    for (const auto& operation : pending) {
        if (operation->m_error.empty() && operation->m_request && !operation->m_request->IsDone()) {
            m_pending.push_back(operation);
            continue;
        }
        if (operation->m_error.empty() && operation->m_progress < 0.9f) {
            operation->m_progress = 0.9f;
            m_pending.push_back(operation);
            continue;
        }
        if (operation->m_error.empty()) {
            // A failure becomes the operation's error text, so the operations behind it still get
            // their turn.
            try {
                operation->m_scene = Open(operation->m_name, *operation->m_request, operation->m_mode);
            } catch (const std::exception& error) {
                operation->m_error = error.what();
            }
        }
        // The final state is set before the completion is called, so the callback finds the
        // operation done, with its scene or its error in place.
        operation->m_request.reset();
        operation->m_progress = 1;
        operation->m_done = true;
        if (!operation->m_error.empty())
            EngineLog::Error("scene " + operation->m_name + " did not load: " + operation->m_error);
        if (operation->m_completion) {
            try {
                operation->m_completion(*operation);
            } catch (const std::exception& error) {
                EngineLog::Escaped("completion of scene " + operation->m_name, error);
            }
        }
    }
}

void SceneManager::UnloadScene(Scene& a_scene) {
    m_world.UnloadScene(a_scene);
}

Scene* SceneManager::GetActiveScene() const {
    return m_world.GetActiveScene();
}

void SceneManager::SetActiveScene(Scene& a_scene) {
    m_world.SetActiveScene(&a_scene);
}

// Either the short name or the full path matches, and the first match in the world's order wins.
// Two open scenes both named "cave" can only be told apart by path.
Scene* SceneManager::GetSceneByName(const std::string& a_name) const {
    for (Scene* scene : GetLoadedScenes())
        if (scene->GetName() == a_name || scene->GetPath() == a_name)
            return scene;
    return nullptr;
}

std::vector<Scene*> SceneManager::GetLoadedScenes() const {
    std::vector<Scene*> result;
    for (const auto& scene : m_world.GetScenes())
        if (scene.get() != m_world.GetPersistentSceneIfAny() && scene->IsLoaded())
            result.push_back(scene.get());
    return result;
}

}  // namespace korvane
