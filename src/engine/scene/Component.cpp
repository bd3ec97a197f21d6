/*
 * Connects a component to its game object, its type description and the current world. Little is
 * done here: enabling, delayed calls and routines are handed to the world with this component as
 * their owner, and messages go out through the game object and come in through the type's method
 * table. `SetEnabled` copes with having no world, while the invoke calls and the starting of
 * routines go straight to `World::Current`.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include "engine/scene/EngineLog.h"
#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"

namespace korvane {

void Component::Describe(Type<Component>& a_type) {
    a_type.Property("enabled", &Component::GetEnabled, &Component::SetEnabled);
}

Component::Component() = default;
Component::~Component() = default;

Transform* Component::GetTransform() const {
    return m_gameObject ? m_gameObject->GetTransform() : nullptr;
}

// Setting the same value again does nothing, so the world is told of real changes only. The flag
// is stored first, so code the world runs from here already reads the new state. A component that
// is not yet awake, sits on an inactive object or is being destroyed just keeps the flag.
void Component::SetEnabled(bool a_enabled) {
    if (m_enabled == a_enabled)
        return;
    m_enabled = a_enabled;
    World* world = World::TryCurrent();
    if (!world || !m_gameObject || !m_awake || !m_gameObject->GetActiveInHierarchy() || m_destroying)
        return;
    if (a_enabled)
        world->Enable(*this);
    else
        world->Disable(*this);
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && !m_destroying && m_gameObject && m_gameObject->GetActiveInHierarchy();
}

int Component::GetExecutionOrder() const {
    const TypeInfo* type = GetTypeInfo();
    return type ? type->GetExecutionOrder() : 0;
}

// Without a game object the message is dropped, even with `RequireReceiver`.
void Component::SendMessage(std::string_view a_name, const FieldValue& a_argument,
                            ESendMessageOptions a_options) const {
    if (m_gameObject)
        m_gameObject->SendMessage(a_name, a_argument, a_options);
}

// An unknown name is not an error here; the false result leaves that decision to the sender.
bool Component::ReceiveMessage(std::string_view a_name, const FieldValue& a_argument) {
    const TypeInfo* type = GetTypeInfo();
    const TypeInfo::Method* method = type ? type->FindMethod(a_name) : nullptr;
    if (!method)
        return false;
    (*method)(*this, a_argument);
    return true;
}

void Component::Invoke(std::string a_name, float a_delay) {
    // The rate of -1 marks a single call; `InvokeRepeating` can never pass it, as it demands a
    // positive rate.
    World::Current().AddInvoke(*this, std::move(a_name), a_delay, -1);
}

void Component::InvokeRepeating(std::string a_name, float a_delay, float a_rate) {
    // Written as a negated comparison so that NaN is refused as well; `a_rate <= 0` would let it
    // through.
    if (!(a_rate > 0))
        throw std::invalid_argument("InvokeRepeating of " + a_name + " needs a positive rate");
    World::Current().AddInvoke(*this, std::move(a_name), a_delay, a_rate);
}

void Component::CancelInvoke() {
    World::Current().CancelInvokes(*this, {}, true);
}
void Component::CancelInvoke(std::string_view a_name) {
    World::Current().CancelInvokes(*this, a_name, false);
}
bool Component::IsInvoking() const {
    return World::Current().HasInvoke(*this, {}, true);
}
bool Component::IsInvoking(std::string_view a_name) const {
    return World::Current().HasInvoke(*this, a_name, false);
}

Handle<Routine> Component::StartRoutine(std::unique_ptr<IRoutineBody> a_body) {
    return World::Current().StartRoutine(*this, std::move(a_body));
}

Handle<Routine> Component::StartRoutine(RoutineTask a_task) {
    return StartRoutine(std::make_unique<RoutineTask>(std::move(a_task)));
}

// Only marks the routine as ended and does not destroy it. An empty handle, or a routine owned by
// another component, is ignored.
void Component::StopRoutine(const Handle<Routine>& a_routine) {
    Routine* routine = a_routine.Get();
    if (routine && routine->GetOwner() == this)
        routine->m_ended = true;
}

void Component::StopAllRoutines() {
    World::Current().StopRoutinesOf(*this);
}

}  // namespace korvane
