#pragma once

#include <algorithm>
#include <exception>
#include <vector>

#include "base/Callback.h"
#include "base/LifeToken.h"

namespace korvane {

/// Logs what a listener threw. Out of line, so that this header brings in nothing of the engine's log.
void LogListenerError(const std::exception& a_error);

/// A list of listeners that a control calls when something happens to it (a click, a new value). A listener
/// is added once however often it is added; a listener may add or remove listeners, or destroy the control,
/// while it is being called: the call runs over the list as it was, and ends with the control.
template <class... A>
class UiEvent {
public:
    using Listener = Callback<void(A...)>;

    void AddListener(const Listener& a_listener) {
        if (a_listener && std::find(m_listeners.begin(), m_listeners.end(), a_listener) == m_listeners.end())
            m_listeners.push_back(a_listener);
    }
    void RemoveListener(const Listener& a_listener) { std::erase(m_listeners, a_listener); }
    void RemoveAllListeners() { m_listeners.clear(); }
    int GetListenerCount() const { return static_cast<int>(m_listeners.size()); }

    /// What a listener throws is logged and the next one is called.
    void Invoke(A... a_args) const {
        const std::vector<Listener> listeners = m_listeners;
        // A listener that destroys the control destroys this event with it: the listeners after it
        // belong to what is gone and are not called.
        const std::weak_ptr<const void> alive = m_life.Watch();
        for (const Listener& listener : listeners) {
            if (alive.expired())
                return;
            try {
                listener(a_args...);
            } catch (const std::exception& error) {
                LogListenerError(error);
            }
        }
    }

private:
    std::vector<Listener> m_listeners;
    LifeToken m_life;
};

}  // namespace korvane
