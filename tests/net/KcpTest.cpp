/*
 * Tests Kcp, a reliable message transport over datagrams, by its bytes on the wire and by joining
 * two instances in memory. A peer hands finished datagrams to the callback given at construction;
 * the test passes them on, through a faulty Link or directly, to the other peer's Input, and reads
 * complete messages with PeekSize and Recv. Time is a millisecond counter that the test advances
 * and passes to Update, which makes a peer send what it has queued, so long waits cost nothing and
 * the seeded faults repeat from run to run. Both ends must share a conversation number.
 */
#include "net/Kcp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace korvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The same size and seed give the same bytes again, so a test can rebuild an expected message
// instead of keeping it.
Bytes Message(std::size_t a_size, std::uint32_t a_seed) {
    Bytes bytes(a_size);
    std::mt19937 random(a_seed);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    return bytes;
}

// A datagram link that loses, duplicates and reorders, driven by a stepped clock.
class Link {
public:
    struct Faults {
        double loss = 0;
        double duplication = 0;
        std::uint32_t maxDelayMs = 0;
    };

    Link(Faults a_faults, std::uint32_t a_seed) : m_faults(a_faults), m_random(a_seed) {}

    void Push(std::span<const std::uint8_t> a_datagram, std::uint32_t a_now) {
        std::uniform_real_distribution<double> chance(0, 1);
        if (chance(m_random) < m_faults.loss)
            return;
        const int copies = chance(m_random) < m_faults.duplication ? 2 : 1;
        for (int i = 0; i < copies; ++i) {
            // Each copy draws its own delay, from 0 to maxDelayMs inclusive (80 gives a remainder
            // by 81), so datagrams can overtake one another and a duplicate can arrive much later.
            const std::uint32_t delay = m_faults.maxDelayMs ? m_random() % (m_faults.maxDelayMs + 1) : 0;
            m_inFlight.emplace(a_now + delay, Bytes(a_datagram.begin(), a_datagram.end()));
        }
    }

    template <class F>
    void DeliverDue(std::uint32_t a_now, F&& a_deliver) {
        while (!m_inFlight.empty() && m_inFlight.begin()->first <= a_now) {
            Bytes datagram = std::move(m_inFlight.begin()->second);
            m_inFlight.erase(m_inFlight.begin());
            a_deliver(datagram);
        }
    }

private:
    Faults m_faults;
    std::mt19937 m_random;
    // Keyed by due time. Entries with the same time keep the order in which they were added, which
    // keeps an undelayed link in order.
    std::multimap<std::uint32_t, Bytes> m_inFlight;
};

// Two peers joined by a link in each direction, both set up as the game's sockets set up theirs.
struct Pair {
    // The two directions get different seeds, so they do not lose the same datagrams in step. The
    // callbacks hold this, so a Pair has to stay where it was built.
    explicit Pair(Link::Faults a_faults, std::uint32_t a_seed = 1) : toB(a_faults, a_seed), toA(a_faults, a_seed + 1) {
        a = std::make_unique<Kcp>(1, [this](std::span<const std::uint8_t> a_d) { toB.Push(a_d, now); });
        b = std::make_unique<Kcp>(1, [this](std::span<const std::uint8_t> a_d) { toA.Push(a_d, now); });
        a->SetNoDelay(true, 20, 2, true);
        b->SetNoDelay(true, 20, 2, true);
    }

    void Step(std::uint32_t a_ms = 10) {
        // The clock moves first, then arrivals are handed over, so Update already acts on them.
        // What Update sends without delay is due at once but is not delivered until the next Step.
        now += a_ms;
        toB.DeliverDue(now, [&](const Bytes& a_d) { b->Input(a_d); });
        toA.DeliverDue(now, [&](const Bytes& a_d) { a->Input(a_d); });
        a->Update(now);
        b->Update(now);
    }

    static std::vector<Bytes> Drain(Kcp& a_kcp) {
        std::vector<Bytes> messages;
        // A size of 0 is an empty message waiting to be read, and a negative size means that there
        // is none, so the loop runs on >= 0.
        for (int size = a_kcp.PeekSize(); size >= 0; size = a_kcp.PeekSize()) {
            Bytes message(static_cast<std::size_t>(size));
            EXPECT_EQ(a_kcp.Recv(message), size);
            messages.push_back(std::move(message));
        }
        return messages;
    }

    std::uint32_t now = 0;
    Link toB;
    Link toA;
    std::unique_ptr<Kcp> a;
    std::unique_ptr<Kcp> b;
};

TEST(Kcp, WritesTheStandardSegmentHeader) {
    Bytes wire;
    Kcp kcp(0x01020304, [&](std::span<const std::uint8_t> a_d) { wire.assign(a_d.begin(), a_d.end()); });
    ASSERT_EQ(kcp.Send(Bytes{0xAA, 0xBB, 0xCC}), 0);
    kcp.Update(0x0A0B0C0D);
    // Fields are little-endian: conversation 0x01020304 starts with byte 04. The header takes 24
    // bytes, so the 3-byte message makes 27.
    const Bytes expected{0x04, 0x03, 0x02, 0x01,  // conv
                         81,   0,                 // push, last fragment
                         128,  0,                 // receive window
                         0x0D, 0x0C, 0x0B, 0x0A,  // ts
                         0,    0,    0,    0,     // sn
                         0,    0,    0,    0,     // una
                         3,    0,    0,    0,     // len
                         0xAA, 0xBB, 0xCC};
    EXPECT_EQ(wire, expected);
}

TEST(Kcp, ReadsAHandBuiltSegmentAndAcknowledgesIt) {
    Bytes wire;
    Kcp kcp(1, [&](std::span<const std::uint8_t> a_d) { wire.assign(a_d.begin(), a_d.end()); });
    const Bytes push{1, 0, 0, 0, 81, 0, 32, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 'h', 'i'};
    ASSERT_EQ(kcp.Input(push), 0);
    Bytes message(2);
    ASSERT_EQ(kcp.Recv(message), 2);
    EXPECT_EQ(message, (Bytes{'h', 'i'}));
    kcp.Update(0x20);
    // The reply, command 82, repeats the timestamp 0x10 of the push and not the 0x20 of the
    // update, and its una of 1 names the next segment expected.
    const Bytes ack{1, 0, 0, 0, 82, 0, 128, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(wire, ack);
}

struct LossyCase {
    const char* name;
    std::uint32_t firstSn;
};

class KcpOverLossyLink : public ::testing::TestWithParam<LossyCase> {};

TEST_P(KcpOverLossyLink, DeliversEveryMessageInOrderBothWays) {
    Pair pair({.loss = 0.3, .duplication = 0.1, .maxDelayMs = 80}, 7);
    // Both peers need the same first number, since each expects the other's segments to begin
    // there.
    pair.a->StartSequenceAt(GetParam().firstSn);
    pair.b->StartSequenceAt(GetParam().firstSn);

    std::vector<Bytes> sentByA;
    std::vector<Bytes> sentByB;
    for (std::uint32_t i = 0; i < 300; ++i) {
        // Sizes reach several MTUs so that messages are cut into fragments and rejoined.
        const std::size_t size = (i * 977) % 6000;
        // Sizes run from message 0, which is empty, up to 5862 bytes for message 6, and start
        // again at 839 for message 7. B's messages are a third as long and use other seeds.
        sentByA.push_back(Message(size, i));
        sentByB.push_back(Message(size / 3, i + 1000));
    }
    std::vector<Bytes> receivedByB;
    std::vector<Bytes> receivedByA;
    std::size_t next = 0;
    for (int step = 0; step < 200000 && (receivedByB.size() < sentByA.size() || receivedByA.size() < sentByB.size());
         ++step) {
        if (next < sentByA.size() && pair.a->WaitingToSend() < 64) {
            ASSERT_EQ(pair.a->Send(sentByA[next]), 0);
            ASSERT_EQ(pair.b->Send(sentByB[next]), 0);
            ++next;
        }
        pair.Step();
        for (auto& message : Pair::Drain(*pair.b))
            receivedByB.push_back(std::move(message));
        for (auto& message : Pair::Drain(*pair.a))
            receivedByA.push_back(std::move(message));
    }
    ASSERT_EQ(receivedByB.size(), sentByA.size());
    ASSERT_EQ(receivedByA.size(), sentByB.size());
    for (std::size_t i = 0; i < sentByA.size(); ++i) {
        EXPECT_EQ(receivedByB[i], sentByA[i]) << "message " << i;
        EXPECT_EQ(receivedByA[i], sentByB[i]) << "message " << i;
    }
}

// 0xFFFFFF00 lies 256 before the 32-bit wrap. The 300 messages take at least one segment each, so
// the numbers pass from 0xFFFFFFFF to 0 partway through.
INSTANTIATE_TEST_SUITE_P(Sequence, KcpOverLossyLink,
                         ::testing::Values(LossyCase{"FromZero", 0}, LossyCase{"AcrossTheWrap", 0xFFFFFF00u}),
                         [](const auto& a_info) { return std::string(a_info.param.name); });

// Records which sequence numbers a peer pushed, and when.
struct PushLog {
    void Record(std::span<const std::uint8_t> a_datagram, std::uint32_t a_now) {
        // A datagram can carry several segments back to back, so the walk moves on by header plus
        // body: a 1000-byte body puts the next header at 1024.
        for (std::size_t at = 0; at + Kcp::kHeaderSize <= a_datagram.size();) {
            const std::uint8_t* header = a_datagram.data() + at;
            const std::uint32_t length = header[20] | (header[21] << 8) | (header[22] << 16) | (header[23] << 24);
            const std::uint32_t sn = header[12] | (header[13] << 8) | (header[14] << 16) | (header[15] << 24);
            if (header[4] == Kcp::kCmdPush)
                pushes.push_back({sn, a_now});
            commands.push_back(header[4]);
            at += Kcp::kHeaderSize + length;
        }
    }
    struct Push {
        std::uint32_t sn;
        std::uint32_t at;
    };
    std::vector<Push> pushes;
    std::vector<std::uint8_t> commands;
};

// Loses the first datagram and returns the time at which segment 0 is pushed again, or 0 if it
// never is. With a_fastResend at 0 that is left to the time-out; with 2, acknowledgements of two
// later segments bring it forward.
std::uint32_t SecondSendOfFirstSegment(int a_fastResend) {
    std::uint32_t now = 0;
    PushLog log;
    // Each callback needs the other peer, so the receiver is declared as an empty pointer first
    // and created once the sender exists; sending starts only in the loop below.
    std::unique_ptr<Kcp> receiver;
    bool droppedFirst = false;
    Kcp sender(1, [&](std::span<const std::uint8_t> a_d) {
        // Logged before the drop, so the lost push is recorded at time 0; the search below skips
        // it by asking for a later time.
        log.Record(a_d, now);
        if (!droppedFirst) {
            droppedFirst = true;
            return;
        }
        receiver->Input(a_d);
    });
    receiver = std::make_unique<Kcp>(1, [&](std::span<const std::uint8_t> a_d) { sender.Input(a_d); });
    sender.SetNoDelay(true, 20, a_fastResend, true);
    receiver->SetNoDelay(true, 20, a_fastResend, true);
    for (int step = 0; step < 100; ++step, now += 20) {
        if (step < 6)
            sender.Send(Message(1000, static_cast<std::uint32_t>(step)));
        sender.Update(now);
        receiver->Update(now);
    }
    for (const auto& push : log.pushes)
        if (push.sn == 0 && push.at > 0)
            return push.at;
    return 0;
}

TEST(Kcp, FastResendRepairsALossBeforeItsTimeout) {
    const std::uint32_t byTimeout = SecondSendOfFirstSegment(0);
    const std::uint32_t byFastResend = SecondSendOfFirstSegment(2);
    ASSERT_GT(byTimeout, 0u);
    ASSERT_GT(byFastResend, 0u);
    EXPECT_LT(byFastResend, byTimeout);
    // Two later segments are acknowledged 20 ms apart; the resend follows on the next flush.
    EXPECT_LE(byFastResend, 100u);
}

TEST(Kcp, ProbesAClosedWindowAndResumesWhenTheReaderCatchesUp) {
    std::uint32_t now = 0;
    PushLog sent;
    std::unique_ptr<Kcp> reader;
    Kcp writer(1, [&](std::span<const std::uint8_t> a_d) {
        sent.Record(a_d, now);
        reader->Input(a_d);
    });
    bool loseReplies = false;
    reader = std::make_unique<Kcp>(1, [&](std::span<const std::uint8_t> a_d) {
        if (!loseReplies)
            writer.Input(a_d);
    });
    writer.SetNoDelay(true, 20, 2, true);
    reader->SetNoDelay(true, 20, 2, true);

    // The reader reads nothing, so its 128-message window fills and it announces a window of 0.
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(writer.Send(Message(10, static_cast<std::uint32_t>(i))), 0);
    for (int step = 0; step < 100; ++step, now += 20) {
        writer.Update(now);
        reader->Update(now);
    }
    ASSERT_GT(writer.WaitingToSend(), 0u);

    // The reader's "room again" notice is lost, so only the writer's probe can restart the flow.
    std::vector<Bytes> received;
    loseReplies = true;
    for (auto& message : Pair::Drain(*reader))
        received.push_back(std::move(message));
    reader->Update(now += 20);
    loseReplies = false;
    // Forgets the commands of the first phase, so that a probe found afterwards was sent after the
    // notice was lost.
    sent.commands.clear();
    for (int step = 0; step < 1000 && received.size() < 200; ++step, now += 20) {
        writer.Update(now);
        reader->Update(now);
        for (auto& message : Pair::Drain(*reader))
            received.push_back(std::move(message));
    }
    EXPECT_NE(std::find(sent.commands.begin(), sent.commands.end(), Kcp::kCmdWindowAsk), sent.commands.end());
    ASSERT_EQ(received.size(), 200u);
    for (std::size_t i = 0; i < received.size(); ++i)
        EXPECT_EQ(received[i], Message(10, static_cast<std::uint32_t>(i)));
}

TEST(Kcp, DropsGarbageDatagramsAndKeepsDelivering) {
    Pair pair({});
    // One good push with a single byte of body; the named cases after the empty one each spoil one
    // part of it.
    const Bytes valid{1, 0, 0, 0, 81, 0, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 'x'};
    struct Case {
        const char* what;
        Bytes datagram;
    };
    std::vector<Case> cases{
        {"empty", {}},
        {"short header", Bytes(valid.begin(), valid.begin() + 23)},
        {"other conversation",
         [&] {
             Bytes d = valid;
             d[0] = 2;
             return d;
         }()},
        {"unknown command",
         [&] {
             Bytes d = valid;
             d[4] = 80;
             return d;
         }()},
        {"length beyond the datagram",
         [&] {
             Bytes d = valid;
             d[20] = 2;
             return d;
         }()},
        {"length near 4 GiB",
         [&] {
             Bytes d = valid;
             // The length becomes 0xFF000001, which is negative if read as a signed 32-bit number.
             d[23] = 0xFF;
             return d;
         }()},
        {"sequence far outside the window",
         [&] {
             Bytes d = valid;
             d[15] = 0x40;
             return d;
         }()},
    };
    std::mt19937 random(3);
    for (int i = 0; i < 200; ++i)
        cases.push_back({"random bytes", Message(random() % 200, static_cast<std::uint32_t>(i))});
    for (const auto& c : cases)
        pair.b->Input(c.datagram);
    EXPECT_EQ(pair.b->PeekSize(), -1);

    const Bytes message = Message(3000, 99);
    ASSERT_EQ(pair.a->Send(message), 0);
    for (int step = 0; step < 20; ++step)
        pair.Step();
    const auto received = Pair::Drain(*pair.b);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], message);
}

TEST(Kcp, KeepsItsTimeOutSaneWhenAcknowledgementsClaimAncientTimestamps) {
    // The echoed timestamp is the peer's to choose. Round trips near 2^30 ms overflowed the smoothing
    // sums (the sanitizer build stops there); they count as the longest round trip instead.
    std::vector<Bytes> wire;
    Kcp kcp(1, [&](std::span<const std::uint8_t> a_d) { wire.emplace_back(a_d.begin(), a_d.end()); });
    kcp.SetNoDelay(true, 10, 0, true);
    // The clock starts at 2^30 and the acknowledgements below echo a timestamp of 1, so each
    // appears to have taken about 2^30 ms.
    std::uint32_t now = 0x40000000;
    for (std::uint8_t sn = 0; sn < 3; ++sn) {
        ASSERT_EQ(kcp.Send(Bytes{'m'}), 0);
        kcp.Update(now += 10);
        const Bytes ack{1, 0, 0, 0, 82, 0, 128, 0, 1, 0, 0, 0, sn, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        ASSERT_EQ(kcp.Input(ack), 0);
    }
    ASSERT_EQ(kcp.WaitingToSend(), 0u);

    // Drops the three earlier pushes, so that the count below covers the last message alone.
    wire.clear();
    ASSERT_EQ(kcp.Send(Bytes{'n'}), 0);
    for (int step = 0; step < 500; ++step)
        kcp.Update(now += 100);
    const auto pushes = std::count_if(wire.begin(), wire.end(), [](const Bytes& a_d) { return a_d[4] == 81; });
    EXPECT_EQ(pushes, 1) << "resent within 50 s, with the time-out at its longest";
}

TEST(Kcp, RefusesAMessageTooLargeForTheReceiveWindow) {
    Kcp kcp(1, nullptr);
    EXPECT_EQ(kcp.Send(Bytes(kcp.MaxMessageSize())), 0);
    EXPECT_EQ(kcp.Send(Bytes(kcp.MaxMessageSize() + 1)), -1);
    // The largest message is cut into 127 segments, one fewer than the 128 of the receive window,
    // and the refused one adds none.
    EXPECT_EQ(kcp.WaitingToSend(), 127u);
}

TEST(Kcp, KeepsAMessageThatDoesNotFitTheReadBuffer) {
    Pair pair({});
    ASSERT_EQ(pair.a->Send(Message(100, 1)), 0);
    pair.Step();
    pair.Step();
    Bytes small(99);
    // Minus 2 means the buffer is too small; the message stays queued, and the next Recv with 100
    // bytes gets all of it.
    EXPECT_EQ(pair.b->Recv(small), -2);
    Bytes whole(100);
    EXPECT_EQ(pair.b->Recv(whole), 100);
    EXPECT_EQ(whole, Message(100, 1));
}

}  // namespace
}  // namespace korvane
