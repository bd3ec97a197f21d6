/*
 * Hands a listener's exception to the engine's log and returns.
 */
#include "engine/ui/UiEvent.h"

#include "engine/scene/EngineLog.h"

namespace korvane {

void LogListenerError(const std::exception& a_error) {
    EngineLog::Escaped("UI event", a_error);
}

}  // namespace korvane
