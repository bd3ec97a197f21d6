#pragma once

#include "servers/ServiceThread.h"
#include "servers/StandinFrame.h"
#include "servers/TcpListener.h"

#include <memory>
#include <mutex>
#include <vector>

namespace korvane::standin {

/// A game server stand-in over TCP on loopback, on a port the system picks. It records every
/// frame it receives and, when asked, echoes it back; it can also send raw bytes and drop its
/// clients, to play a server that misbehaves. It stops when destroyed.
class TcpFrameServer {
public:
    explicit TcpFrameServer(bool a_bEcho = true);
    ~TcpFrameServer();

    int GetPort() const { return m_listener.GetPort(); }
    std::vector<Frame> GetReceived() const;
    int GetAcceptedCount() const;

    /// Sends `a_bytes` as they are to every connected client.
    void SendRaw(std::string a_bytes);
    /// Closes every client connection.
    void CloseClients();
    /// Stops listening and closes every client, as a server that went away.
    void Stop();

private:
    struct Client;
    void OnAccept(asio::ip::tcp::socket a_socket);

    ServiceThread m_service;
    TcpListener m_listener;
    bool m_bEcho;
    mutable std::mutex m_lock;
    std::vector<Frame> m_received;
    std::vector<std::shared_ptr<Client>> m_clients;
    int m_accepted = 0;
};

}  // namespace korvane::standin
