/*
 * Sends a line to the newest capture, or to standard error when there is none, and then to the
 * listeners. The listener list and the chain of captures are shared by the whole process under one
 * mutex, while each capture guards its own lines with a second. Write takes the shared mutex first
 * and the capture's second; keep that order.
 */
#include "base/ErrorLog.h"

#include <algorithm>
#include <cstdio>

namespace korvane {
namespace {

struct Sinks {
    std::mutex mutex;
    std::vector<ErrorLog::Listener> listeners;
    // The newest capture, not owned; older ones follow through `m_previous`, which this mutex
    // guards too.
    ErrorLogCapture* capture = nullptr;
};

Sinks& GetSinks() {
    // Built on first use, so code that runs during static initialization can already log.
    static Sinks sinks;
    return sinks;
}

// Kept per thread, so a line that another thread writes meanwhile still reaches the listeners.
thread_local bool t_inListener = false;

std::string_view Prefix(ELogLevel a_level) {
    switch (a_level) {
        case ELogLevel::Error:
            return "error: ";
        case ELogLevel::Warning:
            return "warning: ";
        case ELogLevel::Log:
            return "";
    }
    return "";
}

}  // namespace

void ErrorLog::Write(ELogLevel a_level, std::string_view a_text) {
    Sinks& sinks = GetSinks();
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(sinks.mutex);
        if (ErrorLogCapture* capture = sinks.capture) {
            // The shared mutex is still held, so the capture cannot finish its destructor during
            // the push.
            std::lock_guard captureLock(capture->m_mutex);
            capture->m_lines.push_back({a_level, std::string(a_text)});
        } else {
            const std::string_view prefix = Prefix(a_level);
            std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(),
                         static_cast<int>(a_text.size()), a_text.data());
        }
        if (t_inListener)
            return;
        listeners = sinks.listeners;
    }
    // Called outside the lock, on a copy, so that a listener may change the listeners or log.
    t_inListener = true;
    for (const Listener& listener : listeners) {
        // An exception that escaped would also leave the flag set and cut this thread's later
        // lines off from the listeners.
        try {
            listener(a_level, a_text);
        } catch (...) {
            // A broken listener must not take the logging caller down with it.
        }
    }
    t_inListener = false;
}

void ErrorLog::AddListener(const Listener& a_listener) {
    if (!a_listener)
        return;
    Sinks& sinks = GetSinks();
    std::lock_guard lock(sinks.mutex);
    if (std::find(sinks.listeners.begin(), sinks.listeners.end(), a_listener) == sinks.listeners.end())
        sinks.listeners.push_back(a_listener);
}

void ErrorLog::RemoveListener(const Listener& a_listener) {
    Sinks& sinks = GetSinks();
    std::lock_guard lock(sinks.mutex);
    const auto found = std::find(sinks.listeners.begin(), sinks.listeners.end(), a_listener);
    if (found != sinks.listeners.end())
        sinks.listeners.erase(found);
}

ErrorLogCapture::ErrorLogCapture() {
    Sinks& sinks = GetSinks();
    std::lock_guard lock(sinks.mutex);
    m_previous = sinks.capture;
    sinks.capture = this;
}

ErrorLogCapture::~ErrorLogCapture() {
    Sinks& sinks = GetSinks();
    std::lock_guard lock(sinks.mutex);
    // Captures normally end in reverse order; one ended out of turn is unlinked wherever it is.
    for (ErrorLogCapture** link = &sinks.capture; *link; link = &(*link)->m_previous) {
        if (*link == this) {
            *link = m_previous;
            break;
        }
    }
}

std::vector<ErrorLogCapture::Line> ErrorLogCapture::Lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

int ErrorLogCapture::Count(ELogLevel a_level, std::string_view a_part) const {
    std::lock_guard lock(m_mutex);
    // An empty `a_part` is found in any text, so it counts all lines of the level.
    return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [&](const Line& a_line) {
        return a_line.level == a_level && a_line.text.find(a_part) != std::string::npos;
    }));
}

void ErrorLogCapture::Clear() {
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

}  // namespace korvane
