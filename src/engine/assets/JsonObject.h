#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace korvane {

/// A resource or settings file's JSON, which must be an object. Returns it, or null with `a_why` set
/// to what a message says of it: "not JSON: line 3, column 7: ..." for a syntax error, else "not a
/// JSON object".
nlohmann::json ParseJsonObject(std::string_view a_text, std::string& a_why);

}  // namespace korvane
