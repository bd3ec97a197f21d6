#pragma once

#include "host/registration/IRegisterHelper.h"

namespace korvane {

/// Host members replaced by script-aware versions before they are bound: the log calls, which
/// append the calling script's stack. (Adding, getting, messaging, invoking and cloning components
/// are bound script-aware in the first place, so script components take part in them.)
class RegisterCLRMethodRedirectionHelper final : public IRegisterHelper,
                                                 public RegisterHelperInstance<RegisterCLRMethodRedirectionHelper> {
public:
    void Register(ScriptDomain& a_domain) override;
};

}  // namespace korvane
