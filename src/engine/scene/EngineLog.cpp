/*
 * Formats errors and sends them to one process-wide sink, or to standard error while none is set,
 * and counts those that escaped.
 */
#include "engine/scene/EngineLog.h"

#include <cstdio>

namespace korvane {
namespace {

struct LogState {
    EngineLog::Sink sink;
    std::size_t escaped = 0;
};

// Built on first use, so logging also works during the initialisation of other static objects.
LogState& GetState() {
    static LogState state;
    return state;
}

}  // namespace

void EngineLog::SetErrorSink(Sink a_sink) {
    GetState().sink = std::move(a_sink);
}

void EngineLog::Error(std::string_view a_text) {
    const LogState& state = GetState();
    if (state.sink) {
        state.sink(a_text);
        return;
    }
    // The length is passed along because a string view need not end in a null character.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(a_text.size()), a_text.data());
}

void EngineLog::Escaped(std::string_view a_where, const std::exception& a_error) {
    // Counted before the sink runs, so the count holds whatever the sink does.
    ++GetState().escaped;
    std::string text(a_where);
    text += ": ";
    text += a_error.what();
    if (const auto* script = dynamic_cast<const TracedError*>(&a_error); script && !script->GetTraceback().empty()) {
        text += '\n';
        text += script->GetTraceback();
    }
    Error(text);
}

std::size_t EngineLog::GetEscapedCount() {
    return GetState().escaped;
}

}  // namespace korvane
