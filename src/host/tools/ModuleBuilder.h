#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "script/ScriptModule.h"

namespace korvane {

/// A module that cannot be made; the text names the file.
class ModuleBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The Lua files under `a_scripts`, in path order, each named for `require` by its path with '.'
/// between folders ("Battle/Actor.lua" is "Battle.Actor") and for errors by its path in the project
/// ("Scripts/Battle/Actor.lua"). Each is compiled: one that does not compile throws with its name and line.
std::vector<ScriptSource> CollectScripts(const std::filesystem::path& a_scripts);

/// The newest file of the project's `Scripts/` when it is newer than its module (the first one, when
/// there is no module yet); nothing when the module is up to date or there is no `Scripts/`.
std::optional<std::filesystem::path> NewerScript(const std::filesystem::path& a_project);

/// Joins a project's `Scripts/` into the module at the root's module path, and writes its symbol
/// file beside it. Returns the module's path.
std::filesystem::path BuildModule(const std::filesystem::path& a_project);

}  // namespace korvane
