/*
 * Checks the event manager: defining events, registering handlers, and sending at once, on the
 * next tick or after a delay. The fixture starts each test with a new manager, three events and
 * one recording handler on all of them, so the tests can compare what arrived and in which order.
 * Queued sends are delivered by Tick, and an event id can be queued once at a time. Several tests
 * change or destroy the manager from inside a handler, where the order of steps matters most.
 */
#include "core/EventSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/ErrorLog.h"

namespace korvane {
namespace {

// A fresh manager with events 1 "one", 2 "two" and 3 "three", and a record of what arrived.
class EventSystemTest : public testing::Test {
protected:
    // Holds copies of the event's fields, because the manager uses event objects again after
    // delivery and a pointer to one could later show another event.
    struct Delivery {
        int id;
        Event::EParamType type;
        int intParam;
        std::string stringParam;
        std::any var1;
    };

    void SetUp() override {
        // The manager is a process-wide instance, so one left by an earlier test must go before
        // Get can give an empty one.
        EventSystem::Destroy();
        events = EventSystem::Get();
        events->DefineEvent(1, "one");
        events->DefineEvent(2, "two");
        events->DefineEvent(3, "three");
        for (int id = 1; id <= 3; ++id)
            events->RegisterEventHandler(id, record);
    }
    void TearDown() override { EventSystem::Destroy(); }

    // Asks for the manager anew each time and does not use the events pointer, which no longer
    // points to a live object once the manager has been destroyed.
    void Tick() { EventSystem::Get()->Tick(0.016f); }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Delivery& d : delivered)
            ids.push_back(d.id);
        return ids;
    }

    EventSystem* events = nullptr;
    std::vector<Delivery> delivered;
    // Kept as a named Handler so that a test can unregister this very one later. It captures the
    // fixture, which is sound because TearDown destroys the manager before the fixture goes.
    EventSystem::Handler record{[this](Event& a_event) {
        delivered.push_back({a_event.eventDefine->GetID(), a_event.eParamType, a_event.intParam, a_event.stringParam,
                             a_event.varParam1});
    }};
};

TEST_F(EventSystemTest, DefinitionsKeepTheFirstAndRejectIdsOutOfRange) {
    EXPECT_EQ(events->GetCurrentMaxEventID(), 3);
    events->DefineEvent(0, "zero");
    // Ids run from 0 to 1499. The calls on both sides of that range are ignored without an error,
    // and a second definition of id 1 does not replace "one".
    events->DefineEvent(1499, "last");
    events->DefineEvent(1500, "past");
    events->DefineEvent(-1, "negative");
    events->DefineEvent(1, "again");
    EXPECT_EQ(events->GetEventName(0), "zero");
    EXPECT_EQ(events->GetEventName(1499), "last");
    EXPECT_EQ(events->GetEventName(1), "one");
    EXPECT_EQ(events->GetEventName(1500), "");
    EXPECT_EQ(events->GetEventName(77), "");
    EXPECT_EQ(events->GetCurrentMaxEventID(), 1499);
    events->DefineEvent(1000, "later");
    EXPECT_EQ(events->GetCurrentMaxEventID(), 1499) << "never goes down";

    // A name defined again moves to the new id; the old id stays reachable by id.
    events->DefineEvent(10, "one");
    events->RegisterEventHandler(10, record);
    events->SendEvent("one", 5);
    events->SendEvent(1, 6);
    Tick();
    // The send by name follows the new definition to 10, while the send by number still reaches 1.
    // They arrive in the order they were sent.
    EXPECT_EQ(Ids(), (std::vector<int>{10, 1}));
}

TEST(EventSystem, CurrentMaxEventIdIsMinusOneBeforeAnyDefinition) {
    // Written without the fixture, whose setup already defines three events and would make the
    // highest id 3.
    EventSystem::Destroy();
    EXPECT_EQ(EventSystem::Get()->GetCurrentMaxEventID(), -1);
    EventSystem::Destroy();
}

TEST_F(EventSystemTest, QueuedSendsWaitForTheTickAndCarryTheirPayload) {
    events->SendEvent(1, 42);
    events->SendEvent(2, "text");
    events->SendEvent("three", std::any(2.5));
    EXPECT_TRUE(delivered.empty());
    Tick();
    ASSERT_EQ(delivered.size(), 3u);
    // The type tells which field carries the payload. A send without one is marked Invalid, and
    // its fields are back at their defaults.
    EXPECT_EQ(delivered[0].type, Event::EParamType::Int);
    EXPECT_EQ(delivered[0].intParam, 42);
    EXPECT_EQ(delivered[1].type, Event::EParamType::String);
    EXPECT_EQ(delivered[1].stringParam, "text");
    EXPECT_EQ(delivered[2].type, Event::EParamType::Var);
    EXPECT_EQ(std::any_cast<double>(delivered[2].var1), 2.5);

    events->SendEvent("one");
    Tick();
    EXPECT_EQ(delivered.back().type, Event::EParamType::Invalid);
    EXPECT_EQ(delivered.back().intParam, 0) << "a reused event starts clean";
    EXPECT_EQ(delivered.back().stringParam, "");
}

TEST_F(EventSystemTest, ASecondQueuedSendIsDroppedWhetherByIdOrByName) {
    events->SendEvent(1, 1);
    // Of the five queued sends two survive: 1 for event 1 and 4 for event 2. Id and name count as
    // the same event, and the first payload wins. The immediate send bypasses the queue, which
    // makes three deliveries in all.
    events->SendEvent(1, 2);
    events->SendEvent("one", 3);
    events->SendEvent("two", 4);
    events->SendEvent(2, 5);
    events->SendEventImmediate(1, std::any(9));
    ASSERT_EQ(delivered.size(), 1u) << "an immediate send is no duplicate";
    Tick();
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[1].intParam, 1) << "the first sender's payload";
    EXPECT_EQ(delivered[2].intParam, 4);
}

TEST_F(EventSystemTest, ADelayedSendArrivesOnTheTickAfterItsDelayAndBlocksItsId) {
    // The delay of 2 counts ticks, not seconds: the first two ticks use it up and the third
    // delivers.
    events->SendEventDelay(1, 2, std::any(7));
    Tick();
    events->SendEvent(1, 8);  // dropped: the delayed one is still queued
    Tick();
    EXPECT_TRUE(delivered.empty());
    Tick();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(delivered[0].var1), 7);
    Tick();
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(EventSystemTest, HandlersChangedDuringDeliveryCountFromTheNextEvent) {
    int selfCalls = 0, lateCalls = 0;
    EventSystem::Handler late([&](Event&) { ++lateCalls; });
    // Declared before it is assigned, because the lambda has to refer to this same handler to
    // unregister it.
    EventSystem::Handler self;
    self = EventSystem::Handler([&](Event&) {
        ++selfCalls;
        events->UnRegisterEventHandler(1, self);
        events->RegisterEventHandler(1, late);
    });
    events->RegisterEventHandler(1, self);
    // Registering the same handler again for an id adds nothing, so the first event calls it once
    // and not twice.
    events->RegisterEventHandler(1, self);
    events->SendEvent(1, 0);
    Tick();
    EXPECT_EQ(selfCalls, 1);
    // The handler added during the delivery is not called for the event under way. It comes in
    // with the second event, from which self is already gone.
    EXPECT_EQ(lateCalls, 0);
    events->SendEvent(1, 0);
    Tick();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(EventSystemTest, AThrowingHandlerStopsOnlyTheRestOfItsEvent) {
    ErrorLogCapture log;
    // Taken off and added again so that it stands behind the throwing handler, since handlers run
    // in the order they were registered.
    events->UnRegisterEventHandler(1, record);
    events->RegisterEventHandler(1, [](Event&) { throw std::runtime_error("handler broke"); });
    events->RegisterEventHandler(1, record);
    events->SendEvent(1, 0);
    events->SendEvent(2, 0);
    Tick();
    // The error is logged and ends the delivery of event 1 before record is reached. Event 2,
    // later in the same queue, still arrives.
    EXPECT_EQ(Ids(), std::vector<int>{2});
    EXPECT_EQ(log.Count(ELogLevel::Error, "handler broke"), 1);
}

TEST_F(EventSystemTest, SendsFromHandlersImmediateNowQueuedNextTick) {
    events->RegisterEventHandler(1, [&](Event&) {
        events->SendEventImmediate("two", std::any());
        // Sent while the queue is being worked through, so it waits for the next tick. Otherwise a
        // handler that sends its own event again could keep one tick running forever.
        events->SendEvent(3, 0);
    });
    events->SendEvent(1, 0);
    Tick();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2})) << "the immediate send arrives before the tick goes on";
    events->SendEvent(3, 0);  // a duplicate of the one the handler queued
    Tick();
    // The 3 appears once, since the test's own send found the handler's already queued.
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
}

TEST_F(EventSystemTest, DestroyingTheManagerFromAHandlerDropsTheRestOfTheQueue) {
    events->RegisterEventHandler(1, [](Event&) { EventSystem::Destroy(); });
    events->SendEvent(1, 0);
    events->SendEvent(2, 0);
    // Without this reference the manager could be freed by the Destroy in the handler, and the
    // calls on it below would use a dead object.
    const std::shared_ptr<EventSystem> kept = events->shared_from_this();
    Tick();
    EXPECT_EQ(Ids(), std::vector<int>{1});
    // The old instance, still held, is inert and safe.
    kept->SendEvent(2, 0);
    kept->SendEventImmediate(2, std::any());
    kept->DefineEvent(4, "four");
    kept->Tick(0);
    EXPECT_EQ(Ids(), std::vector<int>{1});
    // Get has made a new manager, and the definition of event 4 given to the old one did not reach
    // it.
    EXPECT_EQ(EventSystem::Get()->GetCurrentMaxEventID(), -1);
}

TEST_F(EventSystemTest, AnEventKeptByAHandlerIsNotRecycledUnderIt) {
    std::shared_ptr<Event> kept;
    // Sharing ownership keeps the event alive after the handler returns. The manager must then
    // take another object for the second send, or the kept 11 would turn into 22.
    events->RegisterEventHandler(1, [&](Event& a_event) { kept = a_event.shared_from_this(); });
    events->SendEvent(1, 11);
    Tick();
    events->SendEvent(2, 22);
    Tick();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->intParam, 11);
    EXPECT_EQ(kept->eventDefine->GetName(), "one");
}

TEST_F(EventSystemTest, NothingQueuedIsDeliveredAfterClear) {
    events->SendEvent(1, 0);
    EventSystem::Destroy();
    // This ticks a newly made manager, which must not have inherited the queue of the destroyed
    // one.
    EventSystem::Get()->Tick(0);
    EXPECT_TRUE(delivered.empty());
}

}  // namespace
}  // namespace korvane
