#pragma once

#include <vector>

#include "base/Callback.h"

namespace korvane {

class Event;

/// The handlers of one event, in order of registration.
class GameEventHandler final {
public:
    using Handler = Callback<void(Event&)>;

    /// A handler already registered (the same target and method, or the same script function)
    /// is not added twice; a null one is not added at all.
    void RegisterHandler(const Handler& a_handler);
    /// Removes the first equal handler, if any.
    void UnregisterHandler(const Handler& a_handler);
    /// Handlers carry no group, so this changes nothing.
    void UnregisterHandlers(int a_nGroupID);

    /// Calls the handlers registered when delivery begins, each with `a_event`; a handler may
    /// register or unregister any handler meanwhile. One that throws ends this delivery: the
    /// error goes to the error log and the handlers after it are skipped for this event only.
    void Handle(Event& a_event) const;

    int GetHandleCount() const { return static_cast<int>(m_listHandlers.size()); }

private:
    std::vector<Handler> m_listHandlers;
};

}  // namespace korvane
