#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/EngineLog.h"

namespace korvane {

class ScriptValue;

/// A Lua error that reached C++: its message (with the script's file and line), the Lua traceback
/// taken where it was raised, and the error object itself, so that raising it again into Lua gives
/// the script back the very value it threw.
class ScriptError : public TracedError {
public:
    explicit ScriptError(const std::string& a_message, std::string a_traceback = {},
                         std::shared_ptr<const ScriptValue> a_value = nullptr)
        : TracedError(a_message, std::move(a_traceback)), m_value(std::move(a_value)) {}

    const std::string& Traceback() const { return GetTraceback(); }
    const std::shared_ptr<const ScriptValue>& Value() const { return m_value; }

private:
    std::shared_ptr<const ScriptValue> m_value;
};

}  // namespace korvane
