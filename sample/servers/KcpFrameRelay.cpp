#include "servers/KcpFrameRelay.h"

#include "net/FrameCodec.h"
#include "net/Kcp.h"

#include <asio/post.hpp>

#include <chrono>
#include <future>

namespace korvane::standin {

namespace {

std::uint32_t NowMs() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::span<const std::uint8_t> AsBytes(const std::string& a_text) {
    return {reinterpret_cast<const std::uint8_t*>(a_text.data()), a_text.size()};
}

}  // namespace

struct KcpFrameRelay::Peer {
    Peer(asio::ip::udp::socket& a_socket, asio::ip::udp::endpoint a_endpoint)
        : kcp(1, [&a_socket, a_endpoint](std::span<const std::uint8_t> a_datagram) {
              asio::error_code ignored;
              a_socket.send_to(asio::buffer(a_datagram.data(), a_datagram.size()), a_endpoint, 0, ignored);
          }) {
        kcp.SetNoDelay(true, 10, 2, true);
    }

    Kcp kcp;
    FrameParser parser;
    std::vector<std::uint8_t> message;
};

KcpFrameRelay::KcpFrameRelay()
    : m_socket(m_context, {asio::ip::make_address("127.0.0.1"), 0}), m_timer(m_context), m_buffer(65536) {
    m_port = m_socket.local_endpoint().port();
    Receive();
    Tick();
    m_thread = std::thread([this] { m_context.run(); });
}

KcpFrameRelay::~KcpFrameRelay() {
    m_context.stop();
    m_thread.join();
}

KcpFrameRelay::Peer& KcpFrameRelay::PeerAt(const asio::ip::udp::endpoint& a_from) {
    auto& peer = m_peers[a_from];
    if (!peer)
        peer = std::make_unique<Peer>(m_socket, a_from);
    return *peer;
}

void KcpFrameRelay::Receive() {
    m_socket.async_receive_from(asio::buffer(m_buffer), m_from, [this](asio::error_code a_error, std::size_t a_nRead) {
        if (a_error == asio::error::operation_aborted)
            return;
        if (!a_error) {
            Peer& peer = PeerAt(m_from);
            peer.kcp.Input(std::span(m_buffer.data(), a_nRead));
            std::vector<Frame> frames;
            for (int size = peer.kcp.PeekSize(); size >= 0; size = peer.kcp.PeekSize()) {
                peer.message.resize(static_cast<std::size_t>(size));
                peer.kcp.Recv(peer.message);
                peer.parser.Feed(peer.message, [&](std::uint16_t a_cmd, std::span<const std::uint8_t> a_body) {
                    frames.push_back({a_cmd, std::string(a_body.begin(), a_body.end())});
                });
            }
            {
                // Recorded before the relay, so a reply means it is counted.
                std::lock_guard lock(m_lock);
                m_received.insert(m_received.end(), frames.begin(), frames.end());
            }
            for (const Frame& frame : frames) {
                const std::string bytes = PackFrame(frame);
                for (auto& [endpoint, other] : m_peers)
                    other->kcp.Send(AsBytes(bytes));
            }
        }
        Receive();
    });
}

void KcpFrameRelay::Tick() {
    for (auto& [endpoint, peer] : m_peers)
        peer->kcp.Update(NowMs());
    m_timer.expires_after(std::chrono::milliseconds(5));
    m_timer.async_wait([this](asio::error_code a_error) {
        if (!a_error)
            Tick();
    });
}

std::vector<Frame> KcpFrameRelay::GetReceived() const {
    std::lock_guard lock(m_lock);
    return m_received;
}

void KcpFrameRelay::SendRawDatagram(std::string a_bytes) {
    std::promise<void> done;
    asio::post(m_context, [&] {
        for (auto& [endpoint, peer] : m_peers) {
            asio::error_code ignored;
            m_socket.send_to(asio::buffer(a_bytes), endpoint, 0, ignored);
        }
        done.set_value();
    });
    done.get_future().wait();
}

void KcpFrameRelay::SendMessage(std::string a_bytes) {
    std::promise<void> done;
    asio::post(m_context, [&] {
        for (auto& [endpoint, peer] : m_peers)
            peer->kcp.Send(AsBytes(a_bytes));
        done.set_value();
    });
    done.get_future().wait();
}

}  // namespace korvane::standin
