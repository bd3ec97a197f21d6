#pragma once

#include <memory>

namespace korvane {

class ScriptDomain;

/// How a script function becomes one of the host's named callback types. Predicates, engine event
/// callbacks with an argument and thread starts all take a script function as the callback of that
/// shape; the one rule registered here is that a callback without arguments runs as a routine, so
/// that it may wait.
class RegisterDelegateConvertorHelper final {
public:
    static inline std::unique_ptr<RegisterDelegateConvertorHelper> Instance;
    static void HelperRegister(ScriptDomain& a_domain);
    void Register(ScriptDomain& a_domain);
};

}  // namespace korvane
