#pragma once

#include "servers/CommandTable.h"
#include "servers/RequestLog.h"
#include "servers/ServiceThread.h"
#include "servers/UdpLoop.h"

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace korvane::standin {

/// The battle server stand-in: KCP over UDP on loopback, on a port the system picks. Players
/// join rooms in the order they say they are ready; once a room's last player is ready it starts,
/// and from then on the relay sends every player of the room one frame each `frameMs`, holding
/// the commands its players sent since the last one, in arrival order. After `frames` frames the
/// room hears its result and its frames stop. The link can be made lossy: `loss` is the share of
/// datagrams dropped and `reorder` the share held back until the next one has gone, both ways,
/// drawn from a generator seeded by `seed`. It stops when destroyed.
class BattleRelay {
public:
    struct Options {
        int players = 1;
        int frames = 200;
        int frameMs = 50;
        double loss = 0;
        double reorder = 0;
        unsigned seed = 1;
    };

    BattleRelay(const CommandTable& a_commands, Options a_options, RequestLog a_log = {});
    ~BattleRelay();

    int GetPort() const { return m_udp.GetPort(); }
    /// Datagrams the lossy link has dropped so far, both ways.
    int GetDroppedCount() const { return m_dropped; }

private:
    struct Peer;
    struct Room;
    void OnDatagram(const asio::ip::udp::endpoint& a_from, std::span<const std::uint8_t> a_datagram);
    void Tick();
    void Input(Peer& a_peer, std::span<const std::uint8_t> a_datagram);
    void Output(const asio::ip::udp::endpoint& a_to, std::span<const std::uint8_t> a_datagram);
    void OnFrame(Peer& a_peer, int a_cmd, const std::string& a_body);
    void StepRoom(Room& a_room, std::uint32_t a_nowMs);
    void SendToRoom(const Room& a_room, int a_cmd, const std::string& a_body);
    bool Draw(double a_chance);
    Peer& PeerAt(const asio::ip::udp::endpoint& a_from);

    int m_readyReq;
    int m_readyRsp;
    int m_startRsp;
    int m_sendFrameReq;
    int m_frameRsp;
    int m_resultRsp;
    Options m_options;
    RequestLog m_log;

    ServiceThread m_service;
    UdpLoop m_udp;
    // The rest is touched only on the relay's thread.
    std::map<asio::ip::udp::endpoint, std::unique_ptr<Peer>> m_peers;
    std::vector<std::unique_ptr<Room>> m_rooms;
    std::mt19937 m_random;
    std::optional<std::pair<asio::ip::udp::endpoint, std::vector<std::uint8_t>>> m_heldOut;
    std::optional<std::pair<Peer*, std::vector<std::uint8_t>>> m_heldIn;
    std::atomic<int> m_dropped{0};
};

}  // namespace korvane::standin
