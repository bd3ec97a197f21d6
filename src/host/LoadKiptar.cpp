#include "host/LoadKiptar.h"

#include <map>

#include "host/bindings/Bindings.h"
#include "host/registration/RegisterCLRMethodRedirectionHelper.h"
#include "host/registration/RegisterCrossBindingAdaptorHelper.h"
#include "host/registration/RegisterDelegateConvertorHelper.h"
#include "host/registration/RegisterFunctionDelegateHelper.h"
#include "host/registration/RegisterMethodDelegateHelper.h"
#include "host/registration/RegisterValueTypeBinderHelper.h"
#include "script/ScriptJson.h"

namespace korvane {
namespace {

std::map<std::string, Callback<void(ScriptDomain&)>>& Named() {
    static std::map<std::string, Callback<void(ScriptDomain&)>> named{
        {LoadKiptar::kGeneratedBindings, Callback<void(ScriptDomain&)>(&BindAll)}};
    return named;
}

}  // namespace

void LoadKiptar::InitializeKiptar(ScriptDomain& a_domain) {
    RegisterCrossBindingAdaptorHelper::HelperRegister(a_domain);
    RegisterCLRMethodRedirectionHelper::HelperRegister(a_domain);
    RegisterMethodDelegateHelper::HelperRegister(a_domain);
    RegisterFunctionDelegateHelper::HelperRegister(a_domain);
    RegisterDelegateConvertorHelper::HelperRegister(a_domain);
    ScriptJson::Bind(a_domain);
    RegisterValueTypeBinderHelper::HelperRegister(a_domain);
    // The message runtime and the JSON library need no registrations of their own here: messages
    // are bound with the host's call bindings, and JSON is the helper above.
    if (const auto bindings = FindBindings(kGeneratedBindings))
        bindings(a_domain);
}

void LoadKiptar::RegisterBindings(const std::string& a_name, Callback<void(ScriptDomain&)> a_initialize) {
    if (a_initialize)
        Named()[a_name] = std::move(a_initialize);
    else
        Named().erase(a_name);
}

Callback<void(ScriptDomain&)> LoadKiptar::FindBindings(const std::string& a_name) {
    const auto found = Named().find(a_name);
    return found == Named().end() ? nullptr : found->second;
}

}  // namespace korvane
