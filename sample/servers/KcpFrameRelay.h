#pragma once

#include "servers/ServiceThread.h"
#include "servers/StandinFrame.h"
#include "servers/UdpLoop.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace korvane::standin {

/// A battle server stand-in: KCP over UDP on loopback, on a port the system picks. Every frame a
/// player sends is recorded and relayed to every player, the sender too, as a battle server
/// relays frame commands. It stops when destroyed.
class KcpFrameRelay {
public:
    KcpFrameRelay();
    ~KcpFrameRelay();

    int GetPort() const { return m_udp.GetPort(); }
    std::vector<Frame> GetReceived() const;
    /// Sends one datagram as it is to every player, bypassing KCP.
    void SendRawDatagram(std::string a_bytes);
    /// Sends bytes to every player as one KCP message, so that frames can be cut anywhere.
    void SendMessage(std::string a_bytes);

private:
    struct Peer;
    void OnDatagram(const asio::ip::udp::endpoint& a_from, std::span<const std::uint8_t> a_datagram);
    void Tick();
    Peer& PeerAt(const asio::ip::udp::endpoint& a_from);

    ServiceThread m_service;
    UdpLoop m_udp;
    std::map<asio::ip::udp::endpoint, std::unique_ptr<Peer>> m_peers;
    mutable std::mutex m_lock;
    std::vector<Frame> m_received;
};

}  // namespace korvane::standin
