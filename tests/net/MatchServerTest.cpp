/*
 * Plays the clients of a match server over real TCP connections and checks the order and content
 * of what it sends back. A peer that sends MatchReq gets a MatchRsp naming its room, then a
 * PushEnterRoomRsp naming its seat; once the room is full, its peers get the match result with the
 * battle server's address. Command numbers are looked up by name in the table that the server was
 * also built with, so both ends agree on them.
 */
#include "StandinPeers.h"
#include "net/protocol/match.pb.h"
#include "servers/MatchServer.h"

#include <gtest/gtest.h>

#include <deque>

namespace korvane {
namespace {

using test::TcpPeer;

// Builds the one request these tests send; the map id is its only field set, and it comes back in
// the match result.
pb::MatchReq Match(int a_mapId) {
    pb::MatchReq request;
    request.set_mapid(a_mapId);
    return request;
}

TEST(MatchServer, SeatsPlayersInMatchOrderAndSendsAFullRoomToTheBattle) {
    standin::MatchServer server(test::SampleCommands(), {.players = 2, .battlePort = 4321, .randomSeed = 77});
    const standin::CommandTable& ids = test::SampleCommands();
    // A deque keeps references to its elements valid when more are added at the end, so the peer
    // references survive the later emplace_back calls.
    std::deque<TcpPeer> peers;
    for (int seat = 0; seat < 2; ++seat) {
        TcpPeer& peer = peers.emplace_back(server.GetPort());
        peer.Send(ids.Id("MatchReq"), Match(3));
        const auto reply = peer.Expect<pb::MatchRsp>(ids.Id("MatchRsp"));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->code(), 0);
        EXPECT_EQ(reply->roomid(), "room-1");
        const auto enter = peer.Expect<pb::PushEnterRoomRsp>(ids.Id("PushEnterRoomRsp"));
        ASSERT_TRUE(enter);
        // Seats count from 0 here and player ids from 1, so seat 0 is player-1 and seat 1 is
        // player-2.
        EXPECT_EQ(enter->playerinfo().playerid(), "player-" + std::to_string(seat + 1));
        if (seat == 0) {
            // With one of two seats taken nothing more may arrive; 100 ms of silence stands for
            // that.
            EXPECT_FALSE(peer.Next(std::chrono::milliseconds(100))) << "the room is not full yet";
        }
    }
    // The result goes to both peers with the same player list, so the one seated first hears of
    // the match only after the second has joined.
    for (TcpPeer& peer : peers) {
        const auto result = peer.Expect<pb::BroadcastMatchResultRsp>(ids.Id("BroadcastMatchResultRsp"));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->code(), 0);
        EXPECT_EQ(result->server().servertype(), 100);
        EXPECT_EQ(result->server().ip(), "127.0.0.1");
        // The result carries the port as text, while the server's options take it as a number.
        EXPECT_EQ(result->server().port(), "4321");
        EXPECT_EQ(result->battleroomid(), "room-1");
        EXPECT_EQ(result->randomseed(), 77);
        EXPECT_EQ(result->mapid(), 3);
        ASSERT_EQ(result->players_size(), 2);
        EXPECT_EQ(result->players(0).playerid(), "player-1");
        EXPECT_EQ(result->players(1).playerid(), "player-2");
    }

    // The next match fills a new room from its first seat.
    TcpPeer& late = peers.emplace_back(server.GetPort());
    late.Send(ids.Id("MatchReq"), Match(3));
    const auto reply = late.Expect<pb::MatchRsp>(ids.Id("MatchRsp"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->roomid(), "room-2");
    const auto enter = late.Expect<pb::PushEnterRoomRsp>(ids.Id("PushEnterRoomRsp"));
    ASSERT_TRUE(enter);
    // Player ids are counted within a room, so the first seat of room-2 is player-1 again.
    EXPECT_EQ(enter->playerinfo().playerid(), "player-1");
}

TEST(MatchServer, ASinglePlayerRoomIsMatchedAtOnceAndOtherCommandsAreIgnored) {
    standin::MatchServer server(test::SampleCommands(), {.players = 1, .battlePort = 9, .randomSeed = 1});
    const standin::CommandTable& ids = test::SampleCommands();
    TcpPeer peer(server.GetPort());
    // This request carries map 1 and the real one map 5; the result showing map 5 proves that the
    // match came from the second.
    peer.Send(ids.Id("BattleReadyReq"), Match(1));
    peer.Send(ids.Id("MatchReq"), Match(5));
    EXPECT_TRUE(peer.Expect<pb::MatchRsp>(ids.Id("MatchRsp")));
    EXPECT_TRUE(peer.Expect<pb::PushEnterRoomRsp>(ids.Id("PushEnterRoomRsp")));
    const auto result = peer.Expect<pb::BroadcastMatchResultRsp>(ids.Id("BroadcastMatchResultRsp"));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->players_size(), 1);
    EXPECT_EQ(result->mapid(), 5);
}

}  // namespace
}  // namespace korvane
