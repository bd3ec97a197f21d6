#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Callback.h"

namespace korvane {

class ScriptValue;

/// An error raised inside a script: its message (with the script's file and line), the Lua traceback
/// taken where it was raised, and the error object itself, so that raising it again into the script
/// gives back the very value it threw. The frame loop logs the traceback with the message when the
/// error escapes a step. Only the script floor makes error objects; here they are opaque.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& a_message, std::string a_traceback = {},
                         std::shared_ptr<const ScriptValue> a_value = nullptr)
        : std::runtime_error(a_message), m_traceback(std::move(a_traceback)), m_value(std::move(a_value)) {}

    const std::string& Traceback() const { return m_traceback; }
    const std::string& GetTraceback() const { return m_traceback; }
    const std::shared_ptr<const ScriptValue>& Value() const { return m_value; }

private:
    std::string m_traceback;
    std::shared_ptr<const ScriptValue> m_value;
};

/// Where the engine reports what it cannot hand to a caller: errors that escaped a step, a routine,
/// a delayed invoke or a frame hook. The host points it at its error log; until then it writes to
/// standard error.
class EngineLog {
public:
    using Sink = Callback<void(std::string_view)>;

    static void SetErrorSink(Sink a_sink);
    static void Error(std::string_view a_text);
    /// Logs an exception that escaped `a_where`, with its traceback when it carries one.
    static void Escaped(std::string_view a_where, const std::exception& a_error);
    /// How many errors have escaped since start; the host's exit status reads it.
    static std::size_t GetEscapedCount();
};

}  // namespace korvane
