#pragma once

#include <string>

#include "base/Callback.h"

namespace korvane {

class ScriptDomain;

/// Tells a fresh script domain how scripts cross into the host, in this order: the base types
/// script classes derive from, the script-aware replacements of host members, the callback shapes
/// without and with a result, the conversions of script functions to host callbacks, JSON, the
/// engine's value types, and last the call bindings of every host type.
class LoadKiptar {
public:
    /// The name under which the host's call bindings are found.
    static constexpr const char* kGeneratedBindings = "Kiptar.Runtime.Generated.CLRBindings";

    static void InitializeKiptar(ScriptDomain& a_domain);

    /// The call bindings by name: the host registers its own under `kGeneratedBindings`; when none
    /// is registered under that name the last step does nothing.
    static void RegisterBindings(const std::string& a_name, Callback<void(ScriptDomain&)> a_initialize);
    static Callback<void(ScriptDomain&)> FindBindings(const std::string& a_name);
};

}  // namespace korvane
