/*
 * Parses text into a JSON object and reports failure through a null result and a reason instead of
 * an exception.
 */
#include "engine/assets/JsonObject.h"

namespace korvane {

nlohmann::json ParseJsonObject(std::string_view a_text, std::string& a_why) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(a_text);
    } catch (const nlohmann::json::exception& error) {
        // The library's text reads "[json.exception.parse_error.101] parse error at line 3, column 7: ...".
        std::string what = error.what();
        // The cuts run in this order, and an absent prefix leaves the text alone: an overflowing
        // number's message loses only its bracketed part.
        for (const std::string_view prefix : {std::string_view("] "), std::string_view("parse error at ")})
            if (const std::size_t at = what.find(prefix); at != std::string::npos)
                what.erase(0, at + prefix.size());
        a_why = "not JSON: " + what;
        return nullptr;
    }
    if (!root.is_object()) {
        a_why = "not a JSON object";
        return nullptr;
    }
    return root;
}

}  // namespace korvane
