#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <functional>

namespace korvane::standin {

/// The listening socket of a stand-in TCP server, on loopback and on a port the system picks. It
/// hands each connection it accepts to the connection handler, on the thread that runs the
/// context, until it is closed.
class TcpListener {
public:
    using OnAccept = std::function<void(asio::ip::tcp::socket)>;

    TcpListener(asio::io_context& a_context, OnAccept a_onAccept);

    int GetPort() const { return m_port; }
    void Start() { Accept(); }
    /// Stops accepting; called on the context's thread.
    void Close();

private:
    void Accept();

    asio::ip::tcp::acceptor m_acceptor;
    OnAccept m_onAccept;
    int m_port = 0;
};

}  // namespace korvane::standin
