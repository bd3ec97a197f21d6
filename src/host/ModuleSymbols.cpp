#include "host/ModuleSymbols.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace korvane {

std::string WriteModuleSymbols(const std::vector<ScriptSource>& a_sources) {
    nlohmann::json files = nlohmann::json::object();
    for (const ScriptSource& source : a_sources)
        files[source.module] = source.path;
    return nlohmann::json{{"files", files}}.dump(2) + "\n";
}

std::string ApplyModuleSymbols(const std::string& a_module, const std::string& a_symbols) {
    const nlohmann::json symbols = nlohmann::json::parse(a_symbols, nullptr, false);
    if (symbols.is_discarded() || !symbols.is_object() || !symbols.contains("files") || !symbols["files"].is_object())
        throw std::runtime_error("the symbol file is not an object with \"files\"");
    std::vector<ScriptSource> sources = SplitModule(a_module);
    for (ScriptSource& source : sources) {
        const auto path = symbols["files"].find(source.module);
        if (path == symbols["files"].end() || !path->is_string())
            throw std::runtime_error("the symbol file does not name " + source.module);
        source.path = path->get<std::string>();
    }
    return JoinModule(sources);
}

}  // namespace korvane
