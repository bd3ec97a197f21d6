#pragma once

#include <string>
#include <vector>

#include "script/ScriptModule.h"

namespace korvane {

/// The module's symbol file: for each of its files, the source it was made from, relative to the
/// project. The module itself names its files by module only ("Battle/Actor.lua"), so that nothing of
/// the developer's tree ships; with the symbols loaded, errors and tracebacks name the sources.
///
///     {"files": {"Battle.Actor": "Scripts/Battle/Actor.lua", ...}}
std::string WriteModuleSymbols(const std::vector<ScriptSource>& a_sources);
/// The joined module with its files named as the symbols say; throws `std::runtime_error` for
/// symbols that cannot be read.
std::string ApplyModuleSymbols(const std::string& a_module, const std::string& a_symbols);

}  // namespace korvane
