#pragma once

#include "host/registration/IRegisterHelper.h"

namespace korvane {

/// The host base types that script classes may derive from: the component base (a Lua class gets
/// every engine callback by name) and the stepwise routine (a Lua coroutine waits for frames,
/// seconds, requests and other routines). A script's error object needs no adaptor: it crosses the
/// host as itself, with its message and traceback.
class RegisterCrossBindingAdaptorHelper final : public IRegisterHelper,
                                                public RegisterHelperInstance<RegisterCrossBindingAdaptorHelper> {
public:
    void Register(ScriptDomain& a_domain) override;
};

}  // namespace korvane
