/*
 * Tests TimerManager on a clock that the fixture moves by hand, so time passes only when a test
 * adds to it. Tick compares the clock with its last reading, hands the elapsed time to the timers
 * and removes finished ones on a later pass. Callbacks run inside Tick and may create or destroy
 * timers, or the manager itself, which is why several tests check the order of events within a
 * single tick. Fired callbacks are collected as pairs of tag and running count.
 */
#include "core/TimerManager.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane {
namespace {

// A manager on a clock that the test steps by hand.
class TimerManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The source is set before the new manager is made, so that it starts on this clock;
        // dropping the earlier manager makes ids begin at 1 again.
        TimerManager::SetRealTimeSource([this] { return now; });
        TimerManager::Destroy();
        timers = TimerManager::Get();
    }
    void TearDown() override {
        TimerManager::Destroy();
        // The source captures this, so it must not stay installed once the fixture is destroyed.
        TimerManager::SetRealTimeSource(nullptr);
    }
    void Step(double a_seconds) {
        now += a_seconds;
        // Goes through Get instead of the stored pointer, since a callback may have destroyed the
        // manager that timers points to.
        TimerManager::Get()->Tick(0);
    }
    GameTimer::ArriveCallBack Record(int a_tag) {
        return [this, a_tag](int a_count) { fired.emplace_back(a_tag, a_count); };
    }

    double now = 100;
    TimerManager* timers = nullptr;
    std::vector<std::pair<int, int>> fired;
};

TEST_F(TimerManagerTest, RejectsDelaysThatAreNotPositiveAndNumbersFromOne) {
    EXPECT_EQ(timers->CreateTimer(0, 1, nullptr), -1);
    EXPECT_EQ(timers->CreateTimer(-1, 1, nullptr), -1);
    // NaN compares false with everything, so a check for a delay of zero or less would let it
    // pass; the test has to be for a positive one.
    EXPECT_EQ(timers->CreateTimer(std::numeric_limits<float>::quiet_NaN(), 1, nullptr), -1);
    // The three refused calls used up no id.
    EXPECT_EQ(timers->CreateTimer(1, 1, nullptr), 1);
    EXPECT_EQ(timers->CreateTimer(1, 1, nullptr), 2);
}

TEST_F(TimerManagerTest, ACountedTimerFiresItsCountThenIsRemoved) {
    const int id = timers->CreateTimer(1, 3, Record(1));
    for (int i = 0; i < 3; ++i)
        Step(1);
    EXPECT_EQ(fired, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}}));
    EXPECT_FALSE(timers->IsTimerValid(id));
    // Firing for the last time ends the timer at once, but it leaves the list only in the next
    // tick.
    EXPECT_NE(timers->GetTimerFromId(id), nullptr) << "found until the next tick removes it";
    Step(1);
    EXPECT_EQ(timers->GetTimerFromId(id), nullptr);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(TimerManagerTest, ACountBelowOneNeverEnds) {
    for (const int count : {0, -5}) {
        fired.clear();
        const int id = timers->CreateTimer(0.5f, count, Record(count));
        for (int i = 0; i < 10; ++i)
            Step(0.5);
        EXPECT_EQ(fired.size(), 10u) << count;
        EXPECT_TRUE(timers->IsTimerValid(id));
        // Both rounds share one manager, so the endless timer of the first round has to go or it
        // would add to the count of the second.
        timers->DestroyTimer(id);
    }
}

TEST_F(TimerManagerTest, ALongFrameFiresOnceAndThePeriodStartsAgainInFull) {
    timers->CreateTimer(1, 0, Record(1));
    // Three periods pass in a single step, yet the callback runs once and the extra two seconds
    // are dropped: the next firing needs 0.75 + 0.25, a full second.
    Step(3);
    EXPECT_EQ(fired.size(), 1u);
    Step(0.75);
    EXPECT_EQ(fired.size(), 1u);
    Step(0.25);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(TimerManagerTest, AddTimerTimeReplacesTheTimeLeftButNotThePeriod) {
    const int id = timers->CreateTimer(1, 0, Record(1));
    // The time left becomes 5, not 1 + 5: it fires after 4.5 + 0.5 seconds, and then again after
    // the usual 1.
    timers->AddTimerTime(id, 5);
    Step(4.5);
    EXPECT_TRUE(fired.empty());
    Step(0.5);
    EXPECT_EQ(fired.size(), 1u);
    Step(1);
    EXPECT_EQ(fired.size(), 2u);
    timers->AddTimerTime(999, 5);  // unknown: ignored
}

TEST_F(TimerManagerTest, ATimerDestroyedInItsOwnCallbackNeverFiresAgain) {
    // Declared ahead of the lambda, which captures it by reference and reads the id that
    // CreateTimer has assigned by the time it runs.
    int id = 0;
    bool validInside = true;
    id = timers->CreateTimer(1, 0, [&](int) {
        timers->DestroyTimer(id);
        validInside = timers->IsTimerValid(id);
        fired.emplace_back(id, 0);
    });
    Step(1);
    Step(1);
    Step(1);
    EXPECT_FALSE(validInside);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerManagerTest, RemovingAFinishedTimerDoesNotDelayTheNextOne) {
    timers->CreateTimer(1, 1, Record(1));
    timers->CreateTimer(1, 0, Record(2));
    Step(1);
    Step(1);  // removes timer 1 and must still tick timer 2
    // The pair {2, 2} comes from the tick that removed timer 1; skipping an entry after the
    // removal would lose it.
    EXPECT_EQ(fired, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {2, 2}}));
}

TEST_F(TimerManagerTest, ATimerMadeInACallbackRunsInTheSameTick) {
    // The new timer joins the list while Tick is walking it and is still reached; its 0.5 s delay
    // is covered by the full second that elapsed.
    timers->CreateTimer(1, 1, [&](int) { timers->CreateTimer(0.5f, 1, Record(9)); });
    Step(1);
    EXPECT_EQ(fired, (std::vector<std::pair<int, int>>{{9, 1}})) << "it saw the same elapsed second";
}

TEST_F(TimerManagerTest, DestroyingTheManagerFromACallbackStopsTheTickSafely) {
    timers->CreateTimer(1, 0, [](int) { TimerManager::Destroy(); });
    timers->CreateTimer(1, 0, Record(2));
    // The shared_ptr keeps the second timer readable after its manager is gone.
    const std::shared_ptr<GameTimer> kept = timers->GetTimerFromId(2);
    Step(1);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(kept->GetStatus(), ETimerStatus::Distroy);
    // The pointer in timers is stale after the callback, so a new manager is fetched through Get.
    EXPECT_EQ(TimerManager::Get()->CreateTimer(1, 1, nullptr), 1) << "a fresh manager starts its ids again";
}

TEST_F(TimerManagerTest, AKeptTimerIsNotRecycledForAnotherCaller) {
    const int first = timers->CreateTimer(1, 1, Record(1));
    const std::shared_ptr<GameTimer> kept = timers->GetTimerFromId(first);
    Step(1);
    // The first step fires the timer and the second removes it, so only now could its object be
    // reused for the next CreateTimer.
    Step(1);
    const int second = timers->CreateTimer(1, 0, Record(2));
    EXPECT_NE(timers->GetTimerFromId(second), kept);
    kept->DistroyTimer();  // a script calling this on its stale timer must not stop the new one
    EXPECT_TRUE(timers->IsTimerValid(second));
    EXPECT_EQ(kept->GetId(), first);
}

TEST_F(TimerManagerTest, TimersRunOnTheRealClockWhateverTheFrameTimeSays) {
    timers->CreateTimer(1, 0, Record(1));
    TimerManager::Get()->Tick(5);  // the argument is not used
    EXPECT_TRUE(fired.empty());
    now += 1;
    TimerManager::Get()->Tick(0);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerManagerTest, ChangingTheClockUnderARunningManagerCountsNoTime) {
    timers->CreateTimer(1, 0, Record(1));
    double engineClock = 0;  // far behind the clock the manager started on
    TimerManager::SetRealTimeSource([&engineClock] { return engineClock; });
    // The first tick after the change only takes 0 as its new reference; the second one measures 1
    // - 0.
    timers->Tick(0);
    engineClock += 1;
    timers->Tick(0);
    EXPECT_EQ(fired.size(), 1u) << "one second on the new clock, not a jump of minus a hundred";
}

}  // namespace
}  // namespace korvane
