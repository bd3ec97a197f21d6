#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>

#include "core/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerEventData.h"
#include "host/LoadKiptar.h"
#include "script/ScriptClass.h"
#include "script/ScriptDomain.h"

namespace korvane {
namespace {

// A world and a domain with the host's registrations, as at start-up.
class CallbackShapes : public ::testing::Test {
protected:
    CallbackShapes() { LoadKiptar::InitializeKiptar(domain); }
    ~CallbackShapes() override { EventSystem::Destroy(); }

    World world;
    ScriptDomain domain;
};

// Host callbacks that travel inside an event reach a script as functions, and their results come
// back: only the registered shapes can cross that way, since the event holds them type-erased.
TEST_F(CallbackShapes, HostCallbacksWithResultsReachAScriptAndAnswerIt) {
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
}

// The other way: host callbacks without a result whose arguments are a pointer event or a script's
// own predicate, called by a script with values it made.
TEST_F(CallbackShapes, AScriptCallsHostCallbacksWithPointerEventsAndPredicates) {
    EventSystem::Get()->DefineEvent(301, "Tell");
    domain.Run(R"lua(
        EventSystem.Get():RegisterEventHandler(301, function(event)
          local pointer = PointerEventData()
          pointer.pointerId = 3
          pointer.position = Vector2(4, 5)
          event.varParam1(GameObject.Create("pressed"), pointer)
          event.varParam2(function(value) return value == nil end)
        end)
    )lua",
               "case");
    std::string pressed;
    int pointerId = -1;
    float x = 0;
    std::optional<bool> answer;
    EventSystem::Get()->SendEventImmediate(
        301,
        Callback<void(GameObject*, const PointerEventData&)>(
            [&](GameObject* a_object, const PointerEventData& a_pointer) {
                pressed = a_object ? a_object->GetName() : "";
                pointerId = a_pointer.pointerId;
                x = a_pointer.position.x;
            }),
        Callback<void(Callback<bool(ScriptValue)>)>(
            [&](Callback<bool(ScriptValue)> a_predicate) { answer = a_predicate(ScriptValue()); }));
    EXPECT_EQ(pressed, "pressed");
    EXPECT_EQ(pointerId, 3);
    EXPECT_EQ(x, 4.0f);
    EXPECT_EQ(answer, std::optional<bool>(true));
}

RoutineTask Forever() {
    for (;;)
        co_yield Wait::NextFrame();
}

// Host callbacks that answer with a routine the host started, or with a script class's table, as a
// Lua function names a type.
TEST_F(CallbackShapes, HostCallbacksAnswerAScriptWithARoutineOrAClass) {
    EventSystem::Get()->DefineEvent(302, "Hand");
    domain.Run(R"lua(
        Runner = ScriptComponent.Class("Runner", {})
        runner = GameObject.Create("runner"):AddComponent(Runner)
        EventSystem.Get():RegisterEventHandler(302, function(event)
          started = event.varParam1()
          named, unknown = event.varParam2("Runner"), event.varParam2(7)
        end)
    )lua",
               "case");
    lua_State* L = domain.State();
    auto* runner = GameObject::Find("runner")->GetComponent<Component>();
    ASSERT_NE(runner, nullptr);
    EventSystem::Get()->SendEventImmediate(302,
                                           Callback<Routine*()>([&] { return runner->StartRoutine(Forever()).Get(); }),
                                           Callback<ScriptValue(std::any)>([L](std::any a_name) {
                                               const auto* name = std::any_cast<std::string>(&a_name);
                                               const auto type = name ? ScriptClasses::Of(L).Find(*name) : nullptr;
                                               return type ? type->GetTable() : ScriptValue();
                                           }));
    domain.Run(R"lua(
        assert(started ~= nil and started.isRunning, "the routine the host started")
        assert(named == Runner, "the class table itself")
        assert(unknown == nil, "no class")
    )lua",
               "case");
}

}  // namespace
}  // namespace korvane
