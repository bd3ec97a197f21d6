#include "host/registration/RegisterDelegateConvertorHelper.h"

#include "script/ScriptDomain.h"
#include "script/ScriptRoutine.h"

namespace korvane {

void RegisterDelegateConvertorHelper::HelperRegister(ScriptDomain& a_domain) {
    if (!Instance)
        Instance = std::make_unique<RegisterDelegateConvertorHelper>();
    Instance->Register(a_domain);
}

void RegisterDelegateConvertorHelper::Register(ScriptDomain& a_domain) {
    a_domain.Registry().core->runWithoutArguments = &RunAsRoutine;
}

}  // namespace korvane
