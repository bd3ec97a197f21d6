/*
 * Runs pooled tweens once a frame from the world's animation phase. Start fills a slot and lists
 * it as running; Update steps the listed slots, and Step advances time, applies the value and
 * calls back. A slot's serial ties it to its handle, and setting it to 0 ends the tween. Ended
 * slots stay listed until Sweep returns them to the pool. Callbacks can start and kill tweens, so
 * after each one the serial is compared before the slot is used further.
 */
#include "engine/animation/Tweens.h"

#include <algorithm>
#include <exception>

#include "engine/scene/EngineLog.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace korvane {

namespace {

// Shared by every runner, so a handle from an older world never matches a newer tween.
std::uint64_t g_nextSerial = 1;

}  // namespace

Tweens::Tweens(World& a_world) : m_world(a_world), m_hook(Callback<void()>::Bind(this, &Tweens::Update)) {
    m_world.AddPhaseHook(EFramePhase::Animation, m_hook);
}

// The world destroys its services only as it goes itself, with its hooks.
Tweens::~Tweens() = default;

Tweens& Tweens::Get() {
    return World::Current().GetService<Tweens>();
}

Tweens* Tweens::TryCurrent() {
    World* world = World::TryCurrent();
    return world ? world->TryGetService<Tweens>() : nullptr;
}

Tweens::Slot* Tweens::Find(const Tween& a_tween) {
    // Released slots hold serial 0 too, so without the first test an empty handle would match one.
    // The index test covers handles from a world with a larger pool.
    if (a_tween.m_serial == 0 || a_tween.m_slot >= m_slots.size())
        return nullptr;
    Slot& slot = m_slots[a_tween.m_slot];
    return slot.serial == a_tween.m_serial ? &slot : nullptr;
}

Tween Tweens::Start(EKind a_kind, const Object* a_target, const Vector3& a_to, float a_duration) {
    std::uint32_t index = 0;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    Slot& slot = m_slots[index];
    // Clears what the slot's last tween left, such as its delay, loops and callbacks.
    slot = Slot{};
    slot.serial = g_nextSerial++;
    slot.kind = a_kind;
    slot.target = Handle<Object>(const_cast<Object*>(a_target));
    // Remembered separately, because an empty handle alone could mean either no target from the
    // start or one that has since been destroyed.
    slot.hasTarget = a_target != nullptr;
    slot.to = a_to;
    slot.duration = std::max(a_duration, 0.f);
    m_running.push_back(index);
    ++m_live;
    return Tween(index, slot.serial);
}

Tween Tweens::LocalMove(Transform& a_target, const Vector3& a_to, float a_duration) {
    return Start(EKind::LocalMove, &a_target, a_to, a_duration);
}

Tween Tweens::Move(Transform& a_target, const Vector3& a_to, float a_duration) {
    return Start(EKind::Move, &a_target, a_to, a_duration);
}

Tween Tweens::LocalRotate(Transform& a_target, const Vector3& a_toDegrees, float a_duration) {
    return Start(EKind::LocalRotate, &a_target, a_toDegrees, a_duration);
}

Tween Tweens::Scale(Transform& a_target, const Vector3& a_to, float a_duration) {
    return Start(EKind::Scale, &a_target, a_to, a_duration);
}

Tween Tweens::Float(float a_from, float a_to, float a_duration, Callback<void(float)> a_onValue,
                    const Object* a_owner) {
    const Tween tween = Start(EKind::Float, a_owner, Vector3(a_to, 0, 0), a_duration);
    Slot& slot = m_slots[tween.m_slot];
    // The start value is given here, so Step and Kill do not read it from a target for this kind.
    // Without an owner the tween is not tied to any object's life.
    slot.from = Vector3(a_from, 0, 0);
    slot.onValue = std::move(a_onValue);
    return tween;
}

void Tweens::KillAll(const Object& a_target, bool a_complete) {
    // Goes by index and reads the size anew, because a completion called from Kill may add tweens
    // to the list.
    for (std::size_t i = 0; i < m_running.size(); ++i) {
        const std::uint32_t index = m_running[i];
        Slot& slot = m_slots[index];
        if (slot.serial != 0 && slot.hasTarget && slot.target.GetId() == a_target.GetId())
            Tween(index, slot.serial).Kill(a_complete);
    }
}

Vector3 Tweens::Read(const Slot& a_slot) const {
    // The target must be alive: both callers check it first. The cast holds because the kinds that
    // use it are started with a Transform.
    const auto* transform = static_cast<const Transform*>(a_slot.target.Get());
    switch (a_slot.kind) {
        case EKind::LocalMove:
            return transform->GetLocalPosition();
        case EKind::Move:
            return transform->GetPosition();
        case EKind::LocalRotate:
            return transform->GetLocalEulerAngles();
        case EKind::Scale:
            return transform->GetLocalScale();
        case EKind::Float:
            break;
    }
    return a_slot.from;
}

bool Tweens::Apply(std::uint32_t a_index, float a_t) {
    Slot& slot = m_slots[a_index];
    // Passes count from 0, so odd ones run back. Time is mirrored, not the curve, so the way back
    // retraces the way there: with out-quad, 0.25 into the return is evaluated at 0.75 and gives
    // 0.9375.
    const bool backwards = slot.loopType == ELoopType::Yoyo && slot.passes % 2 == 1;
    const float share = Evaluate(slot.ease, backwards ? 1 - a_t : a_t);
    const Vector3 value = slot.from + (slot.to - slot.from) * share;
    if (slot.kind == EKind::Float) {
        const std::uint64_t serial = slot.serial;
        if (slot.onValue)
            Call(a_index, [&] { m_slots[a_index].onValue(value.x); });
        // False when the callback killed its own tween, which tells Step to leave the slot alone.
        return m_slots[a_index].serial == serial;
    }
    auto* transform = static_cast<Transform*>(slot.target.Get());
    if (!transform)
        return false;
    switch (slot.kind) {
        case EKind::LocalMove:
            transform->SetLocalPosition(value);
            break;
        case EKind::Move:
            transform->SetPosition(value);
            break;
        case EKind::LocalRotate:
            transform->SetLocalEulerAngles(value);
            break;
        case EKind::Scale:
            transform->SetLocalScale(value);
            break;
        case EKind::Float:
            break;
    }
    return true;
}

void Tweens::Step(std::uint32_t a_index, float a_delta) {
    Slot* slot = &m_slots[a_index];
    // A destroyed target ends the tween without its completion.
    if (slot->hasTarget && !slot->target) {
        Release(a_index);
        return;
    }
    if (!slot->started) {
        slot->delay -= a_delta;
        if (slot->delay > 0)
            return;
        // Time left over from the delay counts toward the first pass: with 0.2 seconds to wait and
        // a 0.5 second frame, the tween starts 0.3 seconds in.
        a_delta = -slot->delay;
        slot->delay = 0;
        slot->started = true;
        // Read now and not in Start, so a delayed tween begins from where its target has got to by
        // then.
        if (slot->kind != EKind::Float)
            slot->from = Read(*slot);
    }
    slot->elapsed += a_delta;
    const auto lastPass = [slot] { return slot->loops >= 0 && slot->passes + 1 >= slot->loops; };
    // One long frame may finish several passes: with duration 1 and 4 loops, 2.5 seconds leave two
    // passes done and 0.5 seconds into the third. The last pass is not counted off here, so its
    // full time stays for the test of `ends`.
    while (slot->elapsed >= slot->duration && !lastPass()) {
        ++slot->passes;
        if (slot->loopType == ELoopType::Incremental) {
            // The next pass covers the same distance again: 0 to 10 is followed by 10 to 20.
            const Vector3 span = slot->to - slot->from;
            slot->from = slot->to;
            slot->to = slot->to + span;
        }
        // A pass of no length ends once a frame, however many are asked for.
        if (slot->duration <= 0) {
            slot->elapsed = 0;
            break;
        }
        slot->elapsed -= slot->duration;
    }
    const bool ends = lastPass() && slot->elapsed >= slot->duration;
    const float t = slot->duration > 0 ? std::min(slot->elapsed / slot->duration, 1.f) : 1.f;
    const std::uint64_t serial = slot->serial;
    if (!Apply(a_index, t)) {
        // An unchanged serial means the target was missing, so the tween is released here. A
        // changed one means a callback has already ended it.
        if (m_slots[a_index].serial == serial)
            Release(a_index);
        return;
    }
    // A tween killed by its update callback stops here and does not complete.
    if (m_slots[a_index].onUpdate && !Call(a_index, [&] { m_slots[a_index].onUpdate(); }))
        return;
    if (ends)
        Finish(a_index, true);
}

void Tweens::Finish(std::uint32_t a_index, bool a_complete) {
    // Copied first because Release clears it. Releasing before the call makes the handle read
    // inactive inside the completion, so killing it there does nothing.
    const Callback<void()> onComplete = a_complete ? m_slots[a_index].onComplete : nullptr;
    Release(a_index);
    if (!onComplete)
        return;
    try {
        onComplete();
    } catch (const std::exception& error) {
        EngineLog::Escaped("a tween's completion", error);
    }
}

void Tweens::Release(std::uint32_t a_index) {
    Slot& slot = m_slots[a_index];
    // A second release does nothing, so the live count drops once per tween.
    if (slot.serial == 0)
        return;
    // The slot goes back to the pool when the running list is swept, so a tween started from a
    // callback in this step cannot take a slot that the list still names.
    slot.serial = 0;
    slot.target = nullptr;
    slot.onValue = nullptr;
    slot.onUpdate = nullptr;
    slot.onComplete = nullptr;
    --m_live;
}

template <class F>
bool Tweens::Call(std::uint32_t a_index, const F& a_callback) {
    // An exception derived from std::exception is logged and the tween goes on. The result tells
    // whether the tween outlived the callback.
    const std::uint64_t serial = m_slots[a_index].serial;
    try {
        a_callback();
    } catch (const std::exception& error) {
        EngineLog::Escaped("a tween's update", error);
    }
    return m_slots[a_index].serial == serial;
}

void Tweens::Sweep() {
    std::erase_if(m_running, [this](std::uint32_t a_index) {
        if (m_slots[a_index].serial != 0)
            return false;
        // An index is either in the running list or in the free list, and this is where it moves
        // from the first to the second.
        m_free.push_back(a_index);
        return true;
    });
}

void Tweens::Update() {
    const Time& time = m_world.GetTime();
    const float scaled = time.GetDeltaTime();
    const float unscaled = time.GetUnscaledDeltaTime();
    // Returns slots killed since the last update before the count is taken. No sweep happens
    // during the loop, so positions in the list stay put while callbacks run.
    Sweep();
    // Tweens started from a callback join the list beyond `count` and wait for the next frame.
    const std::size_t count = m_running.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = m_running[i];
        if (m_slots[index].serial != 0)
            Step(index, m_slots[index].unscaled ? unscaled : scaled);
    }
    Sweep();
}

bool Tween::IsActive() const {
    Tweens* tweens = Tweens::TryCurrent();
    return tweens && tweens->Find(*this);
}

Tween& Tween::SetEase(EEase a_ease) {
    if (Tweens* tweens = Tweens::TryCurrent())
        if (Tweens::Slot* slot = tweens->Find(*this))
            slot->ease = a_ease;
    return *this;
}

Tween& Tween::SetDelay(float a_seconds) {
    // Once the tween has started, a new delay is ignored.
    if (Tweens* tweens = Tweens::TryCurrent())
        if (Tweens::Slot* slot = tweens->Find(*this); slot && !slot->started)
            slot->delay = std::max(a_seconds, 0.f);
    return *this;
}

Tween& Tween::SetLoops(int a_count, ELoopType a_type) {
    if (Tweens* tweens = Tweens::TryCurrent())
        if (Tweens::Slot* slot = tweens->Find(*this)) {
            // Negative counts become -1, endless, and 0 becomes one pass.
            slot->loops = a_count < 0 ? -1 : std::max(a_count, 1);
            slot->loopType = a_type;
        }
    return *this;
}

Tween& Tween::SetUnscaled(bool a_unscaled) {
    if (Tweens* tweens = Tweens::TryCurrent())
        if (Tweens::Slot* slot = tweens->Find(*this))
            slot->unscaled = a_unscaled;
    return *this;
}

Tween& Tween::OnUpdate(Callback<void()> a_callback) {
    if (Tweens* tweens = Tweens::TryCurrent())
        if (Tweens::Slot* slot = tweens->Find(*this))
            slot->onUpdate = std::move(a_callback);
    return *this;
}

Tween& Tween::OnComplete(Callback<void()> a_callback) {
    if (Tweens* tweens = Tweens::TryCurrent())
        if (Tweens::Slot* slot = tweens->Find(*this))
            slot->onComplete = std::move(a_callback);
    return *this;
}

void Tween::Kill(bool a_complete) {
    Tweens* tweens = Tweens::TryCurrent();
    Tweens::Slot* slot = tweens ? tweens->Find(*this) : nullptr;
    if (!slot)
        return;
    // A plain kill leaves the target where it is and calls no completion.
    if (!a_complete) {
        tweens->Release(m_slot);
        return;
    }
    if (slot->hasTarget && !slot->target) {
        tweens->Release(m_slot);
        return;
    }
    // A tween still waiting has no start value yet, and the last pass may need it: a yoyo of two
    // loops ends on it.
    if (!slot->started && slot->kind != Tweens::EKind::Float)
        slot->from = tweens->Read(*slot);
    slot->started = true;
    // Puts the tween in its last pass, so that a yoyo ends on the correct side. An endless tween
    // finishes the pass it is in.
    if (slot->loops >= 0)
        slot->passes = slot->loops - 1;
    // The value callback may itself kill this tween; looking it up again keeps it from being
    // finished after that.
    if (tweens->Apply(m_slot, 1.f) && tweens->Find(*this))
        tweens->Finish(m_slot, true);
}

}  // namespace korvane
