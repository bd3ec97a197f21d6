#pragma once

#include "net/FrameCodec.h"
#include "net/Kcp.h"
#include "servers/StandinFrame.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace korvane::standin {

/// The millisecond clock a stand-in's KCP sessions are updated on.
std::uint32_t NowMs();

/// One player's KCP session with a stand-in battle server: datagrams in, whole frames out, and
/// frames sent as one message each. Not thread-safe: the server's thread makes every call.
class KcpSession {
public:
    /// `a_output` puts each datagram on the wire.
    explicit KcpSession(Kcp::Output a_output);

    /// Feeds one datagram and hands every frame it completes to `a_onFrame`, in order.
    void Input(std::span<const std::uint8_t> a_datagram, const std::function<void(Frame)>& a_onFrame);
    /// Sends `a_bytes` as one message.
    void Send(const std::string& a_bytes);
    void Update(std::uint32_t a_nowMs) { m_kcp.Update(a_nowMs); }

private:
    Kcp m_kcp;
    FrameParser m_parser;
    std::vector<std::uint8_t> m_message;
};

}  // namespace korvane::standin
