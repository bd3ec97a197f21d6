/*
 * Drives the SocketManager singleton through its message handlers, time-outs, reconnections and
 * sockets, and checks what its callbacks see. Most tests hand a message straight to the manager
 * and advance game time with Tick; a few use a real TCP server. Handlers, time-outs and the two
 * wait events append to one log, so a single comparison checks both what happened and in which
 * order. Several tests let a callback change the manager while the manager is calling it.
 */
#include "core/EEventID.h"
#include "core/EventSystem.h"
#include "net/KcpClient.h"
#include "net/Socket.h"
#include "net/SocketManager.h"
#include "servers/TcpFrameServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace korvane {
namespace {

// Shares the log and the singletons' set-up among the tests. The two wait events appear in the log
// as open and close.
class SocketManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* events = EventSystem::Get();
        // The events are defined before handlers are registered for them, and both before a test
        // starts a wait.
        events->DefineEvent(static_cast<int>(EEventID::WaitServerGuiOpen), "WaitServerGuiOpen");
        events->DefineEvent(static_cast<int>(EEventID::WaitServerGuiClose), "WaitServerGuiClose");
        events->RegisterEventHandler(static_cast<int>(EEventID::WaitServerGuiOpen),
                                     [this](Event&) { log.push_back("open"); });
        events->RegisterEventHandler(static_cast<int>(EEventID::WaitServerGuiClose),
                                     [this](Event&) { log.push_back("close"); });
    }
    void TearDown() override {
        // The event handlers capture this fixture, so both singletons are torn down before it goes
        // away and the next test starts with fresh ones.
        SocketManager::Destroy();
        EventSystem::Destroy();
    }

    static SocketManager& Manager() { return *SocketManager::Get(); }

    // Feeds one message to the manager as if it had come from a socket, so handler rules can be
    // tested without a connection.
    void Deliver(int a_nCmd, const std::string& a_body) {
        SocketMessage message;
        message.cmd = a_nCmd;
        message.data.AddData({reinterpret_cast<const std::uint8_t*>(a_body.data()), a_body.size()});
        Manager().HandleMsg(message);
    }

    // Makes a handler that logs its name and the body, cut to the length it was given:
    // Record("reply") with the body "body" logs reply:body.
    SocketManager::OnReceived Record(const std::string& a_name) {
        return [this, a_name](std::string_view a_data, int a_nLength) {
            log.push_back(a_name + ":" + std::string(a_data.substr(0, static_cast<std::size_t>(a_nLength))));
        };
    }
    // Logs the command passed to the time-out callback, which shows that the manager names the
    // wait that expired.
    SocketManager::OnTimeout RecordTimeout() {
        return [this](int a_nCmd) { log.push_back("timeout:" + std::to_string(a_nCmd)); };
    }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(SocketManagerTest, AModalWaitOpensGetsItsReplyAndCloses) {
    Manager().WaitMsg(7, Record("reply"), 5, RecordTimeout());
    EXPECT_EQ(log, (Log{"open"}));
    Deliver(7, "body");
    // The first reply ended the wait, so this second message finds no handler and leaves no trace
    // in the log.
    Deliver(7, "again");
    EXPECT_EQ(log, (Log{"open", "reply:body", "close"}));
    EXPECT_FALSE(Manager().HasMsgHandler(7));
}

TEST_F(SocketManagerTest, AWaitTimesOutWithItsCommandAndCloses) {
    Manager().WaitMsg(7, Record("reply"), 1.0f, RecordTimeout());
    Manager().Tick(0.6f);
    EXPECT_EQ(log, (Log{"open"}));
    // The waited time adds up over ticks: 0.6 is below the limit of 1.0, and 1.2 is past it.
    Manager().Tick(0.6f);
    EXPECT_EQ(log, (Log{"open", "timeout:7", "close"}));
    EXPECT_FALSE(Manager().HasMsgHandler(7));
}

// Zero, a negative number and NaN all mean a wait without a limit. A hundred ticks of 10 s bring
// 1000 s of game time and no time-out.
TEST_F(SocketManagerTest, ATimeOutOfZeroOrNaNNeverFires) {
    Manager().WaitMsg(1, Record("a"), 0, RecordTimeout());
    Manager().WaitMsg(2, Record("b"), -1, RecordTimeout());
    Manager().WaitMsg(3, Record("c"), std::nanf(""), RecordTimeout());
    for (int i = 0; i < 100; ++i)
        Manager().Tick(10);
    EXPECT_EQ(log, (Log{"open", "open", "open"}));
}

TEST_F(SocketManagerTest, RefusesAWaitForACommandThatHasAHandler) {
    Manager().AddServerPushListener(7, Record("push"));
    // The refused wait raises no open event either, so the log holds only the push and the
    // listener stays in place.
    Manager().WaitMsg(7, Record("reply"), 5, RecordTimeout());
    Deliver(7, "x");
    EXPECT_EQ(log, (Log{"push:x"}));
    EXPECT_TRUE(Manager().HasMsgHandler(7));
}

// While the callback runs, the wait for 7 still counts as registered, so the inner wait is turned
// away without an event. It is removed once the callback returns, and a new wait for 7 is then
// accepted.
TEST_F(SocketManagerTest, AWaitInsideItsOwnReplyIsRefusedAndWorksAfterwards) {
    Manager().WaitMsg(
        7,
        [this](std::string_view, int) {
            log.push_back("first");
            Manager().WaitMsg(7, Record("inner"), 5, RecordTimeout());
        },
        5, RecordTimeout());
    Deliver(7, "x");
    EXPECT_FALSE(Manager().HasMsgHandler(7));
    Manager().WaitMsg(7, Record("second"), 5, RecordTimeout());
    Deliver(7, "y");
    EXPECT_EQ(log, (Log{"open", "first", "close", "open", "second:y", "close"}));
}

TEST_F(SocketManagerTest, KeepsTheRegistrationACallbackPutInItsPlace) {
    Manager().WaitMsg(
        7,
        [this](std::string_view, int) {
            // Unregistering first frees the command, so the wait that follows is accepted even
            // inside the callback. The close and the second open are therefore logged before the
            // callback ends.
            Manager().UnRegisterMsgHandler(7);
            Manager().WaitMsg(7, Record("replacement"), 5, RecordTimeout());
        },
        5, RecordTimeout());
    Deliver(7, "x");
    // After the callback the manager must not remove whatever is registered under 7 without
    // looking: by now that is the replacement, not the wait that was answered.
    ASSERT_TRUE(Manager().HasMsgHandler(7));
    Deliver(7, "y");
    EXPECT_EQ(log, (Log{"open", "close", "open", "replacement:y", "close"}));

    log.clear();
    Manager().WaitMsg(8, Record("late"), 1, [this](int) {
        Manager().UnRegisterMsgHandler(8);
        Manager().WaitMsg(8, Record("fresh"), 1, RecordTimeout());
    });
    // The same replacement, made from a time-out callback. The new wait has a limit of 1 s and is
    // not charged for this 2 s tick; it runs out in the next one.
    Manager().Tick(2);
    EXPECT_TRUE(Manager().HasMsgHandler(8));
    Manager().Tick(2);
    EXPECT_EQ(log, (Log{"open", "close", "open", "timeout:8", "close"}));
}

TEST_F(SocketManagerTest, AHandlerRemovedDuringATickDoesNotTimeOutInIt) {
    // Commands are walked in order, so 1's time-out runs before 2 would time out.
    Manager().WaitMsg(1, Record("a"), 1, [this](int) {
        log.push_back("timeout:1");
        Manager().CancelWaitMsg(2);
    });
    Manager().WaitMsg(2, Record("b"), 1, RecordTimeout());
    // Drops the two open entries, so the comparison below covers the tick alone.
    log.clear();
    Manager().Tick(5);
    // The first close comes from cancelling 2 inside the callback, the second from the end of wait
    // 1. No timeout:2 appears, although 5 s is past that limit as well.
    EXPECT_EQ(log, (Log{"timeout:1", "close", "close"}));
}

TEST_F(SocketManagerTest, AReplyInTheFrameOfItsTimeOutWins) {
    standin::TcpFrameServer server;
    Manager().ConnectSocket(1, "127.0.0.1", server.GetPort(), false);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Ticks with no game time let the connection come about without using up any wait.
    while (server.GetAcceptedCount() == 0 && std::chrono::steady_clock::now() < deadline)
        Manager().Tick(0);
    Manager().WaitMsg(9, Record("reply"), 1, RecordTimeout());
    Manager().SendMsg(1, 9, "pong");
    // Wait for the echo to be queued without ticking, then tick once past the time-out.
    while (!Manager().FindSocket(1)->HasQueuedFrames() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    // The 5 s step is past the 1 s limit, but the queued reply is handled before time-outs are
    // checked, so the wait ends with its reply.
    Manager().Tick(5);
    EXPECT_EQ(log, (Log{"open", "reply:pong", "close"}));
}

TEST_F(SocketManagerTest, APushListenerEndsAWaitAndStaysForEveryPush) {
    Manager().WaitMsg(7, Record("reply"), 5, RecordTimeout());
    // The listener takes the place of the wait, which raises the close event at once; the wait's
    // own handler is not called.
    Manager().AddServerPushListener(7, Record("push"));
    Deliver(7, "1");
    Deliver(7, "2");
    Deliver(7, "3");
    // A push listener has no time-out, so 100 s of game time add nothing to the log.
    Manager().Tick(100);
    EXPECT_EQ(log, (Log{"open", "close", "push:1", "push:2", "push:3"}));
}

TEST_F(SocketManagerTest, RemovingAllHandlersClosesEachWait) {
    for (int cmd : {1, 2, 3})
        Manager().WaitMsg(cmd, Record("x"), 5, RecordTimeout());
    Manager().AddServerPushListener(4, Record("push"));
    Manager().RemoveAllMsgHandler();
    // Three waits give three closes; the push listener opened nothing and so closes nothing.
    EXPECT_EQ(log, (Log{"open", "open", "open", "close", "close", "close"}));
    for (int cmd : {1, 2, 3, 4})
        EXPECT_FALSE(Manager().HasMsgHandler(cmd));
}

TEST_F(SocketManagerTest, RemovingAGroupRaisesNoCloseEvent) {
    Manager().WaitMsg(1, Record("x"), 5, RecordTimeout());
    Manager().AddServerPushListener(2, Record("push"));
    // Both registrations were made without naming a group, and removing group 0 takes them both.
    Manager().UnRegisterMsgHandlers(0);
    EXPECT_EQ(log, (Log{"open"}));
    EXPECT_FALSE(Manager().HasMsgHandler(1));
    EXPECT_FALSE(Manager().HasMsgHandler(2));
}

// The address cannot be parsed, so an attempt fails as it starts. The round must still keep its
// pace and report one failure, for the TCP and the KCP kind of socket alike.
TEST_F(SocketManagerTest, AReconnectionWhoseAttemptsCannotStartFailsAfterThree) {
    for (const int serverType : {1, KcpClient::kServerType}) {
        std::vector<float> reports;
        float gameTime = 0;
        Manager().AddReconnectListener(serverType, [&](int a_serverType, bool a_bOk) {
            EXPECT_EQ(a_serverType, serverType);
            EXPECT_FALSE(a_bOk);
            reports.push_back(gameTime);
        });
        Manager().ConnectSocket(serverType, "not-an-ip", 9000, false);
        Manager().ReconnectSocket(serverType);
        for (; gameTime < 30; gameTime += 0.25f)
            Manager().Tick(0.25f);
        // Three attempts, 2 s apart once each has failed.
        ASSERT_EQ(reports.size(), 1u) << "server type " << serverType;
        // With attempts at about 0, 2 and 4 s of game time, the report is due just after 4 s; the
        // upper bound leaves room for the 0.25 s steps.
        EXPECT_GE(reports[0], 4.0f) << "server type " << serverType;
        EXPECT_LE(reports[0], 5.0f) << "server type " << serverType;
    }
}

TEST_F(SocketManagerTest, MakesSocketsOnlyWhereItShould) {
    // Sending, reconnecting and removing with no socket under that number do nothing, and neither
    // they nor a connect with an empty address or port 0 create one.
    Manager().SendMsg(5, 1, "nobody");
    Manager().ReconnectSocket(5);
    Manager().RemoveSocket(5);
    Manager().ConnectSocket(5, "", 80, false);
    Manager().ConnectSocket(5, "127.0.0.1", 0, false);
    EXPECT_EQ(Manager().FindSocket(5), nullptr);

    // Adding a listener does create the socket, with the class its server type calls for, but
    // starts no connection.
    Manager().AddConnectListener(KcpClient::kServerType, nullptr);
    Socket* kcp = Manager().FindSocket(KcpClient::kServerType);
    ASSERT_NE(kcp, nullptr);
    EXPECT_NE(dynamic_cast<KcpClient*>(kcp), nullptr);
    EXPECT_FALSE(kcp->HasConnection());
    Manager().AddDisconnectListener(6, nullptr);
    EXPECT_EQ(dynamic_cast<KcpClient*>(Manager().FindSocket(6)), nullptr);
}

TEST_F(SocketManagerTest, CallbacksMayRemoveTheirSocketOrDestroyTheManager) {
    standin::TcpFrameServer server;
    std::vector<std::string> connects;
    Manager().AddConnectListener(
        1, [&](int a_type, bool a_ok) { connects.push_back(std::to_string(a_type) + (a_ok ? " up" : " down")); });
    Manager().ConnectSocket(1, "127.0.0.1", server.GetPort(), false);
    // Fetches the singleton anew for each tick instead of keeping a reference, and yields so that
    // the network threads can run.
    auto tickUntil = [&](const std::function<bool()>& a_done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!a_done() && std::chrono::steady_clock::now() < deadline) {
            SocketManager::Get()->Tick(0);
            std::this_thread::yield();
        }
        return a_done();
    };
    ASSERT_TRUE(tickUntil([&] { return connects.size() == 1 && server.GetAcceptedCount() == 1; }));
    EXPECT_EQ(connects[0], "1 up");

    // The first push removes its own socket: the frames after it are dropped with it.
    Manager().AddServerPushListener(3, [&](std::string_view a_data, int) {
        log.push_back(std::string(a_data));
        // The manager is still delivering this socket's frames when the handler removes it, so the
        // removal has to work from inside the delivery.
        Manager().RemoveSocket(1);
    });
    // Both frames go out in one write, so the second may already be waiting when the handler for
    // the first removes the socket.
    server.SendRaw(standin::PackFrame({3, "one"}) + standin::PackFrame({3, "two"}));
    ASSERT_TRUE(tickUntil([&] { return !log.empty(); }));
    EXPECT_EQ(log, (Log{"one"}));
    EXPECT_EQ(Manager().FindSocket(1), nullptr);

    Manager().ConnectSocket(2, "127.0.0.1", server.GetPort(), false);
    Manager().AddServerPushListener(4, [&](std::string_view, int) { SocketManager::Destroy(); });
    // The count includes the first connection, so 2 means that the new one has been accepted.
    ASSERT_TRUE(tickUntil([&] { return server.GetAcceptedCount() == 2; }));
    server.SendRaw(standin::PackFrame({4, "bye"}) + standin::PackFrame({4, "after"}));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Once the handler has destroyed the manager, Get returns one that has no socket 2, and that
    // ends the loop.
    while (Manager().FindSocket(2) && std::chrono::steady_clock::now() < deadline)
        SocketManager::Get()->Tick(0);
    EXPECT_EQ(Manager().FindSocket(2), nullptr);
}

}  // namespace
}  // namespace korvane
