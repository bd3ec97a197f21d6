#pragma once

#include <algorithm>
#include <exception>
#include <vector>

#include "base/Callback.h"

namespace korvane {

/// Logs what a listener threw. Out of line, so that this header brings in nothing of the engine's log.
void LogListenerError(const std::exception& a_error);

/// A list of listeners that a control calls when something happens to it (a click, a new value). A listener
/// is added once however often it is added; a listener may add or remove listeners, or destroy the control,
/// while it is being called: the call runs over the list as it was.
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
        for (const Listener& listener : listeners) {
            try {
                listener(a_args...);
            } catch (const std::exception& error) {
                LogListenerError(error);
            }
        }
    }

private:
    std::vector<Listener> m_listeners;
};

}  // namespace korvane
