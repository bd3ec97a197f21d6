#include "host/registration/RegisterValueTypeBinderHelper.h"

#include "host/bindings/Bindings.h"

namespace korvane {

void RegisterValueTypeBinderHelper::Register(ScriptDomain& a_domain) {
    BindValueTypes(a_domain);
}

}  // namespace korvane
