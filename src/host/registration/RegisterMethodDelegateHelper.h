#pragma once

#include "host/registration/IRegisterHelper.h"

namespace korvane {

/// The shapes of callbacks without a result that the host holds type-erased and scripts may take
/// or give: any value, up to four of them, a list of values, numbers, texts, bools, bytes, scene
/// objects, components, pointer events, a predicate over script objects, engine events, widgets and
/// screen objects, asset requests, fixed-point vectors and quadtrees.
class RegisterMethodDelegateHelper final : public IRegisterHelper,
                                           public RegisterHelperInstance<RegisterMethodDelegateHelper> {
public:
    void Register(ScriptDomain& a_domain) override;
};

}  // namespace korvane
