#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Callback.h"

namespace korvane {

/// An error that carries a script's traceback, which the frame loop logs with it when the error escapes
/// a step. The script layer's errors derive from it.
class TracedError : public std::runtime_error {
public:
    TracedError(const std::string& a_message, std::string a_traceback)
        : std::runtime_error(a_message), m_traceback(std::move(a_traceback)) {}
    const std::string& GetTraceback() const { return m_traceback; }

private:
    std::string m_traceback;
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
