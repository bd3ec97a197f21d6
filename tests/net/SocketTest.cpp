/*
 * Tests the TCP Socket and the KCP client directly, without the manager, against servers on the
 * loopback address. A Recorder hooks into a socket's callbacks and keeps the frames and events in
 * order, while the helpers tick the socket in real time until a condition holds or a deadline
 * passes. The tests cover framing, the rules for connecting and reconnecting, closing from inside
 * a handler, and data that cannot be sent. Elapsed time given to Tick is game time, separate from
 * the clock that network traffic follows, so retry delays can be tested without waiting for them.
 */
#include "net/KcpClient.h"
#include "net/NetService.h"
#include "net/ProtoBufSerializer.h"
#include "net/Socket.h"
#include "servers/KcpFrameRelay.h"
#include "servers/TcpFrameServer.h"

#include <gtest/gtest.h>

#include "net/protocol/records.pb.h"

#include <asio/ip/tcp.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace korvane {
namespace {

using standin::Frame;
using standin::PackFrame;

// Gives a view, not a copy, so the text must outlive its use. A temporary made from a literal
// lives until the end of the full call, which is enough for passing the view to SendMsg.
std::span<const std::uint8_t> AsBytes(const std::string& a_text) {
    return {reinterpret_cast<const std::uint8_t*>(a_text.data()), a_text.size()};
}

// What a socket reported, in order.
struct Recorder {
    // The callbacks capture this recorder by address, so it must stay where it is while the socket
    // can still call them. Attaching replaces the handlers set earlier.
    void Attach(Socket& a_socket) {
        a_socket.SetOnMessage([this](const SocketMessage& a_message) {
            const auto body = a_message.data.GetData();
            // Copies the body into a string of its own, so the recorded frame does not depend on
            // the message after the callback.
            frames.push_back({a_message.cmd, std::string(body.begin(), body.end())});
            events.push_back("frame");
        });
        a_socket.SetOnConnectSuccess([this] { events.push_back("connected"); });
        a_socket.SetOnConnectFail([this] { events.push_back("connect failed"); });
        a_socket.SetOnDisconnect([this] { events.push_back("disconnected"); });
        a_socket.SetOnReconnect([this](bool a_ok) { events.push_back(a_ok ? "reconnected" : "reconnect failed"); });
    }
    int Count(const std::string& a_event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), a_event));
    }

    std::vector<Frame> frames;
    std::vector<std::string> events;
};

// Real sockets answer in real time: tick, with no game time passing, until the condition holds.
bool TickUntil(Socket& a_socket, const std::function<bool()>& a_done, float a_fElapsed = 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!a_done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        a_socket.Tick(a_fElapsed);
        std::this_thread::yield();
    }
    return true;
}

// Ticks for a while and says whether anything more was reported.
bool StaysQuiet(Socket& a_socket, const Recorder& a_recorder) {
    const std::size_t before = a_recorder.events.size();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    while (std::chrono::steady_clock::now() < until) {
        a_socket.Tick(0);
        std::this_thread::yield();
    }
    return a_recorder.events.size() == before;
}

// Binding to port 0 lets the system choose a free port. The acceptor closes on return, so nothing
// listens there and a connect is refused.
int UnusedPort() {
    asio::io_context context;
    asio::ip::tcp::acceptor acceptor(context, {asio::ip::make_address("127.0.0.1"), 0});
    return acceptor.local_endpoint().port();
}

// A listener whose one place in its backlog is taken and never accepted: the kernel drops every
// further handshake, so a connect to it stays pending for minutes.
class StalledListener {
public:
    StalledListener() {
        const asio::ip::tcp::endpoint loopback{asio::ip::make_address("127.0.0.1"), 0};
        m_acceptor.open(loopback.protocol());
        m_acceptor.bind(loopback);
        m_acceptor.listen(0);
        // Takes the one place in the backlog. The port is known only after the bind, so the
        // connect has to come last.
        m_filler.connect(m_acceptor.local_endpoint());
    }

    int GetPort() const { return m_acceptor.local_endpoint().port(); }
    /// Stops listening: a pending handshake is then refused at its next try, a second or so later.
    void Close() {
        // Takes the error code overload so that closing cannot throw; the call comes from a
        // watchdog thread, where an escaping exception would end the process.
        asio::error_code ignored;
        m_acceptor.close(ignored);
    }

private:
    // Declared first because the acceptor and the socket below are built from it and must be
    // destroyed before it.
    asio::io_context m_context;
    asio::ip::tcp::acceptor m_acceptor{m_context};
    asio::ip::tcp::socket m_filler{m_context};
};

class TcpSocket : public ::testing::Test {
protected:
    // Waits for both ends, since the client can report its connection before the server has
    // counted it. A test that goes on from here may send from either side.
    void ConnectTo(const standin::TcpFrameServer& a_server) {
        recorder.Attach(socket);
        socket.Connect("127.0.0.1", false, a_server.GetPort(), false);
        ASSERT_TRUE(TickUntil(socket, [&] { return recorder.Count("connected") == 1; }));
        ASSERT_TRUE(TickUntil(socket, [&] { return a_server.GetAcceptedCount() == 1; }));
        ASSERT_TRUE(socket.IsConnected());
    }

    // The socket is built from this service and so has to be declared after it.
    NetService service;
    Socket socket{service, 1};
    Recorder recorder;
};

TEST_F(TcpSocket, SendsFramesAndDeliversTheRepliesInOrder) {
    standin::TcpFrameServer server;
    ConnectTo(server);
    EXPECT_TRUE(socket.IsConnected());
    // Covers a command wider than 16 bits, an empty body and one of 100000 bytes. 0x12345 keeps
    // its low 16 bits and arrives as 0x2345.
    const std::vector<Frame> sent{{0x12345, "abc"}, {2, ""}, {3, std::string(100000, 'b')}};
    for (const auto& frame : sent)
        socket.SendMsg(frame.cmd, AsBytes(frame.body));
    ASSERT_TRUE(TickUntil(socket, [&] { return recorder.frames.size() == sent.size(); }));
    // The command travels as its low 16 bits.
    const std::vector<Frame> expected{{0x2345, "abc"}, {2, ""}, {3, std::string(100000, 'b')}};
    EXPECT_EQ(server.GetReceived(), expected);
    EXPECT_EQ(recorder.frames, expected);
}

TEST_F(TcpSocket, DeliversFramesCutAcrossReadsWhole) {
    standin::TcpFrameServer server(false);
    ConnectTo(server);
    const std::string stream = PackFrame({7, "first"}) + PackFrame({8, std::string(40000, 'x')}) + PackFrame({9, ""});
    // Sends the same three frames three times, cut at a different place in each round: inside the
    // first frame, near the start of the stream, and in the middle of the 40000-byte body. That
    // makes the nine frames awaited below.
    for (std::size_t cut : {3u, 9u, 20000u}) {
        server.SendRaw(stream.substr(0, cut));
        server.SendRaw(stream.substr(cut));
    }
    ASSERT_TRUE(TickUntil(socket, [&] { return recorder.frames.size() == 9; }));
    for (std::size_t i = 0; i < 9; i += 3) {
        EXPECT_EQ(recorder.frames[i], (Frame{7, "first"}));
        EXPECT_EQ(recorder.frames[i + 1], (Frame{8, std::string(40000, 'x')}));
        EXPECT_EQ(recorder.frames[i + 2], (Frame{9, ""}));
    }
}

TEST_F(TcpSocket, ANameThatIsNotUtf8ArrivesWithAReplacementAndTheRestOfItsRecord) {
    standin::TcpFrameServer server(false);
    ConnectTo(server);
    // PlayerInfo: playerId "p1", lv 7, nickname ff 41, signature "hi".
    const std::string body("\x0a\x02p1\x10\x07\x1a\x02\xff\x41\x82\x01\x02hi", 15);
    server.SendRaw(PackFrame({21, body}));
    ASSERT_TRUE(TickUntil(socket, [&] { return recorder.frames.size() == 1; }));
    // Captures the error stream around the parse alone, to show that the bad name is handled
    // without a complaint being printed.
    testing::internal::CaptureStderr();
    const MessageRef message = ProtoBufSerializer::Parse(*pb::PlayerInfo::descriptor(), recorder.frames[0].body);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const auto* player = message.As<pb::PlayerInfo>();
    ASSERT_NE(player, nullptr);
    // The byte ff is no valid UTF-8 and becomes U+FFFD; the 41 after it is the letter A and is
    // kept.
    EXPECT_EQ(player->nickname(), "\uFFFDA");
    EXPECT_EQ(player->playerid(), "p1");
    EXPECT_EQ(player->lv(), 7);
    EXPECT_EQ(player->signature(), "hi");
}

TEST_F(TcpSocket, ReportsAPeerThatClosesMidFrameOnceAfterItsWholeFrames) {
    standin::TcpFrameServer server(false);
    ConnectTo(server);
    // The substr applies to the third frame only, so two whole frames are followed by the first 7
    // bytes of another, which must not be delivered.
    server.SendRaw(PackFrame({1, "a"}) + PackFrame({2, "b"}) + PackFrame({3, "cut short"}).substr(0, 7));
    server.CloseClients();
    ASSERT_TRUE(TickUntil(socket, [&] { return recorder.Count("disconnected") == 1; }));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"connected", "frame", "frame", "disconnected"}));
    // The lost connection is reported once; further ticks on the dead socket must not repeat it.
    EXPECT_TRUE(StaysQuiet(socket, recorder));
    // The kernel may take a send or two before the peer's reset arrives; after that every send on
    // the dead connection throws the platform's error, and never raises a signal.
    bool refused = false;
    // Up to 200 sends 5 ms apart give the reset about a second to arrive.
    for (int i = 0; i < 200 && !refused; ++i) {
        try {
            socket.SendMsg(1, AsBytes("late"));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } catch (const std::system_error&) {
            refused = true;
        }
    }
    ASSERT_TRUE(refused);
    EXPECT_THROW(socket.SendMsg(1, AsBytes("again")), std::system_error);
    EXPECT_FALSE(socket.IsConnected());
}

TEST_F(TcpSocket, DoesNotReportItsOwnClose) {
    standin::TcpFrameServer server;
    ConnectTo(server);
    socket.ClearSocket();
    // Sets the valid flag by hand after the close, so the silence checked next cannot be put down
    // to that flag being false.
    socket.SetValid(true);
    EXPECT_TRUE(StaysQuiet(socket, recorder));
    EXPECT_EQ(recorder.Count("disconnected"), 0);
}

TEST_F(TcpSocket, StartsANewConnectionWithoutTheOldHalfFrame) {
    standin::TcpFrameServer first(false);
    ConnectTo(first);
    // Sends the first 8 bytes of a frame and no more, so the socket is left holding a frame that
    // cannot be completed.
    first.SendRaw(PackFrame({1, "never finished"}).substr(0, 8));
    // The quiet spell gives the socket time to read those bytes, and shows that half a frame is
    // not reported.
    ASSERT_TRUE(StaysQuiet(socket, recorder));

    standin::TcpFrameServer second(false);
    socket.ClearSocket();
    socket.Connect("127.0.0.1", false, second.GetPort(), false);
    ASSERT_TRUE(TickUntil(socket, [&] { return second.GetAcceptedCount() == 1; }));
    // Goes out on the old connection. Neither these bytes nor the earlier half may mix with the
    // new stream, so the only frame seen is the fresh one.
    first.SendRaw("rest of the old frame");
    second.SendRaw(PackFrame({2, "fresh"}));
    ASSERT_TRUE(TickUntil(socket, [&] { return !recorder.frames.empty(); }));
    EXPECT_EQ(recorder.frames, (std::vector<Frame>{{2, "fresh"}}));
}

TEST_F(TcpSocket, ReportsARefusedConnectOnce) {
    recorder.Attach(socket);
    EXPECT_FALSE(socket.IsConnected()) << "never connected";
    socket.Connect("127.0.0.1", false, UnusedPort(), false);
    ASSERT_TRUE(TickUntil(socket, [&] { return recorder.Count("connect failed") == 1; }));
    EXPECT_TRUE(StaysQuiet(socket, recorder));
    // A connection object may remain after a failure, so IsConnected must look at the state of the
    // connection and not just at whether the object exists.
    EXPECT_FALSE(socket.IsConnected()) << "the refused connect left its object behind, and no connection";
}

TEST_F(TcpSocket, GivesUpReconnectingAfterThreeAttemptsTwoSecondsApart) {
    recorder.Attach(socket);
    socket.Connect("127.0.0.1", false, UnusedPort(), false);
    ASSERT_TRUE(TickUntil(socket, [&] { return recorder.Count("connect failed") == 1; }));
    socket.Reconnect();
    // An attempt shows as a connection being made; record the game time at which each starts.
    std::vector<float> attempts;
    float gameTime = 0;
    const float step = 0.25f;
    bool connecting = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (recorder.Count("reconnect failed") == 0 && std::chrono::steady_clock::now() < deadline) {
        // Game time stands still while an attempt is under way. However long the system takes to
        // refuse it, the gaps measured below contain only the delay between attempts.
        socket.Tick(connecting ? 0 : step);
        gameTime += connecting ? 0 : step;
        // Only the change from no connection to a connection being made counts as a start, so an
        // attempt lasting several ticks is recorded once.
        if (socket.HasConnection() && !connecting)
            attempts.push_back(gameTime);
        connecting = socket.HasConnection();
        std::this_thread::yield();
    }
    ASSERT_EQ(recorder.Count("reconnect failed"), 1);
    ASSERT_EQ(attempts.size(), 3u);
    EXPECT_LE(attempts[0], step);
    EXPECT_GE(attempts[1] - attempts[0], 2.0f);
    // Time moves in steps of 0.25, so a delay of 2 s can be seen up to one step late: the gap lies
    // between 2.0 and 2.25.
    EXPECT_LE(attempts[1] - attempts[0], 2.0f + step);
    EXPECT_GE(attempts[2] - attempts[1], 2.0f);
    EXPECT_LE(attempts[2] - attempts[1], 2.0f + step);
    EXPECT_TRUE(StaysQuiet(socket, recorder));
}

TEST_F(TcpSocket, ReconnectsToAServerThatIsBack) {
    standin::TcpFrameServer server;
    ConnectTo(server);
    socket.Reconnect();
    // Passes 0.02 s per tick, because a reconnection is paced by game time and might not move on
    // with ticks of zero.
    ASSERT_TRUE(TickUntil(
        socket, [&] { return recorder.Count("reconnected") == 1; }, 0.02f));
    // The client may see its connection before the server's thread has counted it.
    EXPECT_TRUE(TickUntil(socket, [&] { return server.GetAcceptedCount() == 2; }));
    socket.SendMsg(4, AsBytes("after"));
    ASSERT_TRUE(TickUntil(socket, [&] { return recorder.frames.size() == 1; }));
    EXPECT_EQ(recorder.frames[0], (Frame{4, "after"}));
}

// A send before any connection and a body of 1 << 24 bytes, 16777216, are both dropped without an
// exception. The small frame sent last arrives alone, so the dropped ones left no bytes in the
// stream.
TEST_F(TcpSocket, DropsWhatItCannotSend) {
    recorder.Attach(socket);
    socket.SendMsg(1, AsBytes("before any connection"));
    standin::TcpFrameServer server;
    socket.Connect("127.0.0.1", false, server.GetPort(), false);
    ASSERT_TRUE(TickUntil(socket, [&] { return recorder.Count("connected") == 1; }));
    socket.SendMsg(2, std::vector<std::uint8_t>(std::size_t{1} << 24));
    socket.SendMsg(3, AsBytes("fits"));
    ASSERT_TRUE(TickUntil(socket, [&] { return recorder.frames.size() == 1; }));
    EXPECT_EQ(server.GetReceived(), (std::vector<Frame>{{3, "fits"}}));
}

TEST_F(TcpSocket, ASendWhileTheHandshakeIsPendingFailsAtOnce) {
    StalledListener listener;
    recorder.Attach(socket);
    socket.Connect("127.0.0.1", false, listener.GetPort(), false);
    // Nothing is reported for 100 ms, so the handshake is still pending when the send below is
    // tried.
    ASSERT_TRUE(StaysQuiet(socket, recorder));
    // HasConnection holds from the moment an attempt starts, IsConnected only once the handshake
    // is done; this state tells the two apart.
    ASSERT_TRUE(socket.HasConnection());
    EXPECT_FALSE(socket.IsConnected());
    // Should the send wait for the handshake after all, the listener goes away, the handshake is
    // refused and the send ends with that error instead.
    std::promise<void> sent;
    // Takes ownership of the future and waits up to 3 s for the send to return. The listener must
    // outlive the thread, which the join below sees to.
    std::thread watchdog([&listener, done = sent.get_future()] {
        if (done.wait_for(std::chrono::seconds(3)) != std::future_status::ready)
            listener.Close();
    });
    std::error_code error;
    try {
        socket.SendMsg(1, AsBytes("too early"));
    } catch (const std::system_error& a_error) {
        error = a_error.code();
    }
    // Releases the watchdog before the join; without it the thread would sit out its 3 s and close
    // the listener.
    sent.set_value();
    watchdog.join();
    // The exact code matters: not_connected means the send failed by itself, while a refused
    // handshake would bring a different error.
    EXPECT_EQ(error, asio::error::not_connected) << error.message();
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(TcpSocket, AHandlerThatClosesTheSocketStopsDelivery) {
    standin::TcpFrameServer server(false);
    ConnectTo(server);
    server.SendRaw(PackFrame({1, "a"}) + PackFrame({2, "b"}) + PackFrame({3, "c"}));
    // First shows that three frames sent together all arrive with the ordinary handler, so the
    // single one counted below is the effect of the close.
    ASSERT_TRUE(TickUntil(socket, [&] { return recorder.frames.size() == 3; }));

    server.SendRaw(PackFrame({4, "d"}) + PackFrame({5, "e"}));
    int handled = 0;
    // Replaces the recorder's handler, so the two frames just sent are counted here and not in the
    // recorder.
    socket.SetOnMessage([&](const SocketMessage&) {
        ++handled;
        socket.Close();
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (handled == 0 && std::chrono::steady_clock::now() < deadline) {
        // Sets the flag anew before each tick, and the loop ends after the first tick that
        // delivers. The check at the end therefore sees the flag as Close left it inside the
        // handler.
        socket.SetValid(true);
        socket.Tick(0);
    }
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(socket.IsValid());
}

// The second connect neither opens another connection nor repeats the event: the server still
// counts one accept, and the frame travels over the connection already there.
TEST_F(TcpSocket, ConnectingAConnectedSocketChangesNothing) {
    standin::TcpFrameServer server;
    ConnectTo(server);
    socket.Connect("127.0.0.1", false, server.GetPort(), false);
    socket.SendMsg(1, AsBytes("same connection"));
    ASSERT_TRUE(TickUntil(socket, [&] { return recorder.frames.size() == 1; }));
    EXPECT_EQ(server.GetAcceptedCount(), 1);
    EXPECT_EQ(recorder.Count("connected"), 1);
}

TEST_F(TcpSocket, AHandlerThatReconnectsDropsTheOldConnectionsFrames) {
    standin::TcpFrameServer server(false);
    ConnectTo(server);
    socket.SetOnMessage([&](const SocketMessage& a_message) {
        recorder.frames.push_back({a_message.cmd, ""});
        // Reconnects while the old connection's frames are being delivered. Frame 2 belongs to
        // that connection and must be dropped, even when it has already been read.
        socket.Reconnect();
    });
    server.SendRaw(PackFrame({1, "a"}) + PackFrame({2, "b"}));
    ASSERT_TRUE(TickUntil(
        socket, [&] { return recorder.Count("reconnected") == 1; }, 0.02f));
    EXPECT_EQ(recorder.frames, (std::vector<Frame>{{1, ""}}));
}

TEST_F(TcpSocket, MarksAnUnresolvableNameInvalidWithoutCallingBack) {
    recorder.Attach(socket);
    // The top-level name invalid is reserved and does not resolve. No tick is needed: the failure
    // shows in the socket's state as soon as Connect returns, and not through the callback for a
    // failed connect.
    socket.Connect("name.that.does.not.resolve.invalid", true, 9, false);
    EXPECT_FALSE(socket.IsValid());
    EXPECT_FALSE(socket.HasConnection());
    EXPECT_TRUE(recorder.events.empty());
}

// A socket whose name resolves the first time only, as on a phone whose network then goes away.
class SocketLosingItsName final : public Socket {
public:
    using Socket::Socket;

private:
    // Resolves through the base class once and from then on returns a default endpoint, which
    // stands for a name that cannot be found. The flag is set before the base call, so a first
    // call that fails counts as well.
    Endpoint Resolve(const std::string& a_addr, bool a_bDomainName) override {
        if (m_bResolved)
            return {};
        m_bResolved = true;
        return Socket::Resolve(a_addr, a_bDomainName);
    }

    bool m_bResolved = false;
};

TEST(TcpSocketReconnect, AttemptsWhoseNameNoLongerResolvesFailAndTheRoundEnds) {
    NetService service;
    SocketLosingItsName socket{service, 1};
    Recorder recorder;
    recorder.Attach(socket);
    standin::TcpFrameServer server;
    socket.Connect("127.0.0.1", true, server.GetPort(), false);
    ASSERT_TRUE(TickUntil(socket, [&] { return recorder.Count("connected") == 1; }));
    socket.Reconnect();
    // A negative value marks that no report has come yet, since game time starts at 0.
    float reportedAt = -1;
    // Runs the full 30 s instead of stopping at the report, so a second report or a new round
    // would show in the count.
    for (float gameTime = 0; gameTime < 30; gameTime += 0.25f) {
        socket.Tick(0.25f);
        if (reportedAt < 0 && recorder.Count("reconnect failed") == 1)
            reportedAt = gameTime;
    }
    EXPECT_EQ(recorder.Count("reconnect failed"), 1);
    // Three attempts 2 s apart end at about 4 s, the same pace as when the attempts are refused by
    // the other side.
    EXPECT_GE(reportedAt, 4.0f);
    EXPECT_LE(reportedAt, 5.0f);
    // The failed lookups of a reconnection leave the socket valid, unlike a first Connect whose
    // name does not resolve.
    EXPECT_TRUE(socket.IsValid());
}

// The counterpart of the TCP fixture for the KCP client, with a relay as the other end. The relay
// belongs to the fixture, so its port is open before a test connects.
class KcpSocket : public ::testing::Test {
protected:
    void Connect() {
        recorder.Attach(client);
        client.Connect("127.0.0.1", false, relay.GetPort(), false);
        ASSERT_TRUE(TickUntil(client, [&] { return recorder.Count("connected") == 1; }));
        ASSERT_TRUE(client.IsConnected());
    }

    // The client is built from this service and so has to be declared after it.
    NetService service;
    standin::KcpFrameRelay relay;
    KcpClient client{service, KcpClient::kServerType};
    Recorder recorder;
};

TEST_F(KcpSocket, SendsFramesThroughTheRelayAndBack) {
    Connect();
    // The 50000-byte body is far larger than one network packet, so it has to be split and put
    // together again, and the small frame after it must still arrive last.
    const std::vector<Frame> sent{{1, "move"}, {2, ""}, {3, std::string(50000, 'k')}, {4, "fire"}};
    for (const auto& frame : sent)
        client.SendMsg(frame.cmd, AsBytes(frame.body));
    ASSERT_TRUE(TickUntil(client, [&] { return recorder.frames.size() == sent.size(); }));
    EXPECT_EQ(relay.GetReceived(), sent);
    EXPECT_EQ(recorder.frames, sent);
}

TEST_F(KcpSocket, DropsGarbageDatagramsAndJoinsFramesAcrossMessages) {
    Connect();
    client.SendMsg(1, AsBytes("hello"));
    // Waits for the echo of the first frame, which takes index 0; the frames sent by the relay
    // then stand at 1 and 2.
    ASSERT_TRUE(TickUntil(client, [&] { return recorder.frames.size() == 1; }));
    relay.SendRawDatagram("not a segment");
    // A KCP header takes 24 bytes. The text above is 13 bytes and too short for one, while this
    // datagram is long enough but holds no valid header, so the two are turned away for different
    // reasons.
    relay.SendRawDatagram(std::string(24, '\xFF'));
    const std::string stream = PackFrame({5, "split"}) + PackFrame({6, std::string(3000, 's')});
    // The cut at 8 bytes makes the message borders differ from the frame borders, so the client
    // has to treat the messages as one stream.
    relay.SendMessage(stream.substr(0, 8));
    relay.SendMessage(stream.substr(8));
    ASSERT_TRUE(TickUntil(client, [&] { return recorder.frames.size() == 3; }));
    EXPECT_EQ(recorder.frames[1], (Frame{5, "split"}));
    EXPECT_EQ(recorder.frames[2], (Frame{6, std::string(3000, 's')}));
}

TEST_F(KcpSocket, RefusesABodyTooLargeForOneMessage) {
    Connect();
    // The large body is dropped without an exception, and the small frame sent next arrives alone,
    // so the connection is still usable.
    client.SendMsg(1, std::vector<std::uint8_t>(200000));
    client.SendMsg(2, AsBytes("small"));
    ASSERT_TRUE(TickUntil(client, [&] { return recorder.frames.size() == 1; }));
    EXPECT_EQ(relay.GetReceived(), (std::vector<Frame>{{2, "small"}}));
}

TEST_F(KcpSocket, DropsFramesSentBeforeTheConnection) {
    recorder.Attach(client);
    // Dropped, not kept for later: the first frame to come back after connecting is the second one
    // sent.
    client.SendMsg(1, AsBytes("too early"));
    client.Connect("127.0.0.1", false, relay.GetPort(), false);
    ASSERT_TRUE(TickUntil(client, [&] { return recorder.Count("connected") == 1; }));
    client.SendMsg(2, AsBytes("on time"));
    ASSERT_TRUE(TickUntil(client, [&] { return recorder.frames.size() == 1; }));
    EXPECT_EQ(recorder.frames[0], (Frame{2, "on time"}));
}

}  // namespace
}  // namespace korvane
