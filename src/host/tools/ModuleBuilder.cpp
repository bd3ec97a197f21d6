#include "host/tools/ModuleBuilder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/AtomicFile.h"
#include "host/InitKorvane.h"
#include "host/ModuleSymbols.h"

namespace korvane {

std::vector<ScriptSource> CollectScripts(const std::filesystem::path& a_scripts) {
    if (!std::filesystem::is_directory(a_scripts))
        throw ModuleBuildError(a_scripts.string() + ": no such folder");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(a_scripts))
        if (entry.is_regular_file() && entry.path().extension() == ".lua")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    if (files.empty())
        throw ModuleBuildError(a_scripts.string() + ": holds no .lua file");

    std::vector<ScriptSource> sources;
    for (const auto& file : files) {
        std::ifstream stream(file, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        if (!stream)
            throw ModuleBuildError(file.string() + ": cannot be read");
        const std::string relative = std::filesystem::relative(file, a_scripts).generic_string();
        std::string module = relative.substr(0, relative.size() - 4);
        std::replace(module.begin(), module.end(), '/', '.');
        if (module.find(' ') != std::string::npos)
            throw ModuleBuildError(file.string() + ": a script's path may not hold spaces");
        sources.push_back({module, "HotUpdateScripts/" + relative, text.str()});
    }
    return sources;
}

std::filesystem::path BuildModule(const std::filesystem::path& a_project) {
    std::vector<ScriptSource> sources = CollectScripts(a_project / "Scripts");
    const std::filesystem::path module = a_project / InitKorvane::DLLPath;
    const std::filesystem::path symbols = a_project / InitKorvane::PdbPath;
    std::filesystem::create_directories(module.parent_path());
    const std::string joined = JoinModule(sources);
    for (ScriptSource& source : sources)
        source.path = "Scripts/" + source.path.substr(std::string("HotUpdateScripts/").size());
    const std::string written = WriteModuleSymbols(sources);
    if (!WriteFileAtomic(module, AsBytes(joined)))
        throw ModuleBuildError(module.string() + ": cannot be written");
    if (!WriteFileAtomic(symbols, AsBytes(written)))
        throw ModuleBuildError(symbols.string() + ": cannot be written");
    return module;
}

}  // namespace korvane
