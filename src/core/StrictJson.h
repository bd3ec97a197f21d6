#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace korvane {

/// Parses a hand-written data file, refusing an object that names one key twice: JSON keeps only the
/// last of them, so a cell or an id typed twice would otherwise be lost without a word. Throws
/// `AssetError` naming `a_path` and the key; text that is no JSON at all comes back discarded.
nlohmann::json ParseJsonStrict(const std::string& a_path, std::string_view a_text);

}  // namespace korvane
