/*
 * Owns the game objects and scenes and takes components through their life, from Awake, OnEnable
 * and Start through the frame steps to OnDisable and OnDestroy. RunFrame fixes the order of a
 * frame: hooks, starts, steps, invokes and routines, with deferred destruction last. Component
 * callbacks may create, disable or destroy objects, even the one being called, so loops here hold
 * handles or walk by index, and lists in use are blanked or marked and compacted later. Flags are
 * set before the callback they belong to, which keeps re-entrant calls from repeating it.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeInfo.h"

namespace korvane {
namespace {

// Works for a component without a type description or an object, which reads "component on
// nothing", so it can be used in any error message.
std::string Describe(const Component& a_component) {
    const TypeInfo* type = a_component.GetTypeInfo();
    const GameObject* object = a_component.GetGameObject();
    return (type ? type->GetName() : std::string("component")) + " on " + (object ? object->GetName() : "nothing");
}

// Runs one component callback and logs whatever it throws, so one failing component does not stop
// the rest of the pass. Flags that the caller set beforehand stay set: an Awake that throws is not
// tried again.
template <class F>
void Guarded(const char* a_step, Component& a_component, F&& a_call) {
    // The call may destroy the component outright, so the message looks it up again.
    const Handle<Component> handle(&a_component);
    // A lambda, so the text is built only when something was thrown.
    auto where = [&] {
        const Component* alive = handle.Get();
        return std::string(a_step) + " of " + (alive ? Describe(*alive) : std::string("a destroyed component"));
    };
    try {
        a_call();
    } catch (const std::exception& error) {
        EngineLog::Escaped(where(), error);
    } catch (...) {
        EngineLog::Escaped(where(), std::runtime_error("unknown error"));
    }
}

// The longest frame that real-time stepping lets through, so that a stall does not flood the
// physics steps.
constexpr double kLongestRealFrame = 1.0 / 3.0;

// Sums of frame times drift below the decimal they stand for (ten frames of 0.01 make 0.0999...),
// so timed waits allow for that much.
constexpr double kTimeSlack = 1e-7;

}  // namespace

World* World::ms_current = nullptr;

World::World() {
    // Checked before anything is set, so a refused second world leaves the running one current.
    if (ms_current)
        throw std::logic_error("only one world may exist at a time");
    ms_current = this;
    m_activeScene = CreateScene("Untitled");
}

World::~World() {
    m_destroyingAll = true;
    // Destruction steps may make new objects; a few rounds give those their steps too, and what is
    // still made after that is freed without them.
    for (int round = 0; round < 4 && !m_objects.empty(); ++round) {
        // The roots are collected first because DestroyImmediate erases from `m_objects`, which
        // would break a loop over it. Children are left out, as they go with their root.
        std::vector<Handle<GameObject>> roots;
        for (const auto& [index, object] : m_objects)
            if (!object->GetTransform()->GetParent())
                roots.emplace_back(object.get());
        for (const Handle<GameObject>& root : roots)
            if (GameObject* object = root.Get())
                DestroyImmediate(object);
    }
    m_pendingDestroy.clear();
    m_pendingStart.clear();
    m_invokes.clear();
    m_routines.clear();
    m_objects.clear();
    m_scenes.clear();
    // Cleared last, so Current still answers while the objects and scenes above are being
    // destroyed.
    ms_current = nullptr;
}

World& World::Current() {
    if (!ms_current)
        throw std::logic_error("no world is running");
    return *ms_current;
}

// A fixed frame time replaces the clock altogether. Otherwise the first frame has no predecessor
// and gets a delta of 0, and a stall of 2 seconds counts as a third of a second.
void World::RunFrame() {
    double delta = 0;
    if (m_fixedFrameTime) {
        delta = *m_fixedFrameTime;
    } else {
        const auto now = std::chrono::steady_clock::now();
        if (m_lastFrameStart)
            delta = std::min(std::chrono::duration<double>(now - *m_lastFrameStart).count(), kLongestRealFrame);
        m_lastFrameStart = now;
    }
    RunFrame(delta);
}

void World::RunFrame(double a_unscaledDelta) {
    m_time.BeginFrame(a_unscaledDelta);
    RunHooks(EFramePhase::Input);
    // Before the steps, because RunSteps passes over components that have not started.
    RunStarts();
    // May run several times in a frame or not at all; every component finishes one fixed step
    // before the next begins.
    while (m_time.NextFixedStep())
        RunSteps([](Component& a_component) { a_component.FixedUpdate(); }, "FixedUpdate");
    m_time.EndFixedSteps();
    RunSteps([](Component& a_component) { a_component.Update(); }, "Update");
    RunHooks(EFramePhase::Requests);
    RunInvokes();
    RunRoutines();
    RunHooks(EFramePhase::Animation);
    RunSteps([](Component& a_component) { a_component.LateUpdate(); }, "LateUpdate");
    RunHooks(EFramePhase::Layout);
    RunHooks(EFramePhase::Draw);
    // Objects given to Destroy during the frame are freed only here, after the last hooks, so the
    // frame's earlier phases can still reach them.
    FlushDestruction();
}

// Reaches components that are awake, even if their Start is still to come. Those that take no
// steps are not in these lists and hear nothing.
void World::SendApplicationPause(bool a_paused) {
    for (auto& [order, list] : m_stepOrder)
        for (std::size_t i = 0; i < list.size(); ++i) {
            Component* component = list[i];
            // An entry is null once its component has been unregistered and stays so until
            // FlushDestruction compacts the list.
            if (component && component->m_awake && component->IsActiveAndEnabled())
                Guarded("OnApplicationPause", *component, [&] { component->OnApplicationPause(a_paused); });
        }
}

// An empty hook, or one already in this phase, is ignored, so adding twice does not call it twice.
// The same hook may still be added to another phase.
void World::AddPhaseHook(EFramePhase a_phase, Callback<void()> a_hook) {
    auto& hooks = m_hooks[a_phase];
    if (a_hook && std::find(hooks.begin(), hooks.end(), a_hook) == hooks.end())
        hooks.push_back(std::move(a_hook));
}

void World::RemovePhaseHook(EFramePhase a_phase, const Callback<void()>& a_hook) {
    auto& hooks = m_hooks[a_phase];
    // While hooks run, a removed one is only blanked, so that the loop neither skips nor calls it.
    for (auto& hook : hooks)
        if (hook && hook == a_hook)
            hook = nullptr;
    // The counter covers all phases, so a removal from inside any hook leaves the blank in place.
    // RunHooks clears it out when the outermost run of that phase ends.
    if (m_runningHooks == 0)
        std::erase(hooks, nullptr);
}

void World::RunHooks(EFramePhase a_phase) {
    auto& hooks = m_hooks[a_phase];
    ++m_runningHooks;
    // By index: a hook may add hooks (they run in this pass) or remove them, itself included.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        if (!hooks[i])
            continue;
        // Copied, because the hook may add others and so move the list's storage, or remove itself
        // and blank its own entry while it runs.
        const Callback<void()> hook = hooks[i];
        try {
            hook();
        } catch (const std::exception& error) {
            EngineLog::Escaped("frame hook", error);
        }
    }
    if (--m_runningHooks == 0)
        std::erase(hooks, nullptr);
}

// The map owns the object from here on, under its id's index. The raw pointer is taken first
// because the move empties `a_object`.
GameObject* World::Adopt(std::unique_ptr<GameObject> a_object) {
    GameObject* object = a_object.get();
    m_objects[object->GetId().index] = std::move(a_object);
    return object;
}

void World::Register(Component& a_component) {
    // Numbers rise in order of registration; RunStartsSince uses them to tell newer components
    // from older ones.
    a_component.m_sequence = m_nextSequence++;
    if (!a_component.TakesSteps())
        return;
    // The order is read once and kept, so Unregister finds the same list even if GetExecutionOrder
    // later answers differently.
    a_component.m_stepOrder = a_component.GetExecutionOrder();
    auto& list = m_stepOrder[a_component.m_stepOrder];
    // The slot lets Unregister find the entry without a search: the third component of an order
    // gets slot 2.
    a_component.m_stepSlot = list.size();
    list.push_back(&a_component);
}

// Blanks the entry instead of erasing it, so the other slots stay right and a pass walking the
// list skips nobody. `SIZE_MAX` means no slot, which makes a second call harmless.
void World::Unregister(Component& a_component) {
    if (a_component.m_stepSlot == SIZE_MAX)
        return;
    m_stepOrder[a_component.m_stepOrder][a_component.m_stepSlot] = nullptr;
    a_component.m_stepSlot = SIZE_MAX;
    m_sweepSteps = true;
}

// The queued flag keeps a component from being listed twice when it is disabled and enabled again
// before its start.
void World::QueueStart(Component& a_component) {
    if (a_component.m_started || a_component.m_startQueued || !a_component.TakesSteps())
        return;
    a_component.m_startQueued = true;
    m_pendingStart.emplace_back(&a_component);
}

void World::Awaken(Component& a_component) {
    if (a_component.m_awake || a_component.m_destroying)
        return;
    // Set before the call, so that an Awake which activates its own object again does not run a
    // second time.
    a_component.m_awake = true;
    const Handle<Component> handle(&a_component);
    Guarded("Awake", a_component, [&] { a_component.Awake(); });
    // Awake may have destroyed or disabled the component. The handle must be tested first, since
    // the reference dangles once the component is freed.
    if (handle && a_component.IsActiveAndEnabled())
        Enable(a_component);
}

// The flag pairs the two callbacks: OnEnable is not repeated until Disable has cleared it, and
// OnDisable is called only after an OnEnable.
void World::Enable(Component& a_component) {
    if (a_component.m_onEnableCalled)
        return;
    a_component.m_onEnableCalled = true;
    const Handle<Component> handle(&a_component);
    Guarded("OnEnable", a_component, [&] { a_component.OnEnable(); });
    // Start is only queued here. It runs in a later start pass, so it follows Awake and OnEnable.
    if (handle && a_component.IsActiveAndEnabled())
        QueueStart(a_component);
}

void World::Disable(Component& a_component) {
    if (!a_component.m_onEnableCalled)
        return;
    a_component.m_onEnableCalled = false;
    Guarded("OnDisable", a_component, [&] { a_component.OnDisable(); });
}

// Works out the object's state from its own switch and its parent's stored state, then passes a
// change down. Parents must therefore be refreshed before children. If a parent is switched off, a
// child whose own switch is on becomes inactive too; a child already off is unchanged, and its
// subtree is not visited.
void World::RefreshActive(GameObject& a_object) {
    const Transform* parent = a_object.GetTransform()->GetParent();
    const bool active =
        a_object.m_activeSelf && !a_object.m_destroying && (!parent || parent->GetGameObject()->m_activeInHierarchy);
    if (active == a_object.m_activeInHierarchy)
        return;
    a_object.m_activeInHierarchy = active;
    const Handle<GameObject> self(&a_object);
    // A snapshot by handle, because the callbacks below may add or remove components while it is
    // walked.
    std::vector<Handle<Component>> components;
    components.reserve(a_object.ComponentCount());
    for (Component* component : a_object.GetComponents())
        components.emplace_back(component);
    for (const Handle<Component>& handle : components) {
        // A step may flip the object back; then the rest of this pass no longer applies.
        if (!self || a_object.m_activeInHierarchy != active)
            return;
        Component* component = handle.Get();
        if (!component || component->GetGameObject() != &a_object)
            continue;
        if (active) {
            // A component gets its Awake the first time its object becomes active, even if the
            // component itself is disabled. Awaken goes on to Enable by itself, so the two
            // branches do not overlap.
            if (!component->m_awake)
                Awaken(*component);
            else if (component->IsActiveAndEnabled())
                Enable(*component);
        } else {
            Disable(*component);
            StopRoutinesOf(*component);
        }
    }
    // If a callback flipped the state, the nested call has already dealt with the children, and
    // carrying on would apply the old state to them.
    if (!self || a_object.m_activeInHierarchy != active)
        return;
    std::vector<Handle<GameObject>> children;
    for (Transform* child : a_object.GetTransform()->GetChildren())
        children.emplace_back(child->GetGameObject());
    for (const Handle<GameObject>& child : children)
        if (GameObject* object = child.Get(); object && object->GetTransform()->GetParent() == a_object.GetTransform())
            RefreshActive(*object);
}

// Only marks and queues; the callbacks and the freeing happen in FlushDestruction. Marking covers
// the whole subtree, so a later Destroy of a child of a marked object returns early and is not
// queued again.
void World::Destroy(Object* a_object) {
    if (!a_object)
        return;
    if (auto* object = dynamic_cast<GameObject*>(a_object)) {
        if (object->m_destroying)
            return;
        MarkDestroying(*object);
        m_pendingDestroy.emplace_back(object);
        return;
    }
    if (auto* component = dynamic_cast<Component*>(a_object)) {
        // A transform is a component too, so it must be turned away before the general component
        // path.
        if (dynamic_cast<Transform*>(component)) {
            EngineLog::Error("a transform is destroyed only with its object");
            return;
        }
        if (component->m_destroying)
            return;
        component->m_destroying = true;
        StopRoutinesOf(*component);
        m_pendingDestroy.emplace_back(component);
        return;
    }
    EngineLog::Error("only scene objects and components are destroyed this way");
}

// Does the work at once. It does not stop at objects already marked, so one that is waiting in the
// queue can be destroyed early; its queued handle then reads null and FlushDestruction passes over
// it.
void World::DestroyImmediate(Object* a_object) {
    if (!a_object)
        return;
    if (auto* object = dynamic_cast<GameObject*>(a_object)) {
        const Handle<GameObject> handle(object);
        MarkDestroying(*object);
        Dismantle(*object);
        // A destruction step may have freed it already.
        if (handle)
            FreeGameObject(*object);
        return;
    }
    if (auto* component = dynamic_cast<Component*>(a_object)) {
        if (dynamic_cast<Transform*>(component)) {
            EngineLog::Error("a transform is destroyed only with its object");
            return;
        }
        component->m_destroying = true;
        RemoveComponent(*component);
        return;
    }
    EngineLog::Error("only scene objects and components are destroyed this way");
}

// Marks the object and everything below it before any callback runs, so that callbacks already see
// the whole subtree as going. Routines stop here rather than when the memory is freed.
void World::MarkDestroying(GameObject& a_object) {
    std::vector<GameObject*> subtree = a_object.GetDescendants();
    subtree.insert(subtree.begin(), &a_object);
    for (GameObject* object : subtree) {
        object->m_destroying = true;
        for (Component* component : object->GetComponents()) {
            component->m_destroying = true;
            StopRoutinesOf(*component);
        }
    }
}

// Runs the last callbacks of a subtree without freeing anything. All components get OnDisable
// before the first gets OnDestroy: for a parent P and child C, both are disabled, then both are
// destroyed. Handles are used because a callback may free any of them.
void World::Dismantle(GameObject& a_object) {
    std::vector<Handle<Component>> components;
    std::vector<GameObject*> subtree = a_object.GetDescendants();
    subtree.insert(subtree.begin(), &a_object);
    for (GameObject* object : subtree)
        for (Component* component : object->GetComponents())
            components.emplace_back(component);
    for (const Handle<Component>& handle : components)
        if (Component* component = handle.Get())
            Disable(*component);
    for (const Handle<Component>& handle : components)
        if (Component* component = handle.Get(); component && component->m_awake) {
            // Cleared first, so OnDestroy runs at most once even if the subtree is dismantled
            // again. Components that were never awake get no OnDestroy.
            component->m_awake = false;
            Guarded("OnDestroy", *component, [&] { component->OnDestroy(); });
        }
}

void World::FreeGameObject(GameObject& a_object) {
    if (!m_objects.contains(a_object.GetId().index))
        return;
    // Detached first, so a parent that lives on does not keep a pointer to the freed object.
    a_object.GetTransform()->DetachFromParent();
    std::vector<GameObject*> subtree = a_object.GetDescendants();
    subtree.insert(subtree.begin(), &a_object);
    for (GameObject* object : subtree)
        for (Component* component : object->GetComponents())
            Unregister(*component);
    // Children first, so that no freed object is still pointed at by a living parent.
    for (auto object = subtree.rbegin(); object != subtree.rend(); ++object)
        m_objects.erase((*object)->GetId().index);
}

// Gives the component its last callbacks and then takes it off its object. Either callback may
// free the component, so the handle is tested before `a_component` is touched again.
void World::RemoveComponent(Component& a_component) {
    GameObject* object = a_component.GetGameObject();
    const Handle<Component> handle(&a_component);
    Disable(a_component);
    if (handle && a_component.m_awake) {
        a_component.m_awake = false;
        Guarded("OnDestroy", a_component, [&] { a_component.OnDestroy(); });
    }
    if (!handle)
        return;
    StopRoutinesOf(a_component);
    Unregister(a_component);
    if (!object)
        return;
    auto& components = object->m_components;
    const auto found = std::find_if(components.begin(), components.end(),
                                    [&](const auto& a_slot) { return a_slot.get() == &a_component; });
    // Erasing the slot ends the object's hold on the component, so `a_component` must not be used
    // afterwards.
    if (found != components.end())
        components.erase(found);
}

void World::FlushDestruction() {
    // By index: a destruction step may destroy more, and that goes in this same pass.
    for (std::size_t i = 0; i < m_pendingDestroy.size(); ++i) {
        Object* target = m_pendingDestroy[i].Get();
        // A target that was freed earlier reads null, and casting null gives null, so neither
        // branch is taken.
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            const Handle<GameObject> handle(object);
            Dismantle(*object);
            if (handle)
                FreeGameObject(*object);
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            RemoveComponent(*component);
        }
    }
    m_pendingDestroy.clear();
    // Compacting moves entries, so each slot number is written anew: in [A, null, B], B goes from
    // slot 2 to 1. With its old number, Unregister would blank the wrong entry or reach past the
    // end. RunFrame comes here after its step passes, when none of them is walking the lists.
    if (m_sweepSteps) {
        for (auto& [order, list] : m_stepOrder) {
            list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
            for (std::size_t slot = 0; slot < list.size(); ++slot)
                list[slot]->m_stepSlot = slot;
        }
        m_sweepSteps = false;
    }
}

void World::StartOne(Component& a_component) {
    // Cleared even when the start is refused below; otherwise QueueStart would not take the
    // component again.
    a_component.m_startQueued = false;
    // One that was disabled meanwhile queues again when it is next enabled.
    if (a_component.m_started || !a_component.m_awake || !a_component.IsActiveAndEnabled())
        return;
    a_component.m_started = true;
    Guarded("Start", a_component, [&] { a_component.Start(); });
}

void World::RunStarts() {
    // By index: a start may make components, and they start in this same pass.
    for (std::size_t i = 0; i < m_pendingStart.size(); ++i)
        if (Component* component = m_pendingStart[i].Get())
            StartOne(*component);
    // Cleared only after the loop, which has by then visited the entries added on the way too.
    m_pendingStart.clear();
}

// Starts the queued components registered at or after `a_mark` and leaves older ones in the queue:
// with a mark of 10, sequence numbers 10 and 11 start now and 9 waits for the normal pass.
void World::RunStartsSince(std::uint64_t a_mark) {
    // The entries it takes are blanked, not erased: this may run inside the frame's own start pass,
    // which walks the same list by index.
    for (std::size_t i = 0; i < m_pendingStart.size(); ++i) {
        Component* component = m_pendingStart[i].Get();
        if (!component || component->m_sequence < a_mark)
            continue;
        m_pendingStart[i] = nullptr;
        StartOne(*component);
    }
}

template <class Step>
void World::RunSteps(Step a_step, const char* a_name) {
    // Map nodes stay put when new orders are added, and each list is walked by index, so a step may
    // add components (they start next frame) or destroy them (their entries read null).
    for (auto bucket = m_stepOrder.begin(); bucket != m_stepOrder.end(); ++bucket)
        for (std::size_t i = 0; i < bucket->second.size(); ++i) {
            Component* component = bucket->second[i];
            // A component made during this frame is in the list already but has not started, so
            // its first step comes after its Start.
            if (!component || !component->m_started || !component->IsActiveAndEnabled())
                continue;
            Guarded(a_name, *component, [&] { a_step(*component); });
        }
}

// `due` is a point in game time, not a remaining delay, and a negative delay counts as zero. At
// time 10, a delay of 2 with a rate of 0.5 falls due at 12, 12.5, 13 and so on; a rate of zero or
// less means a single call.
void World::AddInvoke(Component& a_owner, std::string a_method, double a_delay, double a_rate) {
    m_invokes.push_back({Handle<Component>(&a_owner), std::move(a_method),
                         m_time.GetPreciseTime() + std::max(0.0, a_delay), a_rate, false});
}

void World::CancelInvokes(const Component& a_owner, std::string_view a_method, bool a_all) {
    for (PendingInvoke& invoke : m_invokes)
        if (invoke.owner.Get() == &a_owner && (a_all || invoke.method == a_method))
            invoke.cancelled = true;
}

// A single invoke is marked cancelled before its method is called, so a method asking about itself
// gets false unless it has been scheduled again.
bool World::HasInvoke(const Component& a_owner, std::string_view a_method, bool a_any) const {
    return std::any_of(m_invokes.begin(), m_invokes.end(), [&](const PendingInvoke& a_invoke) {
        return !a_invoke.cancelled && a_invoke.owner.Get() == &a_owner && (a_any || a_invoke.method == a_method);
    });
}

void World::RunInvokes() {
    const double now = m_time.GetPreciseTime();
    // Invokes made while these run wait for the next frame.
    const std::size_t count = m_invokes.size();
    for (std::size_t i = 0; i < count; ++i) {
        PendingInvoke& invoke = m_invokes[i];
        Component* owner = invoke.owner.Get();
        if (invoke.cancelled || !owner || owner->m_destroying) {
            invoke.cancelled = true;
            continue;
        }
        if (invoke.due > now + kTimeSlack)
            continue;
        // The name is copied, and the entry settled, before the call. The method may add invokes,
        // which can move the list's storage and leave `invoke` dangling.
        const std::string method = invoke.method;
        if (invoke.rate > 0)
            invoke.due += invoke.rate;
        else
            invoke.cancelled = true;
        const Handle<Component> handle(owner);
        Guarded("Invoke", *owner, [&] {
            // The handle is tested before the message is built, since Describe would read an owner
            // that the method may have destroyed.
            if (!owner->ReceiveMessage(method, {}) && handle)
                EngineLog::Error("invoked method " + method + " not found on " + Describe(*owner));
        });
    }
    m_invokes.erase(std::remove_if(m_invokes.begin(), m_invokes.end(),
                                   [](const PendingInvoke& a_invoke) { return a_invoke.cancelled; }),
                    m_invokes.end());
}

// Runs the body up to its first wait before returning. A missing body gives an empty handle
// without a message, while an inactive or dying owner is logged.
Handle<Routine> World::StartRoutine(Component& a_owner, std::unique_ptr<IRoutineBody> a_body) {
    GameObject* object = a_owner.GetGameObject();
    if (!a_body)
        return {};
    if (!object || !object->GetActiveInHierarchy() || a_owner.m_destroying) {
        EngineLog::Error("a routine cannot start on " + Describe(a_owner) + ": its object is inactive");
        return {};
    }
    m_routines.push_back(std::make_unique<Routine>(a_owner, std::move(a_body)));
    // Refers to the routine itself, not to its place in the list, so it stays valid when the body
    // starts further routines and the list grows.
    Routine& routine = *m_routines.back();
    // Keeps RunRoutines from stepping the routine a second time in the frame that started it.
    routine.m_lastStepFrame = m_time.GetFrameCount();
    StepRoutine(routine);
    return Handle<Routine>(&routine);
}

void World::StepRoutine(Routine& a_routine) {
    // While this is set, RunRoutines neither steps nor erases the routine, whose body is still on
    // the call stack.
    a_routine.m_running = true;
    try {
        std::optional<Wait> wait = a_routine.m_body->Resume();
        if (!wait) {
            a_routine.m_ended = true;
        } else if (!a_routine.m_ended) {
            a_routine.m_wait = std::move(*wait);
            a_routine.m_waitFrame = m_time.GetFrameCount();
            // The start is taken from the same clock that IsWaitOver will read; mixing the two
            // would give wrong waits whenever game time and real time differ.
            a_routine.m_waitStart = a_routine.m_wait.kind == Wait::EKind::RealSeconds ? m_time.GetPreciseUnscaledTime()
                                                                                      : m_time.GetPreciseTime();
        }
    } catch (const std::exception& error) {
        a_routine.m_ended = true;
        Component* owner = a_routine.GetOwner();
        EngineLog::Escaped("routine of " + (owner ? Describe(*owner) : std::string("a destroyed component")), error);
    }
    a_routine.m_running = false;
}

bool World::IsWaitOver(Routine& a_routine) const {
    const Wait& wait = a_routine.m_wait;
    switch (wait.kind) {
        case Wait::EKind::Frames:
            // A wait of 1 frame begun in frame 10 is over in frame 11.
            return m_time.GetFrameCount() - a_routine.m_waitFrame >= wait.frames;
        case Wait::EKind::Seconds:
            return m_time.GetPreciseTime() - a_routine.m_waitStart + kTimeSlack >= wait.seconds;
        case Wait::EKind::RealSeconds:
            return m_time.GetPreciseUnscaledTime() - a_routine.m_waitStart + kTimeSlack >= wait.seconds;
        case Wait::EKind::Operation:
            // A wait whose operation, routine or condition is missing counts as over, so the
            // routine goes on instead of hanging.
            return !wait.operation || wait.operation->IsDone();
        case Wait::EKind::Routine: {
            const Routine* other = wait.routine.Get();
            return !other || other->m_ended;
        }
        case Wait::EKind::Until:
            return !wait.until || wait.until();
    }
    return true;
}

void World::RunRoutines() {
    const int frame = m_time.GetFrameCount();
    // By index, as a step may append routines. Those have already run this frame, and the frame
    // check passes over them.
    for (std::size_t i = 0; i < m_routines.size(); ++i) {
        Routine& routine = *m_routines[i];
        if (routine.m_ended || routine.m_running || routine.m_lastStepFrame == frame)
            continue;
        Component* owner = routine.GetOwner();
        if (!owner || owner->m_destroying) {
            routine.m_ended = true;
            continue;
        }
        bool over = false;
        try {
            // The condition of an Until wait is foreign code and may throw; that ends this routine
            // and leaves the others running.
            over = IsWaitOver(routine);
        } catch (const std::exception& error) {
            routine.m_ended = true;
            EngineLog::Escaped("routine wait of " + Describe(*owner), error);
            continue;
        }
        if (!over)
            continue;
        routine.m_lastStepFrame = frame;
        StepRoutine(routine);
    }
    m_routines.erase(std::remove_if(m_routines.begin(), m_routines.end(),
                                    [](const std::unique_ptr<Routine>& a_routine) {
                                        // An ended routine that is still running is kept until a
                                        // later pass, because StepRoutine will write to it once
                                        // its body returns.
                                        return a_routine->m_ended && !a_routine->m_running;
                                    }),
                     m_routines.end());
}

// Only marks the routines, so it can be called from inside a routine body; RunRoutines erases them
// later.
void World::StopRoutinesOf(const Component& a_owner) {
    for (const auto& routine : m_routines)
        if (routine->m_owner.Get() == &a_owner)
            routine->m_ended = true;
}

// Null, unloaded scenes and the persistent scene are ignored without a message, so the active
// scene is one that can be unloaded.
void World::SetActiveScene(Scene* a_scene) {
    if (a_scene && a_scene != m_persistentScene && a_scene->IsLoaded())
        m_activeScene = a_scene;
}

Scene* World::GetPersistentScene() {
    if (!m_persistentScene)
        m_persistentScene = CreateScene("DontDestroyOnLoad");
    return m_persistentScene;
}

// Moves the whole tree, so passing a child takes its root and siblings along.
void World::DontDestroyOnLoad(GameObject& a_object) {
    Transform* root = a_object.GetTransform()->GetRoot();
    GameObject* object = root->GetGameObject();
    Scene* persistent = GetPersistentScene();
    if (object->GetScene() == persistent)
        return;
    // Detached while `m_scene` still names the old scene, and attached again only once it names
    // the new one.
    root->DetachFromParent();
    object->m_scene = persistent;
    root->AttachTo(nullptr, -1);
}

Scene* World::CreateScene(std::string a_name, std::string a_path, int a_buildIndex) {
    m_scenes.push_back(std::make_unique<Scene>(std::move(a_name), std::move(a_path), a_buildIndex));
    // The scene is held by pointer, so this address stays valid when more scenes are added.
    return m_scenes.back().get();
}

void World::UnloadScene(Scene& a_scene) {
    if (&a_scene == m_persistentScene)
        return;
    a_scene.m_loaded = false;
    // The roots are taken out of the scene before the loop, which leaves a list that nothing else
    // changes.
    const std::vector<GameObject*> roots = std::exchange(a_scene.m_roots, {});
    for (GameObject* root : roots) {
        // Out of the scene now, so that nothing of the scene is reached once it is gone.
        root->m_scene = nullptr;
        for (GameObject* below : root->GetDescendants())
            below->m_scene = nullptr;
        // Destroy only queues, so these objects outlive the scene until the next flush; that is
        // why their scene pointers are cleared first.
        Destroy(root);
    }
    std::erase_if(m_scenes, [&](const std::unique_ptr<Scene>& a_entry) { return a_entry.get() == &a_scene; });
    // The scene is freed by now, so only its address is compared. The first other loaded scene
    // takes over, or a new "Untitled" one, so there is an active scene afterwards.
    if (m_activeScene == &a_scene) {
        m_activeScene = nullptr;
        for (const auto& scene : m_scenes)
            if (scene.get() != m_persistentScene && scene->IsLoaded()) {
                m_activeScene = scene.get();
                break;
            }
        if (!m_activeScene)
            m_activeScene = CreateScene("Untitled");
    }
}

void World::UnloadSceneNow(Scene& a_scene) {
    if (&a_scene == m_persistentScene)
        return;
    // Copied before UnloadScene, which empties the scene's root list.
    const std::vector<Handle<GameObject>> roots(a_scene.m_roots.begin(), a_scene.m_roots.end());
    UnloadScene(a_scene);
    for (const Handle<GameObject>& root : roots)
        if (GameObject* object = root.Get())
            Dismantle(*object);
}

std::size_t World::GetComponentCount() const {
    std::size_t count = 0;
    for (const auto& [index, object] : m_objects)
        count += object->ComponentCount();
    return count;
}

// A snapshot that includes inactive objects and those waiting to be destroyed. The pointers do not
// own anything, so they hold only until the objects are freed.
std::vector<GameObject*> World::GetAllGameObjects() const {
    std::vector<GameObject*> result;
    result.reserve(m_objects.size());
    for (const auto& [index, object] : m_objects)
        result.push_back(object.get());
    return result;
}

void Destroy(Object* a_object) {
    // Throws when no world is running, even for a null object, because Current is asked first.
    World::Current().Destroy(a_object);
}
void DestroyImmediate(Object* a_object) {
    World::Current().DestroyImmediate(a_object);
}
void DontDestroyOnLoad(GameObject* a_object) {
    // Here null is tested first, so it does nothing even without a world.
    if (a_object)
        World::Current().DontDestroyOnLoad(*a_object);
}

}  // namespace korvane
