#include "servers/UdpLoop.h"

#include <chrono>

namespace korvane::standin {

UdpLoop::UdpLoop(asio::io_context& a_context, OnDatagram a_onDatagram, std::function<void()> a_onTick)
    : m_socket(a_context, {asio::ip::make_address("127.0.0.1"), 0}),
      m_timer(a_context),
      m_onDatagram(std::move(a_onDatagram)),
      m_onTick(std::move(a_onTick)),
      m_buffer(65536) {
    m_port = m_socket.local_endpoint().port();
}

void UdpLoop::Start() {
    Receive();
    Tick();
}

void UdpLoop::SendTo(const asio::ip::udp::endpoint& a_to, std::span<const std::uint8_t> a_datagram) {
    asio::error_code ignored;
    m_socket.send_to(asio::buffer(a_datagram.data(), a_datagram.size()), a_to, 0, ignored);
}

void UdpLoop::Receive() {
    m_socket.async_receive_from(asio::buffer(m_buffer), m_from, [this](asio::error_code a_error, std::size_t a_nRead) {
        if (a_error == asio::error::operation_aborted)
            return;
        // Any other error belongs to one datagram, such as a peer's port that has closed.
        if (!a_error)
            m_onDatagram(m_from, std::span(m_buffer.data(), a_nRead));
        Receive();
    });
}

void UdpLoop::Tick() {
    m_onTick();
    m_timer.expires_after(std::chrono::milliseconds(5));
    m_timer.async_wait([this](asio::error_code a_error) {
        if (!a_error)
            Tick();
    });
}

}  // namespace korvane::standin
