#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace korvane {

class ScriptValue;

/// A Lua error that reached C++: its message (with the script's file and line), the Lua traceback
/// taken where it was raised, and the error object itself, so that raising it again into Lua gives
/// the script back the very value it threw.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& a_message, std::string a_traceback = {},
                         std::shared_ptr<const ScriptValue> a_value = nullptr)
        : std::runtime_error(a_message), m_traceback(std::move(a_traceback)), m_value(std::move(a_value)) {}

    const std::string& Traceback() const { return m_traceback; }
    const std::shared_ptr<const ScriptValue>& Value() const { return m_value; }

private:
    std::string m_traceback;
    std::shared_ptr<const ScriptValue> m_value;
};

}  // namespace korvane
