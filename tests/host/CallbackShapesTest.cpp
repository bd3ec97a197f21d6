#include <gtest/gtest.h>

#include <string>

#include "core/EventSystem.h"
#include "host/LoadKiptar.h"
#include "script/ScriptDomain.h"

namespace korvane {
namespace {

// Host callbacks that travel inside an event reach a script as functions, and their results come
// back: only the registered shapes can cross that way, since the event holds them type-erased.
TEST(CallbackShapes, HostCallbacksWithResultsReachAScriptAndAnswerIt) {
    ScriptDomain domain;
    LoadKiptar::InitializeKiptar(domain);
    EventSystem::Get()->DefineEvent(300, "Ask");
    domain.Run(R"lua(
        EventSystem.Get():RegisterEventHandler(300, function(event)
          answers = { event.varParam1("yes"), event.varParam1("no"), event.varParam2(), event.varParam3(4, 9) }
        end)
    )lua",
               "case");
    int asked = 0;
    EventSystem::Get()->SendEventImmediate(
        300, Callback<bool(const std::string&)>([&asked](const std::string& a_text) {
            ++asked;
            return a_text == "yes";
        }),
        Callback<float()>([] { return 2.5f; }),
        Callback<int(ScriptValue, ScriptValue)>(
            [](ScriptValue a_left, ScriptValue a_right) { return a_left.IsNil() || a_right.IsNil() ? 0 : -1; }));
    domain.Run(R"lua(
        assert(answers[1] == true and answers[2] == false, "the predicate's answers")
        assert(answers[3] == 2.5, "a result without arguments")
        assert(answers[4] == -1, "a comparison's result")
    )lua",
               "case");
    EXPECT_EQ(asked, 2);
    EventSystem::Destroy();
}

}  // namespace
}  // namespace korvane
