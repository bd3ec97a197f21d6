#pragma once

#include "servers/StandinFrame.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <asio/steady_timer.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace korvane::standin {

/// A battle server stand-in: KCP over UDP on loopback, on a port the system picks. Every frame a
/// player sends is recorded and relayed to every player, the sender too, as a battle server
/// relays frame commands. It stops when destroyed.
class KcpFrameRelay {
public:
    KcpFrameRelay();
    ~KcpFrameRelay();

    int GetPort() const { return m_port; }
    std::vector<Frame> GetReceived() const;
    /// Sends one datagram as it is to every player, bypassing KCP.
    void SendRawDatagram(std::string a_bytes);
    /// Sends bytes to every player as one KCP message, so that frames can be cut anywhere.
    void SendMessage(std::string a_bytes);

private:
    struct Peer;
    void Receive();
    void Tick();
    Peer& PeerAt(const asio::ip::udp::endpoint& a_from);

    asio::io_context m_context;
    asio::ip::udp::socket m_socket;
    asio::steady_timer m_timer;
    int m_port = 0;
    std::vector<std::uint8_t> m_buffer;
    asio::ip::udp::endpoint m_from;
    std::map<asio::ip::udp::endpoint, std::unique_ptr<Peer>> m_peers;
    mutable std::mutex m_lock;
    std::vector<Frame> m_received;
    std::thread m_thread;
};

}  // namespace korvane::standin
