#include "host/tools/ModuleBuilder.h"

#include <lua.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "base/AtomicFile.h"
#include "host/InitKorvane.h"
#include "host/ModuleSymbols.h"

namespace korvane {
namespace {

std::vector<std::filesystem::path> LuaFiles(const std::filesystem::path& a_scripts) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(a_scripts, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error))
        if (entry->is_regular_file() && entry->path().extension() == ".lua")
            files.push_back(entry->path());
    std::sort(files.begin(), files.end());
    return files;
}

// Compiled, not run: a syntax error stops the join with the file's name and line, as the host would
// only report it once the module no longer matches the files.
void Compile(const ScriptSource& a_source) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> L(luaL_newstate(), &lua_close);
    if (!L)
        throw ModuleBuildError("no memory to compile " + a_source.path);
    const std::string chunk = "@" + a_source.path;
    if (luaL_loadbufferx(L.get(), a_source.text.data(), a_source.text.size(), chunk.c_str(), "t") != LUA_OK) {
        const char* message = lua_tostring(L.get(), -1);
        throw ModuleBuildError(message ? message : a_source.path + ": does not compile");
    }
}

}  // namespace

std::vector<ScriptSource> CollectScripts(const std::filesystem::path& a_scripts) {
    if (!std::filesystem::is_directory(a_scripts))
        throw ModuleBuildError(a_scripts.string() + ": no such folder");
    const std::vector<std::filesystem::path> files = LuaFiles(a_scripts);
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
        sources.push_back({module, "Scripts/" + relative, text.str()});
        Compile(sources.back());
    }
    return sources;
}

std::optional<std::filesystem::path> NewerScript(const std::filesystem::path& a_project) {
    const std::filesystem::path scripts = a_project / "Scripts";
    if (!std::filesystem::is_directory(scripts))
        return std::nullopt;
    const std::vector<std::filesystem::path> files = LuaFiles(scripts);
    if (files.empty())
        return std::nullopt;
    std::error_code error;
    auto newest = std::filesystem::last_write_time(a_project / InitKorvane::DLLPath, error);
    if (error)
        return files.front();
    std::optional<std::filesystem::path> newer;
    for (const auto& file : files)
        if (const auto time = std::filesystem::last_write_time(file, error); !error && time > newest) {
            newest = time;
            newer = file;
        }
    return newer;
}

std::filesystem::path BuildModule(const std::filesystem::path& a_project) {
    const std::vector<ScriptSource> sources = CollectScripts(a_project / "Scripts");
    const std::filesystem::path module = a_project / InitKorvane::DLLPath;
    const std::filesystem::path symbols = a_project / InitKorvane::PdbPath;
    std::filesystem::create_directories(module.parent_path());
    if (!WriteFileAtomic(module, AsBytes(JoinModule(sources))))
        throw ModuleBuildError(module.string() + ": cannot be written");
    if (!WriteFileAtomic(symbols, AsBytes(WriteModuleSymbols(sources))))
        throw ModuleBuildError(symbols.string() + ": cannot be written");
    return module;
}

}  // namespace korvane
