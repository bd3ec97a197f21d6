#pragma once

#include "host/registration/IRegisterHelper.h"

namespace korvane {

/// The shapes of callbacks with a result: predicates over texts, values, engine objects, routines,
/// script components and script objects, a value's text, a routine the script has started, a class
/// table, and the comparisons (two values to an int) that sort lists of mail, players and script
/// objects.
class RegisterFunctionDelegateHelper final : public IRegisterHelper,
                                             public RegisterHelperInstance<RegisterFunctionDelegateHelper> {
public:
    void Register(ScriptDomain& a_domain) override;
};

}  // namespace korvane
