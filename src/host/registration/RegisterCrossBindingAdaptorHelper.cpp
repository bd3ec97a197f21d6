/*
 * Binds components, then routines, into the domain passed in, keeping no state itself, so one
 * shared instance can serve successive domains.
 */
#include "host/registration/RegisterCrossBindingAdaptorHelper.h"

#include "host/bindings/Bindings.h"
#include "script/ScriptComponentBinding.h"

namespace korvane {

void RegisterCrossBindingAdaptorHelper::Register(ScriptDomain& a_domain) {
    BindScriptComponents(a_domain);
    BindRoutines(a_domain);
}

}  // namespace korvane
