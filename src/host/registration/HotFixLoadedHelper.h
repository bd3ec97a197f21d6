#pragma once

namespace korvane {

class ScriptDomain;

/// The hook the root calls once the module's entry has run; there is nothing more to set up then.
class HotFixLoadedHelper final {
public:
    static void Init(ScriptDomain&) {}
};

}  // namespace korvane
