#pragma once

#include "servers/StandinFrame.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace korvane::standin {

/// A game server stand-in over TCP on loopback, on a port the system picks. It records every
/// frame it receives and, when asked, echoes it back; it can also send raw bytes and drop its
/// clients, to play a server that misbehaves. It stops when destroyed.
class TcpFrameServer {
public:
    explicit TcpFrameServer(bool a_bEcho = true);
    ~TcpFrameServer();

    int GetPort() const { return m_port; }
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
    void Accept();

    asio::io_context m_context;
    // Keeps the server's thread alive while no client or accept is pending.
    asio::executor_work_guard<asio::io_context::executor_type> m_work{m_context.get_executor()};
    asio::ip::tcp::acceptor m_acceptor;
    bool m_bEcho;
    int m_port = 0;
    mutable std::mutex m_lock;
    std::vector<Frame> m_received;
    std::vector<std::shared_ptr<Client>> m_clients;
    int m_accepted = 0;
    std::thread m_thread;
};

}  // namespace korvane::standin
