/*
 * Runs an animator controller on a game object: each layer has a current state and, during a
 * transition, a next one. SetController builds the parameter values and layer runs that the other
 * methods index in the controller's order. Update then takes the layers in turn: it advances their
 * times, ends or starts a transition, calls the state behaviours, poses the object and sends the
 * clip events. Behaviours and event receivers may destroy the animator or change its controller,
 * so the code holds a handle and its own controller pointer, and checks both after such calls
 * before it touches members again.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/animation/AnimationSystem.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/FieldOwner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace korvane {

namespace {

// Clip-local time of a state that has run `a_time` seconds.
float LocalTime(const AnimationClip& a_clip, float a_time) {
    const float length = a_clip.GetLength();
    // Also keeps fmod from dividing by zero, which would give NaN.
    if (length <= 0)
        return 0;
    // For a clip of 2 seconds, a time of 5 gives 1 when it loops and 2, the held end, when it does
    // not. Negative times give 0 either way.
    return a_clip.GetLoop() ? std::fmod(std::max(a_time, 0.f), length) : std::clamp(a_time, 0.f, length);
}

// Width counts too, because Pose blends matching curves number by number over the width of one of
// them.
bool SameCurve(const AnimationCurve& a_left, const AnimationCurve& a_right) {
    return a_left.path == a_right.path && a_left.component == a_right.component && a_left.field == a_right.field &&
           a_left.width == a_right.width;
}

}  // namespace

void Animator::Describe(Type<Animator>& a_type) {
    a_type.Property("runtimeAnimatorController", &Animator::GetControllerPath, &Animator::SetControllerPath)
        .Property("speed", &Animator::GetSpeed, &Animator::SetSpeed);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetControllerPath(std::string a_path) {
    std::shared_ptr<const AnimatorController> controller;
    if (!a_path.empty()) {
        if (AssetLoader* loader = AssetLoader::TryCurrent()) {
            std::shared_ptr<AssetRequest> request = loader->Load(a_path, AnimatorController::kAssetKind);
            // The pointer addresses the controller but shares ownership of the request, so the
            // request lives for as long as the controller is held.
            if (const AnimatorController* loaded = request->GetAsset<AnimatorController>())
                controller = std::shared_ptr<const AnimatorController>(request, loaded);
            else
                EngineLog::Error(
                    FieldOwner(*this, "runtimeAnimatorController") + ": " +
                    (request->GetError().empty() ? a_path + ": not an animator controller" : request->GetError()));
        } else {
            EngineLog::Error(a_path + ": no asset loader to load the animator controller with");
        }
    }
    SetController(std::move(controller));
    // Must follow SetController, which overwrites the path with the controller's own or clears it.
    // The path as given thus stays stored even when nothing could be loaded.
    m_controllerPath = std::move(a_path);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> a_controller) {
    m_controller = std::move(a_controller);
    m_controllerPath = m_controller ? m_controller->GetPath() : std::string();
    m_values.clear();
    // The caller may be a behaviour in one of these layers, so they are set aside rather than
    // destroyed under its feet. They last until the next Update or the next change of controller.
    m_retiredLayers = std::move(m_layers);
    m_layers.clear();
    if (!m_controller)
        return;
    for (const AnimatorParameter& parameter : m_controller->GetParameters())
        m_values.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
    const std::shared_ptr<const AnimatorController> controller = m_controller;
    m_layers.resize(controller->GetLayers().size());
    for (std::size_t l = 0; l < m_layers.size(); ++l) {
        const AnimatorLayer& layer = controller->GetLayers()[l];
        for (const AnimatorState& state : layer.states) {
            // A state without behaviours gets an empty list as well, since ForBehaviours finds the
            // list by state index.
            auto& made = m_layers[l].behaviours.emplace_back();
            for (const BehaviourEntry& entry : state.behaviours) {
                try {
                    // A behaviour that cannot be made is logged and left out; the state keeps its
                    // others.
                    made.push_back(MakeStateMachineBehaviour(entry, controller->GetPath()));
                } catch (const std::exception& error) {
                    EngineLog::Error(error.what());
                }
            }
        }
    }
    // States are entered only once the values and all layers exist, because OnStateEnter may
    // already set parameters or play a state on another layer. Posing here shows the default
    // states without waiting for the next Update.
    const Handle<Component> self(this);
    for (std::size_t l = 0; l < m_layers.size() && self && m_controller == controller; ++l) {
        Enter(static_cast<int>(l), m_layers[l].current, controller->GetLayers()[l].defaultState, 0);
        if (self && m_controller == controller)
            Pose(static_cast<int>(l));
    }
}

// The index returned also fits m_values, which holds one entry per parameter in the same order.
// The first parameter with the hash decides: if its type differs the result is -1, as for an
// unknown hash. Setters then do nothing and getters return 0 or false, without a log entry.
int Animator::FindParameter(int a_hash, EAnimatorParameterType a_type) const {
    if (!m_controller)
        return -1;
    const auto& parameters = m_controller->GetParameters();
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == a_hash)
            return parameters[i].type == a_type ? static_cast<int>(i) : -1;
    return -1;
}

void Animator::SetFloat(int a_hash, float a_value) {
    if (const int i = FindParameter(a_hash, EAnimatorParameterType::Float); i >= 0)
        m_values[i].f = a_value;
}
float Animator::GetFloat(int a_hash) const {
    const int i = FindParameter(a_hash, EAnimatorParameterType::Float);
    return i >= 0 ? m_values[i].f : 0.f;
}
void Animator::SetInteger(int a_hash, int a_value) {
    if (const int i = FindParameter(a_hash, EAnimatorParameterType::Int); i >= 0)
        m_values[i].i = a_value;
}
int Animator::GetInteger(int a_hash) const {
    const int i = FindParameter(a_hash, EAnimatorParameterType::Int);
    return i >= 0 ? m_values[i].i : 0;
}
void Animator::SetBool(int a_hash, bool a_value) {
    if (const int i = FindParameter(a_hash, EAnimatorParameterType::Bool); i >= 0)
        m_values[i].b = a_value;
}
bool Animator::GetBool(int a_hash) const {
    const int i = FindParameter(a_hash, EAnimatorParameterType::Bool);
    return i >= 0 && m_values[i].b;
}
// The trigger stays set over any number of frames until a transition that has it as a condition is
// taken in StepLayer, or ResetTrigger withdraws it.
void Animator::SetTrigger(int a_hash) {
    if (const int i = FindParameter(a_hash, EAnimatorParameterType::Trigger); i >= 0)
        m_values[i].b = true;
}
void Animator::ResetTrigger(int a_hash) {
    if (const int i = FindParameter(a_hash, EAnimatorParameterType::Trigger); i >= 0)
        m_values[i].b = false;
}

// Needs a controller, and a condition whose parameter index belongs to it; neither is checked
// here.
bool Animator::Holds(const AnimatorCondition& a_condition) const {
    const AnimatorParameter& parameter = m_controller->GetParameters()[a_condition.parameter];
    const Value& value = m_values[a_condition.parameter];
    // Integers are compared as floats to share the threshold, so those beyond 16777216 may be
    // rounded first.
    const float number = parameter.type == EAnimatorParameterType::Float ? value.f : static_cast<float>(value.i);
    switch (a_condition.mode) {
        case EConditionMode::If:
            return value.b;
        case EConditionMode::IfNot:
            return !value.b;
        case EConditionMode::Greater:
            return number > a_condition.threshold;
        case EConditionMode::Less:
            return number < a_condition.threshold;
        case EConditionMode::Equals:
            return number == a_condition.threshold;
        case EConditionMode::NotEqual:
            return number != a_condition.threshold;
    }
    return false;
}

// A state below 0 marks an empty slot and gives the default info. The layer index is not checked
// here; the public getters do that before calling.
AnimatorStateInfo Animator::InfoOf(int a_layer, const Playing& a_playing) const {
    AnimatorStateInfo info;
    if (!m_controller || a_playing.state < 0)
        return info;
    const AnimatorState& state = m_controller->GetLayers()[a_layer].states[a_playing.state];
    info.name = state.name;
    info.nameHash = state.hash;
    info.speed = state.speed;
    info.length = state.clip ? state.clip->GetLength() : 0;
    info.loop = state.clip && state.clip->GetLoop();
    // A state without length has played out as soon as it starts.
    info.normalizedTime = info.length > 0 ? a_playing.time / info.length : 1.f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int a_layer) const {
    if (a_layer < 0 || a_layer >= GetLayerCount())
        return {};
    return InfoOf(a_layer, m_layers[a_layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int a_layer) const {
    if (a_layer < 0 || a_layer >= GetLayerCount())
        return {};
    return InfoOf(a_layer, m_layers[a_layer].next);
}

bool Animator::IsInTransition(int a_layer) const {
    return a_layer >= 0 && a_layer < GetLayerCount() && m_layers[a_layer].next.state >= 0;
}

template <class F>
void Animator::ForBehaviours(int a_layer, int a_state, const F& a_call) {
    if (a_state < 0)
        return;
    // A behaviour may destroy this animator or give it another controller; either ends the round.
    const Handle<Component> self(this);
    const std::shared_ptr<const AnimatorController> controller = m_controller;
    for (std::size_t i = 0;; ++i) {
        if (!self || m_controller != controller)
            return;
        // Looked up anew each round, because a behaviour may set the same controller again, which
        // passes the check above but replaces the layers.
        auto& list = m_layers[a_layer].behaviours[a_state];
        if (i >= list.size())
            return;
        try {
            a_call(*list[i]);
        } catch (const std::exception& error) {
            EngineLog::Escaped("a state behaviour", error);
        }
    }
}

void Animator::Enter(int a_layer, Playing& a_playing, int a_state, float a_time) {
    // The slot is filled before the behaviours run, so one that asks for the layer's state sees
    // the new one. Both times start equal, so the first span of clip events begins here and not at
    // the start of the clip.
    a_playing = {a_state, a_time, a_time};
    const AnimatorStateInfo info = InfoOf(a_layer, a_playing);
    ForBehaviours(a_layer, a_state, [&](StateMachineBehaviour& a_b) { a_b.OnStateEnter(*this, info, a_layer); });
}

void Animator::Play(std::string_view a_state, int a_layer, float a_normalizedTime) {
    if (!m_controller)
        return;
    const auto& layers = m_controller->GetLayers();
    for (int l = 0; l < static_cast<int>(layers.size()); ++l) {
        // A negative layer searches all of them, and the first state with the name wins.
        if (a_layer >= 0 && l != a_layer)
            continue;
        for (std::size_t s = 0; s < layers[l].states.size(); ++s) {
            const AnimatorState& state = layers[l].states[s];
            if (state.name != a_state)
                continue;
            const Handle<Component> self(this);
            // Besides serving the check below, this copy keeps `layers` and `state` valid if a
            // behaviour changes the controller.
            const std::shared_ptr<const AnimatorController> controller = m_controller;
            LayerRun& run = m_layers[l];
            const int leaving = run.current.state;
            const AnimatorStateInfo info = InfoOf(l, run.current);
            ForBehaviours(l, leaving, [&](StateMachineBehaviour& a_b) { a_b.OnStateExit(*this, info, l); });
            if (!self || m_controller != controller)
                return;
            // A transition under way is dropped; otherwise the next StepLayer would go on blending
            // towards its target.
            run.next = {};
            const float length = state.clip ? state.clip->GetLength() : 0;
            // Normalized time becomes seconds: 0.5 in a clip of 3 seconds starts at 1.5. A state
            // without a clip starts at 0.
            Enter(l, run.current, static_cast<int>(s), a_normalizedTime * length);
            if (self && m_controller == controller)
                Pose(l);
            return;
        }
    }
    EngineLog::Error(m_controllerPath + ": no state named " + std::string(a_state));
}

void Animator::Update(float a_seconds) {
    // Done here and not in SetController, which may be running inside a call to one of these
    // behaviours.
    m_retiredLayers.clear();
    if (!m_controller)
        return;
    const Handle<Component> self(this);
    const std::shared_ptr<const AnimatorController> controller = m_controller;
    for (int l = 0; l < GetLayerCount(); ++l) {
        // Layers pose in order without weights, so where two animate the same field, the later
        // one's value stays.
        StepLayer(l, a_seconds * m_speed);
        if (!self || m_controller != controller)
            return;
    }
}

void Animator::StepLayer(int a_layer, float a_seconds) {
    const Handle<Component> self(this);
    const std::shared_ptr<const AnimatorController> controller = m_controller;
    // To be asked after each call that can run outside code. Once it is false, `run` and the
    // members must not be touched.
    const auto alive = [&] { return self && m_controller == controller; };
    const AnimatorLayer& layer = controller->GetLayers()[a_layer];
    LayerRun& run = m_layers[a_layer];
    const auto advance = [&](Playing& a_playing) {
        a_playing.previousTime = a_playing.time;
        // The state's speed comes on top of the animator's: 0.02 seconds at animator speed 2 and
        // state speed 0.5 move the clip by 0.02.
        a_playing.time += a_seconds * layer.states[a_playing.state].speed;
    };

    advance(run.current);
    if (run.next.state >= 0) {
        advance(run.next);
        // Transitions run on the animator's speed alone, not on the speed of either state. No
        // other transition is considered until this one ends.
        run.transitionTime += a_seconds;
        if (run.transitionTime >= run.transitionDuration) {
            const AnimatorStateInfo info = InfoOf(a_layer, run.current);
            const int leaving = run.current.state;
            ForBehaviours(a_layer, leaving, [&](StateMachineBehaviour& a_b) { a_b.OnStateExit(*this, info, a_layer); });
            if (!alive())
                return;
            // The new current state keeps the time it gathered during the blend, so its clip goes
            // on without a jump.
            run.current = run.next;
            run.next = {};
        }
    } else {
        const float normalized = InfoOf(a_layer, run.current).normalizedTime;
        for (const AnimatorTransition& transition : layer.transitions) {
            // A negative `from` matches whichever state is current, except the transition's own
            // target, which would otherwise be restarted again and again.
            if (transition.from >= 0 ? transition.from != run.current.state : transition.to == run.current.state)
                continue;
            // With an exit time of 0.75, a clip of 2 seconds may leave from 1.5 seconds on, and in
            // later passes at any point.
            if (transition.hasExitTime && normalized < transition.exitTime)
                continue;
            // An empty list of conditions holds, so such a transition depends on its exit time
            // alone, or is taken at once without one.
            if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                             [this](const AnimatorCondition& a_c) { return Holds(a_c); }))
                continue;
            // Only the transition taken uses up its triggers. Layers stepped after this one no
            // longer see them set.
            for (const AnimatorCondition& condition : transition.conditions)
                if (controller->GetParameters()[condition.parameter].type == EAnimatorParameterType::Trigger)
                    m_values[condition.parameter].b = false;
            if (transition.duration > 0) {
                run.transitionTime = 0;
                run.transitionDuration = transition.duration;
                // In a blend the new state is entered now and the old one gets OnStateExit when
                // the blend ends; in a cut, below, the exit comes first.
                Enter(a_layer, run.next, transition.to, 0);
            } else {
                const AnimatorStateInfo info = InfoOf(a_layer, run.current);
                const int leaving = run.current.state;
                ForBehaviours(a_layer, leaving,
                              [&](StateMachineBehaviour& a_b) { a_b.OnStateExit(*this, info, a_layer); });
                if (!alive())
                    return;
                Enter(a_layer, run.current, transition.to, 0);
            }
            // At most one transition starts per step, so their order in the layer is their
            // priority.
            break;
        }
        if (!alive())
            return;
    }

    // During a transition both states are updated, including one entered in this very step. Each
    // slot is read at its turn, so a Play from the first call is already seen by the second.
    for (Playing* playing : {&run.current, &run.next}) {
        if (playing->state < 0)
            continue;
        const AnimatorStateInfo info = InfoOf(a_layer, *playing);
        ForBehaviours(a_layer, playing->state,
                      [&](StateMachineBehaviour& a_b) { a_b.OnStateUpdate(*this, info, a_layer); });
        if (!alive())
            return;
    }
    // Posing after the behaviours means that the clips have the last word on the fields they
    // animate, and event receivers find the object in this frame's pose.
    Pose(a_layer);
    if (!alive())
        return;
    // Copies, because a receiver may call Play and rewrite the slots, while the events due are
    // those of the time just played.
    const Playing current = run.current;
    const Playing next = run.next;
    FireClipEvents(a_layer, current);
    if (alive() && next.state >= 0)
        FireClipEvents(a_layer, next);
}

void Animator::Pose(int a_layer) {
    GameObject* object = GetGameObject();
    const LayerRun& run = m_layers[a_layer];
    const AnimatorLayer& layer = m_controller->GetLayers()[a_layer];
    if (!object || run.current.state < 0)
        return;
    const AnimationClip* current = layer.states[run.current.state].clip.get();
    const AnimationClip* next = run.next.state >= 0 ? layer.states[run.next.state].clip.get() : nullptr;
    // Without a clip to blend towards, the current one is sampled at full strength, even during a
    // transition.
    if (!next) {
        if (current)
            current->Sample(*object, LocalTime(*current, run.current.time));
        return;
    }
    // A quarter second into a transition of one second gives 0.25. A duration of 0 counts as
    // finished, which also avoids dividing by it.
    const float weight =
        run.transitionDuration > 0 ? std::clamp(run.transitionTime / run.transitionDuration, 0.f, 1.f) : 1.f;
    const float nextTime = LocalTime(*next, run.next.time);
    // Four is the most numbers a curve holds per key.
    float from[4];
    float to[4];
    // Curves that both clips animate blend by the transition's progress; the rest hold their own clip's value.
    if (current) {
        const float currentTime = LocalTime(*current, run.current.time);
        for (const AnimationCurve& curve : current->GetCurves()) {
            const bool shared = std::any_of(next->GetCurves().begin(), next->GetCurves().end(),
                                            [&](const AnimationCurve& a_other) { return SameCurve(curve, a_other); });
            // Shared curves are left to the loop below, so that their fields get only the blended
            // value and not first the unblended one.
            if (!shared) {
                curve.Evaluate(currentTime, from);
                AnimationClip::Write(*object, curve, from);
            }
        }
    }
    for (const AnimationCurve& curve : next->GetCurves()) {
        curve.Evaluate(nextTime, to);
        const AnimationCurve* match = nullptr;
        if (current)
            for (const AnimationCurve& other : current->GetCurves())
                if (SameCurve(curve, other))
                    match = &other;
        if (match) {
            match->Evaluate(LocalTime(*current, run.current.time), from);
            // From 10 to 20 at weight 0.25 gives 12.5. A curve without a match skips this and
            // applies in full from the start of the transition.
            for (int i = 0; i < curve.width; ++i)
                to[i] = from[i] + (to[i] - from[i]) * weight;
        }
        AnimationClip::Write(*object, curve, to);
    }
}

void Animator::FireClipEvents(int a_layer, const Playing& a_playing) {
    const AnimationClip* clip = m_controller->GetLayers()[a_layer].states[a_playing.state].clip.get();
    // Times go in unwrapped, unlike in Pose: for a looping clip of 2 seconds, 1.9 to 2.1 tells
    // FirePassedEvents that the end was crossed.
    if (GameObject* object = GetGameObject(); clip && object)
        clip->FirePassedEvents(*object, a_playing.previousTime, a_playing.time);
}

void Animator::OnEnable() {
    // Enabling again puts the animator at the end of the stepping order.
    AnimationSystem::Get().Add(*this);
}

void Animator::OnDisable() {
    // Without a current world or a system in it there is no list to leave, so nothing is done.
    if (World* world = World::TryCurrent())
        if (AnimationSystem* system = world->TryGetService<AnimationSystem>())
            system->Remove(*this);
}

}  // namespace korvane
