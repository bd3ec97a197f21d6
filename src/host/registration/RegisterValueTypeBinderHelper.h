#pragma once

#include "host/registration/IRegisterHelper.h"

namespace korvane {

/// The engine's value types that scripts compute with natively, copied whenever they cross: the 3D
/// vector, the quaternion and the 2D vector.
class RegisterValueTypeBinderHelper final : public IRegisterHelper,
                                            public RegisterHelperInstance<RegisterValueTypeBinderHelper> {
public:
    void Register(ScriptDomain& a_domain) override;
};

}  // namespace korvane
