/*
 * Echoes each frame a peer sends to all known peers, the sender included, and keeps a record of
 * what arrived. Datagrams and ticks drive the sessions; the record is also read through
 * GetReceived, so it has a lock of its own. A peer becomes known by its first datagram, and
 * nothing is sent to it before that.
 */
#include "servers/KcpFrameRelay.h"

#include "servers/KcpSession.h"

namespace korvane::standin {

struct KcpFrameRelay::Peer {
    Peer(UdpLoop& a_udp, asio::ip::udp::endpoint a_endpoint)
        : session([&a_udp, a_endpoint](std::span<const std::uint8_t> a_datagram) {
              a_udp.SendTo(a_endpoint, a_datagram);
          }) {}

    KcpSession session;
};

KcpFrameRelay::KcpFrameRelay()
    : m_udp(
          m_service.GetContext(),
          [this](const asio::ip::udp::endpoint& a_from, std::span<const std::uint8_t> a_datagram) {
              OnDatagram(a_from, a_datagram);
          },
          [this] { Tick(); }) {
    m_udp.Start();
    m_service.Start();
}

KcpFrameRelay::~KcpFrameRelay() {
    m_service.Stop();
}

KcpFrameRelay::Peer& KcpFrameRelay::PeerAt(const asio::ip::udp::endpoint& a_from) {
    auto& peer = m_peers[a_from];
    if (!peer)
        peer = std::make_unique<Peer>(m_udp, a_from);
    return *peer;
}

void KcpFrameRelay::OnDatagram(const asio::ip::udp::endpoint& a_from, std::span<const std::uint8_t> a_datagram) {
    std::vector<Frame> frames;
    // Collected first, so that sending starts only once the session has finished with its input.
    PeerAt(a_from).session.Input(a_datagram, [&](Frame a_frame) { frames.push_back(std::move(a_frame)); });
    {
        // Recorded before the relay, so a reply means it is counted.
        std::lock_guard lock(m_lock);
        m_received.insert(m_received.end(), frames.begin(), frames.end());
    }
    for (const Frame& frame : frames) {
        const std::string bytes = PackFrame(frame);
        for (auto& [endpoint, other] : m_peers)
            other->session.Send(bytes);
    }
}

void KcpFrameRelay::Tick() {
    const std::uint32_t now = NowMs();
    for (auto& [endpoint, peer] : m_peers)
        peer->session.Update(now);
}

std::vector<Frame> KcpFrameRelay::GetReceived() const {
    std::lock_guard lock(m_lock);
    return m_received;
}

// Goes straight to the socket, past the sessions, so peers get bytes that their KCP session did
// not wrap. The lambda refers to a_bytes, which has to live until it has run.
void KcpFrameRelay::SendRawDatagram(std::string a_bytes) {
    m_service.Call([&] {
        for (auto& [endpoint, peer] : m_peers)
            m_udp.SendTo(endpoint, {reinterpret_cast<const std::uint8_t*>(a_bytes.data()), a_bytes.size()});
    });
}

// Goes through each session but not through PackFrame, so the bytes need not form a frame.
void KcpFrameRelay::SendMessage(std::string a_bytes) {
    m_service.Call([&] {
        for (auto& [endpoint, peer] : m_peers)
            peer->session.Send(a_bytes);
    });
}

}  // namespace korvane::standin
