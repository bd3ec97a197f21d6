/*
 * Steps a coroutine body to its next wait and turns an exception kept by its promise into a throw
 * from Resume.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Component.h"

namespace korvane {

Routine::Routine(Component& a_owner, std::unique_ptr<IRoutineBody> a_body)
    : m_owner(&a_owner), m_body(std::move(a_body)) {}

Component* Routine::GetOwner() const {
    return m_owner.Get();
}

std::optional<Wait> RoutineTask::Resume() {
    if (!m_handle || m_handle.done())
        return std::nullopt;
    promise_type& promise = m_handle.promise();
    promise.current.reset();
    m_handle.resume();
    // Clearing the stored error means a later call finds a finished coroutine and returns nothing
    // instead of throwing again.
    if (promise.error)
        std::rethrow_exception(std::exchange(promise.error, nullptr));
    if (m_handle.done())
        return std::nullopt;
    return std::move(promise.current);
}

}  // namespace korvane
