#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace korvane {

class Component;
class GameObject;

/// The places in a frame where other parts of the engine run their own work.
enum class EFramePhase {
    /// First: input and pointer events.
    Input,
    /// Before the routines: finished asset and scene requests report.
    Requests,
    /// After the routines: tweens and animation.
    Animation,
    /// After the late steps.
    Layout,
    /// Last before deferred destruction.
    Draw,
};

/// The running engine: it owns every scene object and scene, steps the clocks and runs the frame.
/// One world exists at a time; the engine's free functions reach it through `World::Current`.
///
/// A frame runs: input hooks; start steps; physics steps (the fixed step, accumulated); frame steps;
/// request hooks, delayed invokes, routines and animation hooks; late steps; layout hooks; drawing
/// hooks; then the destruction of what was destroyed during the frame.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The living world; throws `std::logic_error` when there is none.
    static World& Current();
    static World* TryCurrent() { return ms_current; }

    Time& GetTime() { return m_time; }
    const Time& GetTime() const { return m_time; }

    /// With a step, every frame advances the clocks by it; without one, by the real time that passed.
    void SetFixedFrameTime(std::optional<double> a_seconds) {
        m_fixedFrameTime = a_seconds;
        m_time.FollowRealTime(!a_seconds);
    }
    void RunFrame();
    void RunFrame(double a_unscaledDelta);
    /// Calls `OnApplicationPause` on every active component.
    void SendApplicationPause(bool a_paused);

    /// Hooks run in their phase in the order they were added; the same callback is added once.
    void AddPhaseHook(EFramePhase a_phase, Callback<void()> a_hook);
    void RemovePhaseHook(EFramePhase a_phase, const Callback<void()>& a_hook);

    /// Destroys a scene object (with everything below it) or a component at the end of the frame.
    /// A transform is destroyed only with its object.
    void Destroy(Object* a_object);
    /// The same, at once: the destruction steps run now, even from inside the object's own steps.
    void DestroyImmediate(Object* a_object);

    Scene* GetActiveScene() const { return m_activeScene; }
    void SetActiveScene(Scene* a_scene);
    const std::vector<std::unique_ptr<Scene>>& GetScenes() const { return m_scenes; }
    /// The scene of objects that outlive scene loads, made on first use.
    Scene* GetPersistentScene();
    Scene* GetPersistentSceneIfAny() const { return m_persistentScene; }
    /// Moves the root of this object into the persistent scene.
    void DontDestroyOnLoad(GameObject& a_object);
    Scene* CreateScene(std::string a_name, std::string a_path = {}, int a_buildIndex = -1);
    /// Destroys the scene's objects at the end of the frame and forgets the scene now.
    void UnloadScene(Scene& a_scene);
    /// The same, but the objects' destruction steps run now, as `DestroyImmediate`'s do, even from
    /// inside their own steps; what they leave is freed at the end of the frame.
    void UnloadSceneNow(Scene& a_scene);

    /// Components are numbered as they are made: what is made from now on has this mark or a later one.
    std::uint64_t GetCreationMark() const { return m_nextSequence; }
    /// Runs now the start steps that components made since the mark are waiting for, as the next
    /// frame's start phase would; those that their starts make start too. Others keep waiting.
    void RunStartsSince(std::uint64_t a_mark);

    std::vector<GameObject*> GetAllGameObjects() const;
    /// Scene objects and components alive now, those to be destroyed at the end of the frame included.
    std::size_t GetObjectCount() const { return m_objects.size(); }
    std::size_t GetComponentCount() const;
    /// Routines started and not yet ended.
    std::size_t GetRoutineCount() const { return m_routines.size(); }

    /// A part of the engine that lives as long as this world (the tween runner, say): made on first
    /// use, destroyed after the world's objects.
    template <class T>
    T& GetService() {
        std::shared_ptr<void>& slot = m_services[typeid(T)];
        if (!slot)
            slot = std::make_shared<T>(*this);
        return *static_cast<T*>(slot.get());
    }
    template <class T>
    T* TryGetService() const {
        const auto found = m_services.find(typeid(T));
        return found == m_services.end() ? nullptr : static_cast<T*>(found->second.get());
    }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct PendingInvoke {
        Handle<Component> owner;
        std::string method;
        double due = 0;
        double rate = -1;
        bool cancelled = false;
    };

    GameObject* Adopt(std::unique_ptr<GameObject> a_object);
    void Register(Component& a_component);
    void Unregister(Component& a_component);
    void QueueStart(Component& a_component);
    void RefreshActive(GameObject& a_object);
    void Awaken(Component& a_component);
    void Enable(Component& a_component);
    void Disable(Component& a_component);
    void MarkDestroying(GameObject& a_object);
    void Dismantle(GameObject& a_object);
    void FreeGameObject(GameObject& a_object);
    void RemoveComponent(Component& a_component);
    void FlushDestruction();

    void RunHooks(EFramePhase a_phase);
    void RunStarts();
    void StartOne(Component& a_component);
    template <class Step>
    void RunSteps(Step a_step, const char* a_name);
    void RunInvokes();
    void RunRoutines();
    bool IsWaitOver(Routine& a_routine) const;
    void StepRoutine(Routine& a_routine);
    void StopRoutinesOf(const Component& a_owner);

    Handle<Routine> StartRoutine(Component& a_owner, std::unique_ptr<IRoutineBody> a_body);
    void AddInvoke(Component& a_owner, std::string a_method, double a_delay, double a_rate);
    void CancelInvokes(const Component& a_owner, std::string_view a_method, bool a_all);
    bool HasInvoke(const Component& a_owner, std::string_view a_method, bool a_any) const;

    static World* ms_current;

    Time m_time;
    std::optional<double> m_fixedFrameTime;
    std::optional<std::chrono::steady_clock::time_point> m_lastFrameStart;
    // Declared before the objects, so that services outlive them.
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_services;

    std::unordered_map<std::uint32_t, std::unique_ptr<GameObject>> m_objects;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    Scene* m_activeScene = nullptr;
    Scene* m_persistentScene = nullptr;

    // Components that take steps, by execution order, each bucket in creation order. Entries of
    // destroyed components are nulled and swept once no step is running.
    std::map<int, std::vector<Component*>> m_stepOrder;
    std::uint64_t m_nextSequence = 1;
    std::vector<Handle<Component>> m_pendingStart;
    std::vector<Handle<Object>> m_pendingDestroy;
    std::vector<std::unique_ptr<Routine>> m_routines;
    std::vector<PendingInvoke> m_invokes;
    std::map<EFramePhase, std::vector<Callback<void()>>> m_hooks;
    bool m_sweepSteps = false;
    int m_runningHooks = 0;
    bool m_destroyingAll = false;
};

/// The current world's `Destroy`, `DestroyImmediate` and `DontDestroyOnLoad`.
void Destroy(Object* a_object);
void DestroyImmediate(Object* a_object);
void DontDestroyOnLoad(GameObject* a_object);

}  // namespace korvane
