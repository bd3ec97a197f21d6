#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

/// One Lua source file of the script module.
struct ScriptSource {
    /// What `require` calls it: "Battle.Actor" for Battle/Actor.lua.
    std::string module;
    /// The file as errors and tracebacks name it.
    std::string path;
    std::string text;

    friend bool operator==(const ScriptSource&, const ScriptSource&) = default;
};

/// The joined module: the module's source files in one text, each loaded as its own chunk so that a
/// traceback names the original file and line, and each available to `require` by its module name.
///
///     -- korvane module 1
///     -- file <module> <length in bytes> <path>
///     <the file's text, exactly that many bytes>
///     -- file ...
///
/// A newline follows each file's text. Files are required in the order listed, after all of them
/// are registered, so a file may require one listed after it.
std::string JoinModule(const std::vector<ScriptSource>& a_sources);
bool IsJoinedModule(std::string_view a_text);
/// Throws std::runtime_error, naming what is wrong, for a malformed module.
std::vector<ScriptSource> SplitModule(std::string_view a_text);

}  // namespace korvane
