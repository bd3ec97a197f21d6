#include "servers/KcpSession.h"

#include <chrono>

namespace korvane::standin {

namespace {

// The players' conversation with the battle server.
constexpr std::uint32_t kConversation = 1;

}  // namespace

std::uint32_t NowMs() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

KcpSession::KcpSession(Kcp::Output a_output) : m_kcp(kConversation, std::move(a_output)) {
    m_kcp.SetNoDelay(true, 10, 2, true);
}

void KcpSession::Input(std::span<const std::uint8_t> a_datagram, const std::function<void(Frame)>& a_onFrame) {
    m_kcp.Input(a_datagram);
    for (int size = m_kcp.PeekSize(); size >= 0; size = m_kcp.PeekSize()) {
        m_message.resize(static_cast<std::size_t>(size));
        m_kcp.Recv(m_message);
        m_parser.Feed(m_message, [&](std::uint16_t a_cmd, std::span<const std::uint8_t> a_body) {
            a_onFrame({a_cmd, std::string(a_body.begin(), a_body.end())});
        });
    }
}

void KcpSession::Send(const std::string& a_bytes) {
    m_kcp.Send({reinterpret_cast<const std::uint8_t*>(a_bytes.data()), a_bytes.size()});
}

}  // namespace korvane::standin
