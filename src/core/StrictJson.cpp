/*
 * Parses JSON while a parser callback watches the keys of each open object, then throws if one
 * object repeated a key.
 */
#include "core/StrictJson.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Asset.h"

namespace korvane {

nlohmann::json ParseJsonStrict(const std::string& a_path, std::string_view a_text) {
    using Json = nlohmann::json;
    // A stack with one key list per open object, so {"a":1,"b":{"a":2}} passes while {"a":1,"a":2}
    // is refused.
    std::vector<std::vector<std::string>> keys;
    std::string repeated;
    const Json::parser_callback_t check = [&keys, &repeated](int, Json::parse_event_t a_event, Json& a_parsed) {
        switch (a_event) {
            case Json::parse_event_t::object_start:
                keys.emplace_back();
                break;
            case Json::parse_event_t::object_end:
                keys.pop_back();
                break;
            case Json::parse_event_t::key: {
                std::vector<std::string>& seen = keys.back();
                const std::string key = a_parsed.get<std::string>();
                if (repeated.empty() && std::find(seen.begin(), seen.end(), key) != seen.end())
                    repeated = key;
                seen.push_back(key);
                break;
            }
            default:
                break;
        }
        return true;
    };
    // With exceptions off, a syntax error gives a discarded value; a repeat seen before the error
    // still throws below.
    Json root = Json::parse(a_text, check, false);
    if (!repeated.empty())
        throw AssetError(a_path + ": the key \"" + repeated + "\" appears twice in one object");
    return root;
}

}  // namespace korvane
