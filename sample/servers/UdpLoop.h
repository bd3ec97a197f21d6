#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <asio/steady_timer.hpp>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace korvane::standin {

/// The UDP socket of a stand-in KCP server, on loopback and on a port the system picks, with the
/// timer its sessions are updated on. Each datagram that comes in goes to the datagram handler,
/// and the tick handler runs every 5 ms; both on the thread that runs the context.
class UdpLoop {
public:
    using OnDatagram = std::function<void(const asio::ip::udp::endpoint&, std::span<const std::uint8_t>)>;

    UdpLoop(asio::io_context& a_context, OnDatagram a_onDatagram, std::function<void()> a_onTick);

    int GetPort() const { return m_port; }
    /// Runs the first tick and starts receiving; called once the handlers' state is built.
    void Start();
    void SendTo(const asio::ip::udp::endpoint& a_to, std::span<const std::uint8_t> a_datagram);

private:
    void Receive();
    void Tick();

    asio::ip::udp::socket m_socket;
    asio::steady_timer m_timer;
    OnDatagram m_onDatagram;
    std::function<void()> m_onTick;
    int m_port = 0;
    std::vector<std::uint8_t> m_buffer;
    asio::ip::udp::endpoint m_from;
};

}  // namespace korvane::standin
