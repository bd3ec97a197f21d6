/*
 * Checks what LoadKiptar::InitializeKiptar leaves in a fresh ScriptDomain and at what point it
 * runs the step registered under kGeneratedBindings. One case registers a probe that inspects the
 * domain from inside that step and then binds for real; the other registers an empty callback. The
 * registration is shared beyond a single domain, so both cases hold a RestoreBindings that puts
 * BindAll back on exit, even when an assertion ends the case early.
 */
#include <gtest/gtest.h>

#include "host/LoadKiptar.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"

namespace korvane {
namespace {

bool HasGlobal(ScriptDomain& a_domain, const char* a_name) {
    lua_State* L = a_domain.State();
    // lua_getglobal pushes a value even when it is nil, so the pop is due in both outcomes to
    // leave the stack balanced.
    const bool found = lua_getglobal(L, a_name) != LUA_TNIL;
    lua_pop(L, 1);
    return found;
}

/// Puts the host's own call bindings back, whatever a case registered.
struct RestoreBindings {
    ~RestoreBindings() {
        LoadKiptar::RegisterBindings(LoadKiptar::kGeneratedBindings, Callback<void(ScriptDomain&)>(&BindAll));
    }
};

TEST(LoadKiptar, TheCallBindingsComeLastWithEverythingTheyRelyOnInPlace) {
    RestoreBindings restore;
    bool ran = false;
    LoadKiptar::RegisterBindings(LoadKiptar::kGeneratedBindings,
                                 Callback<void(ScriptDomain&)>([&ran](ScriptDomain& a_domain) {
                                     ran = true;
                                     EXPECT_TRUE(HasGlobal(a_domain, "ScriptComponent")) << "the component base";
                                     EXPECT_TRUE(HasGlobal(a_domain, "Json"));
                                     EXPECT_TRUE(HasGlobal(a_domain, "Vector3")) << "the value binders";
                                     EXPECT_TRUE(a_domain.Registry().redirections.count("Debug.Log"));
                                     EXPECT_FALSE(HasGlobal(a_domain, "LFloat")) << "no call binding before this step";
                                     // The probe took the place of BindAll, so it has to call it
                                     // for LFloat to exist afterwards.
                                     BindAll(a_domain);
                                 }));
    ScriptDomain domain;
    LoadKiptar::InitializeKiptar(domain);
    // The expectations in the probe count for nothing if it never ran.
    ASSERT_TRUE(ran);
    EXPECT_TRUE(HasGlobal(domain, "LFloat"));
}

TEST(LoadKiptar, WithoutCallBindingsTheRegistrationsStillRunAndNothingMoreHappens) {
    RestoreBindings restore;
    LoadKiptar::RegisterBindings(LoadKiptar::kGeneratedBindings, nullptr);
    EXPECT_FALSE(LoadKiptar::FindBindings(LoadKiptar::kGeneratedBindings));
    ScriptDomain domain;
    LoadKiptar::InitializeKiptar(domain);
    EXPECT_TRUE(HasGlobal(domain, "Json"));
    EXPECT_FALSE(HasGlobal(domain, "LFloat"));
    EXPECT_FALSE(HasGlobal(domain, "HttpManager"));
}

}  // namespace
}  // namespace korvane
