/*
 * Runs short Lua snippets against the full host bindings and checks that misuse comes back as a
 * `ScriptError`, and that callbacks and events kept by a script still work later. Time is driven
 * by hand: `Step` moves a fake clock and then ticks the timer and event managers. Those managers
 * are reached through static `Get` calls, so the fixture has to tear them down after each case, or
 * one case's handlers would reach the next.
 */
#include <gtest/gtest.h>

#include "core/EventSystem.h"
#include "core/TimerManager.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "script/ScriptError.h"

namespace korvane {
namespace {

/// A domain with everything bound, and the managers made afresh for each case.
class ScriptSafety : public testing::Test {
protected:
    void SetUp() override {
        // The source captures the fixture itself, so `TearDown` must clear it before the fixture
        // goes.
        TimerManager::SetRealTimeSource([this] { return m_now; });
        BindAll(m_domain);
        EventSystem::Get()->DefineEvent(100, "Ping");
    }
    void TearDown() override {
        // Both managers go while `m_domain`, a member, is still alive, so Lua callbacks left
        // registered with them do not outlast their domain.
        EventSystem::Destroy();
        TimerManager::Destroy();
        TimerManager::SetRealTimeSource(nullptr);
    }
    /// Runs `a_code`, which must raise an error; returns its message.
    std::string ErrorOf(const std::string& a_code) {
        try {
            m_domain.Run(a_code, "case.lua");
        } catch (const ScriptError& error) {
            return error.what();
        }
        ADD_FAILURE() << "no error from: " << a_code;
        return {};
    }
    void Step(double a_seconds) {
        // The clock moves first, so a timer that falls due within this step is seen by the tick
        // below.
        m_now += a_seconds;
        TimerManager::Get()->Tick(static_cast<float>(a_seconds));
        EventSystem::Get()->Tick(static_cast<float>(a_seconds));
    }

    ScriptDomain m_domain;
    double m_now = 0;
};

TEST_F(ScriptSafety, WrongArgumentsAreErrorsThatNameTheMember) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"TimerManager.Get():CreateTimer('soon', 1, nil)", "CreateTimer"},
        {"EventSystem.Get():DefineEvent()", "DefineEvent"},
        {"EventSystem.Get():NoSuchMember()", "NoSuchMember"},
        {"EventSystem.Get().RegisterEventHandler(nil, 1, print)", "RegisterEventHandler"},
        {"Logger.RegisterModule('net', 'yes', ELogColor.Red)", "RegisterModule"},
        {"BattleStateManager.Get().onUpdate = 5", "onUpdate"},
    };
    for (const auto& [code, member] : cases) {
        const std::string message = ErrorOf(code);
        EXPECT_NE(message.find(member), std::string::npos) << code << " -> " << message;
        EXPECT_NE(message.find("case.lua:1"), std::string::npos) << code << " -> " << message;
    }
}

TEST_F(ScriptSafety, EndlessRecursionThroughACallbackIsAnError) {
    // The handler sends the very event it handles, at once, so each call nests inside the one
    // before until something refuses.
    const std::string message = ErrorOf(R"(
local events = EventSystem.Get()
events:RegisterEventHandler(100, function(event) events:SendEventImmediate(100, event.intParam + 1) end)
events:SendEventImmediate(100, 1)
)");
    EXPECT_FALSE(message.empty());
    // The same domain and event system must still answer after the unwinding; 100 is the id that
    // `SetUp` defined.
    m_domain.Run("assert(EventSystem.Get().CurrentMaxEventID == 100)", "after.lua");
}

TEST_F(ScriptSafety, CallbacksOutliveTheirCoroutineAndKeptEventsStayReadable) {
    m_domain.Run(R"(
fired = 0
local co = coroutine.create(function()
  TimerManager.Get():CreateTimer(0.1, 1, function(id) fired = fired + 1 end)
  coroutine.yield()
end)
coroutine.resume(co)
co = nil
collectgarbage()
EventSystem.Get():RegisterEventHandler(100, function(event) kept = event end)
EventSystem.Get():SendEvent(100, "hello")
)",
                 "case.lua");
    // The clock reads 0.05, 0.15 and 0.25 after these steps: the 0.1 second timer is not due at
    // the first, fires at the second, and must not fire again at the third.
    Step(0.05);
    Step(0.1);
    Step(0.1);
    m_domain.Run(R"(
assert(fired == 1, "fired " .. fired)
local _ = kept.intParam, kept.stringParam
)",
                 "after.lua");
}

}  // namespace
}  // namespace korvane
