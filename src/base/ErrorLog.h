#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Format.h"

namespace korvane {

enum class ELogLevel { Log, Warning, Error };

/// The error log: lines that must be seen, whatever the build. They go to standard error as
/// "error: ...", "warning: ..." or the bare text, and to every listener (the engine's console, a
/// script's log hook). Any thread may write; listeners run on the writing thread.
class ErrorLog final {
public:
    using Listener = Callback<void(ELogLevel, std::string_view)>;

    static void Write(ELogLevel a_level, std::string_view a_text);
    static void Log(std::string_view a_text) { Write(ELogLevel::Log, a_text); }
    static void Warning(std::string_view a_text) { Write(ELogLevel::Warning, a_text); }
    static void Error(std::string_view a_text) { Write(ELogLevel::Error, a_text); }

    /// `{n}` forms; a bad format still writes a line.
    template <class... A>
    requires(sizeof...(A) > 0) static void Log(std::string_view a_format, const A&... a_args) {
        Write(ELogLevel::Log, Format(a_format, a_args...));
    }
    template <class... A>
    requires(sizeof...(A) > 0) static void Warning(std::string_view a_format, const A&... a_args) {
        Write(ELogLevel::Warning, Format(a_format, a_args...));
    }
    template <class... A>
    requires(sizeof...(A) > 0) static void Error(std::string_view a_format, const A&... a_args) {
        Write(ELogLevel::Error, Format(a_format, a_args...));
    }

    /// Adding a listener that is already there, or removing one that is not, changes nothing.
    /// A listener may add or remove listeners, itself included; the change counts from the next line.
    /// A line written from inside a listener reaches standard error but no listener, so that a
    /// listener that logs cannot recurse without end.
    static void AddListener(const Listener& a_listener);
    static void RemoveListener(const Listener& a_listener);
};

/// While one exists, error-log lines are kept here instead of being printed (listeners still get
/// them). Tests use it to see what was reported; the newest capture takes the lines.
class ErrorLogCapture final {
public:
    struct Line {
        ELogLevel level;
        std::string text;
    };

    ErrorLogCapture();
    ~ErrorLogCapture();
    ErrorLogCapture(const ErrorLogCapture&) = delete;
    ErrorLogCapture& operator=(const ErrorLogCapture&) = delete;

    std::vector<Line> Lines() const;
    /// How many captured lines of this level contain `a_part`.
    int Count(ELogLevel a_level, std::string_view a_part = {}) const;
    void Clear();

private:
    friend class ErrorLog;
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
    ErrorLogCapture* m_previous = nullptr;
};

}  // namespace korvane
