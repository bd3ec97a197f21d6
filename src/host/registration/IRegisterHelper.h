#pragma once

#include <memory>

namespace korvane {

class ScriptDomain;

/// One group of the registrations that tell a fresh script domain how scripts cross into the host.
class IRegisterHelper {
public:
    virtual ~IRegisterHelper() = default;
    virtual void Register(ScriptDomain& a_domain) = 0;
};

/// The one lazily made instance of a registration group, and its entry point.
template <class T>
class RegisterHelperInstance {
public:
    static inline std::unique_ptr<T> Instance;

    /// Makes the instance when there is none, then registers into `a_domain`.
    static void HelperRegister(ScriptDomain& a_domain) {
        if (!Instance)
            Instance = std::make_unique<T>();
        Instance->Register(a_domain);
    }
};

}  // namespace korvane
