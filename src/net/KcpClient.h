#pragma once

#include "net/Socket.h"

#include <memory>

namespace korvane {

/// The same frames as `Socket`, carried over KCP on UDP, for the battle server (server type 100).
/// The connection counts as made once the UDP socket is connected; there is no handshake. KCP
/// runs its timers, acknowledgements and retransmissions from `Tick`, once a frame.
class KcpClient final : public Socket {
public:
    static constexpr int kServerType = 100;

    KcpClient(NetService& a_service, int a_serverType);
    ~KcpClient() override;

    void Tick(float a_fElapsed) override;
    /// Queues one frame as one KCP message. With no connection, or a body too long for one
    /// message, it is dropped.
    void SendMsg(int a_nCmd, std::span<const std::uint8_t> a_pbdata) override;
    bool HasConnection() const override;
    /// Datagrams keep no connection to ask about: true once the datagram socket is open and bound to its peer.
    bool IsConnected() const override;
    void ClearSocket() override;

protected:
    bool StartConnection(const asio::ip::address& a_address, int a_port, bool a_bReconnect) override;

private:
    struct UdpConnection;
    std::shared_ptr<UdpConnection> m_udp;
};

}  // namespace korvane
