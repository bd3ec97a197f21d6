/*
 * Runs a battle relay in the test process and plays a short battle against it with two KCP
 * clients, over a clean, a lossy and a reordering link. Each client reports ready, and once both
 * have done so the relay sends the start to both. It then gathers their commands into numbered
 * frames, sends these to both players and closes with a result. The test checks that numbering,
 * order and content come out the same on either client whatever the link does.
 */
#include "StandinPeers.h"
#include "net/protocol/battle.pb.h"
#include "net/protocol/frame.pb.h"
#include "servers/BattleRelay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace korvane {
namespace {

using test::KcpPeer;

pb::SendFrameDataReq Command(const std::string& a_playerId, int a_seat, int a_type, int a_x, int a_z) {
    pb::SendFrameDataReq request;
    request.set_roomid("room-1");
    // The reference points into the request, so filling it in fills the message that is returned.
    pb::FrameCmdData& command = *request.mutable_framecmddata();
    command.set_playerid(a_playerId);
    command.set_seat(a_seat);
    command.set_type(a_type);
    command.set_param1(a_x);
    command.set_param2(a_z);
    return request;
}

// What a player saw of the battle: each frame's id and its commands as "player:type:x:z".
struct Seen {
    // Frame ids are kept in order of arrival and never sorted, so a gap, a repeat or a swap shows
    // up in the comparison.
    std::vector<int> frameIds;
    std::vector<std::string> commands;
    // Empty until the result arrives, which is also the sign that this player is done.
    std::optional<pb::BroadcastBattleResultRsp> result;
};

// Polls every player in turn, as each game does every frame, until each has its result.
std::vector<Seen> PlayToTheEnd(const std::vector<KcpPeer*>& a_peers) {
    const standin::CommandTable& ids = test::SampleCommands();
    std::vector<Seen> seen(a_peers.size());
    // The time limit ends the loop if a result never comes, so the test then fails on a missing
    // result and does not hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (bool bPlaying = true; bPlaying && std::chrono::steady_clock::now() < deadline;) {
        // Assumed finished on each pass until some player without a result sets it again.
        bPlaying = false;
        for (std::size_t i = 0; i < a_peers.size(); ++i) {
            // A finished player is not polled again, so a message that follows its result stays
            // waiting for the test's last check.
            if (seen[i].result)
                continue;
            bPlaying = true;
            // The short wait keeps one silent player from holding up the others.
            const auto frame = a_peers[i]->Next(std::chrono::milliseconds(1));
            if (!frame)
                continue;
            if (frame->cmd == ids.Id("BroadcastBattleResultRsp")) {
                // The result is set before it is parsed, so even a body that cannot be read ends
                // this player's loop; the parse check reports it.
                seen[i].result.emplace();
                EXPECT_TRUE(seen[i].result->ParseFromString(frame->body));
                continue;
            }
            pb::BroadcastFrameDataRsp frames;
            EXPECT_EQ(frame->cmd, ids.Id("BroadcastFrameDataRsp"));
            EXPECT_TRUE(frames.ParseFromString(frame->body));
            // One message can carry several frames, so all of them are walked through.
            for (const pb::FrameData& data : frames.framedata()) {
                seen[i].frameIds.push_back(data.frameid());
                for (const pb::FrameCmdData& command : data.framecmddata())
                    seen[i].commands.push_back(command.playerid() + ":" + std::to_string(command.type()) + ":" +
                                               std::to_string(command.param1()) + ":" +
                                               std::to_string(command.param2()));
            }
        }
    }
    return seen;
}

// Loss and reorder are shares from 0 to 1, so 0.3 means about three in ten. The name becomes part
// of the test's name.
struct Link {
    const char* name;
    double loss;
    double reorder;
};

class BattleRelayOverALink : public ::testing::TestWithParam<Link> {};

TEST_P(BattleRelayOverALink, StartsWhenAllAreReadyAndRelaysEveryCommandInNumberedFramesUntilTheResult) {
    const standin::CommandTable& ids = test::SampleCommands();
    // Two seconds of battle: over the lossy link a command may need a few resends, and on a busy
    // machine those could otherwise arrive after the last frame.
    constexpr int kFrames = 40;
    standin::BattleRelay relay(
        test::SampleCommands(),
        {.players = 2, .frames = kFrames, .loss = GetParam().loss, .reorder = GetParam().reorder, .seed = 5});
    KcpPeer first(relay.GetPort());
    KcpPeer second(relay.GetPort());

    first.Send(ids.Id("BattleReadyReq"), pb::BattleReadyReq());
    const auto ready = first.Expect<pb::BattleReadyRsp>(ids.Id("BattleReadyRsp"));
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->code(), 0);
    EXPECT_FALSE(first.Next(std::chrono::milliseconds(150))) << "one of two players is ready: nothing starts";

    second.Send(ids.Id("BattleReadyReq"), pb::BattleReadyReq());
    ASSERT_TRUE(second.Expect<pb::BattleReadyRsp>(ids.Id("BattleReadyRsp")));
    for (KcpPeer* peer : {&first, &second}) {
        const auto start = peer->Expect<pb::BattleStartRsp>(ids.Id("BattleStartRsp"));
        ASSERT_TRUE(start);
        EXPECT_EQ(start->masterplayerid(), "player-1");
    }

    // Two commands from one player test the order within a player, and the third, from the other
    // player, tests that commands are merged.
    first.Send(ids.Id("SendFrameDataReq"), Command("player-1", 0, 1, 1000, -250));
    first.Send(ids.Id("SendFrameDataReq"), Command("player-1", 0, 2, 0, 1000));
    second.Send(ids.Id("SendFrameDataReq"), Command("player-2", 1, 1, 0, 0));
    const std::vector<Seen> seen = PlayToTheEnd({&first, &second});
    const Seen& one = seen[0];
    const Seen& two = seen[1];

    std::vector<int> numbered;
    for (int frame = 1; frame <= kFrames; ++frame)
        numbered.push_back(frame);
    // Equal lists mean that the frames start at 1 and that none is missing, repeated or out of
    // place.
    EXPECT_EQ(one.frameIds, numbered);
    // Both players see the same frames; a player's own commands keep the order it sent them in.
    EXPECT_EQ(one.commands, two.commands);
    // How the two players' commands interleave depends on when they reach the relay, so the
    // contents are compared in sorted order. Three entries also show that resending never
    // delivered a command twice.
    std::vector<std::string> sorted = one.commands;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"player-1:1:1000:-250", "player-1:2:0:1000", "player-2:1:0:0"}));
    // Both commands are known from the check above, so comparing the iterators compares their
    // places in the list.
    EXPECT_LT(std::find(one.commands.begin(), one.commands.end(), "player-1:1:1000:-250"),
              std::find(one.commands.begin(), one.commands.end(), "player-1:2:0:1000"));

    for (const Seen* seen : {&one, &two}) {
        // This has to stop the test at once, because the next lines read through the optional; the
        // same goes for the size check before the entries are read.
        ASSERT_TRUE(seen->result);
        EXPECT_EQ(seen->result->code(), 0);
        ASSERT_EQ(seen->result->campresult_size(), 2);
        EXPECT_EQ(seen->result->campresult(0).playerid(), "player-1");
        EXPECT_EQ(seen->result->campresult(1).result(), 1);
    }
    EXPECT_FALSE(first.Next(std::chrono::milliseconds(150))) << "frames go on after the result";
    // A count above zero proves that the link really dropped something; without it a lossy run
    // could pass as a clean one.
    if (GetParam().loss > 0) {
        EXPECT_GT(relay.GetDroppedCount(), 0);
    }
}

// The last case reorders without losing anything, so it tests the restoring of order by itself.
// The names have to be unique, as they tell the cases apart in the test list.
INSTANTIATE_TEST_SUITE_P(BattleRelay, BattleRelayOverALink,
                         ::testing::Values(Link{"Clean", 0, 0}, Link{"Lossy", 0.3, 0.3}, Link{"Reordered", 0, 0.5}),
                         [](const ::testing::TestParamInfo<Link>& a_info) { return a_info.param.name; });

}  // namespace
}  // namespace korvane
