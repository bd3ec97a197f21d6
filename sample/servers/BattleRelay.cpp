/*
 * Runs battles over KCP on top of UDP, with a link that can lose and swap datagrams on purpose. An
 * arriving datagram passes that link, then its peer's session, and comes out as frames, which seat
 * the player in a room or add a command to the room's next frame. Tick sends the frames that are
 * due and then updates the sessions, whose datagrams leave through the same link. Peers and rooms
 * are added but not erased here, so the raw pointers between them stay valid.
 */
#include "servers/BattleRelay.h"

#include "net/protocol/battle.pb.h"
#include "net/protocol/frame.pb.h"
#include "servers/KcpSession.h"
#include "servers/StandinFrame.h"

namespace korvane::standin {

struct BattleRelay::Peer {
    Peer(BattleRelay& a_relay, asio::ip::udp::endpoint a_endpoint)
        : endpoint(a_endpoint), session([&a_relay, a_endpoint](std::span<const std::uint8_t> a_datagram) {
              a_relay.Output(a_endpoint, a_datagram);
          }) {}

    asio::ip::udp::endpoint endpoint;
    KcpSession session;
    // Null until the peer's first ready request, and set once.
    Room* room = nullptr;
};

struct BattleRelay::Room {
    std::string id;
    // In the order of their ready requests; the index decides the player id in the result, so
    // index 0 is "player-1".
    std::vector<Peer*> players;
    bool started = false;
    bool ended = false;
    int frameId = 0;
    std::uint32_t nextFrameMs = 0;
    pb::FrameData pending;
};

BattleRelay::BattleRelay(const CommandTable& a_commands, Options a_options, RequestLog a_log)
    : m_readyReq(a_commands.Id("BattleReadyReq")),
      m_readyRsp(a_commands.Id("BattleReadyRsp")),
      m_startRsp(a_commands.Id("BattleStartRsp")),
      m_sendFrameReq(a_commands.Id("SendFrameDataReq")),
      m_frameRsp(a_commands.Id("BroadcastFrameDataRsp")),
      m_resultRsp(a_commands.Id("BroadcastBattleResultRsp")),
      m_options(a_options),
      m_log(std::move(a_log)),
      m_udp(
          m_service.GetContext(),
          [this](const asio::ip::udp::endpoint& a_from, std::span<const std::uint8_t> a_datagram) {
              OnDatagram(a_from, a_datagram);
          },
          [this] { Tick(); }),
      m_random(a_options.seed) {
    // Started in the body, not in the initialiser list, because the callbacks use members declared
    // after m_udp, such as m_peers and m_random.
    m_udp.Start();
    m_service.Start();
}

BattleRelay::~BattleRelay() {
    m_service.Stop();
}

// A chance of 0.25 succeeds for raw values below 1073741824, a quarter of the 2^32 possible. A
// chance of zero or less returns before drawing, so it does not move the generator on.
bool BattleRelay::Draw(double a_chance) {
    // From the generator's raw output, which the standard fixes, so a seed means the same
    // drops on every library.
    return a_chance > 0 && static_cast<double>(m_random()) < a_chance * 4294967296.0;
}

BattleRelay::Peer& BattleRelay::PeerAt(const asio::ip::udp::endpoint& a_from) {
    auto& peer = m_peers[a_from];
    if (!peer)
        peer = std::make_unique<Peer>(*this, a_from);
    return *peer;
}

void BattleRelay::Output(const asio::ip::udp::endpoint& a_to, std::span<const std::uint8_t> a_datagram) {
    if (Draw(m_options.loss)) {
        ++m_dropped;
        return;
    }
    // One slot serves all peers, and while it is full no second datagram is held. With A held, B
    // goes out first and A right after it; a dropped datagram does not release A.
    if (!m_heldOut && Draw(m_options.reorder)) {
        m_heldOut.emplace(a_to, std::vector<std::uint8_t>(a_datagram.begin(), a_datagram.end()));
        return;
    }
    m_udp.SendTo(a_to, a_datagram);
    if (m_heldOut) {
        m_udp.SendTo(m_heldOut->first, m_heldOut->second);
        m_heldOut.reset();
    }
}

void BattleRelay::OnDatagram(const asio::ip::udp::endpoint& a_from, std::span<const std::uint8_t> a_datagram) {
    Peer& peer = PeerAt(a_from);
    if (Draw(m_options.loss)) {
        ++m_dropped;
    } else if (!m_heldIn && Draw(m_options.reorder)) {
        m_heldIn.emplace(&peer, std::vector<std::uint8_t>(a_datagram.begin(), a_datagram.end()));
    } else {
        Input(peer, a_datagram);
        if (m_heldIn) {
            // Moved out first: the frames it completes may hold another datagram back.
            auto held = std::move(*m_heldIn);
            m_heldIn.reset();
            Input(*held.first, held.second);
        }
    }
}

void BattleRelay::Input(Peer& a_peer, std::span<const std::uint8_t> a_datagram) {
    a_peer.session.Input(a_datagram, [&](Frame a_frame) { OnFrame(a_peer, a_frame.cmd, a_frame.body); });
}

void BattleRelay::OnFrame(Peer& a_peer, int a_cmd, const std::string& a_body) {
    if (a_cmd == m_readyReq) {
        bool startsNow = false;
        // A repeated ready request is answered again, but it neither seats the peer twice nor
        // restarts the room.
        if (!a_peer.room) {
            // Only the newest room can still be waiting for players; once it has started, the next
            // player opens another.
            if (m_rooms.empty() || m_rooms.back()->started)
                m_rooms.push_back(std::make_unique<Room>(Room{"room-" + std::to_string(m_rooms.size() + 1)}));
            Room& room = *m_rooms.back();
            room.players.push_back(&a_peer);
            a_peer.room = &room;
            if (static_cast<int>(room.players.size()) == m_options.players) {
                room.started = true;
                startsNow = true;
                room.nextFrameMs = NowMs() + static_cast<std::uint32_t>(m_options.frameMs);
            }
        }
        pb::BattleReadyRsp reply;
        reply.set_code(0);
        a_peer.session.Send(PackFrame({m_readyRsp, reply.SerializeAsString()}));
        Room& room = *a_peer.room;
        if (m_log)
            m_log("battle: ready in " + room.id + ", " + std::to_string(room.players.size()) + " of " +
                  std::to_string(m_options.players));
        if (startsNow) {
            pb::BattleStartRsp start;
            start.set_code(0);
            start.set_masterplayerid("player-1");
            SendToRoom(room, m_startRsp, start.SerializeAsString());
            if (m_log)
                m_log("battle: " + room.id + " starts");
        }
        return;
    }
    if (a_cmd == m_sendFrameReq) {
        pb::SendFrameDataReq request;
        // Parsing comes last, so a command from outside a running room is not parsed at all. One
        // that passes waits in pending for the room's next frame.
        if (!a_peer.room || !a_peer.room->started || a_peer.room->ended || !request.ParseFromString(a_body)) {
            if (m_log)
                m_log("battle: a frame command outside a running battle is dropped");
            return;
        }
        *a_peer.room->pending.add_framecmddata() = request.framecmddata();
        if (m_log)
            m_log("battle: command " + std::to_string(request.framecmddata().type()) + " from " +
                  request.framecmddata().playerid());
        return;
    }
    if (m_log)
        m_log("battle: ignored command " + std::to_string(a_cmd));
}

void BattleRelay::SendToRoom(const Room& a_room, int a_cmd, const std::string& a_body) {
    const std::string bytes = PackFrame({a_cmd, a_body});
    for (Peer* player : a_room.players)
        player->session.Send(bytes);
}

// A late tick catches up: with frameMs 50, a frame due at 1000 and the clock at 1120, it sends the
// frames for 1000, 1050 and 1100 and leaves 1150 as the next. Waiting commands go into the first
// of them.
void BattleRelay::StepRoom(Room& a_room, std::uint32_t a_nowMs) {
    // Signed, so the comparison holds across the millisecond count's wrap.
    while (!a_room.ended && static_cast<std::int32_t>(a_nowMs - a_room.nextFrameMs) >= 0) {
        a_room.pending.set_frameid(++a_room.frameId);
        pb::BroadcastFrameDataRsp frame;
        *frame.add_framedata() = std::move(a_room.pending);
        // A moved-from message is valid but its contents are unspecified, so it is cleared before
        // it collects again.
        a_room.pending.Clear();
        SendToRoom(a_room, m_frameRsp, frame.SerializeAsString());
        // Counted from the due time, not from now, so that lateness does not add up.
        a_room.nextFrameMs += static_cast<std::uint32_t>(m_options.frameMs);
        if (a_room.frameId < m_options.frames)
            continue;
        a_room.ended = true;
        pb::BroadcastBattleResultRsp result;
        result.set_code(0);
        for (std::size_t seat = 0; seat < a_room.players.size(); ++seat) {
            pb::BattleResult& player = *result.add_campresult();
            player.set_playerid("player-" + std::to_string(seat + 1));
            player.set_result(1);
            player.set_killcount(0);
        }
        result.set_winnum(1);
        result.set_killcount(0);
        result.set_rank(1);
        SendToRoom(a_room, m_resultRsp, result.SerializeAsString());
        if (m_log)
            m_log("battle: " + a_room.id + " ends after " + std::to_string(a_room.frameId) + " frames, " +
                  std::to_string(m_dropped) + " datagrams dropped so far");
    }
}

void BattleRelay::Tick() {
    // Rooms step first, so that the frames they send are already with the sessions when those
    // update.
    const std::uint32_t now = NowMs();
    for (auto& room : m_rooms)
        if (room->started)
            StepRoom(*room, now);
    for (auto& [endpoint, peer] : m_peers)
        peer->session.Update(now);
}

}  // namespace korvane::standin
