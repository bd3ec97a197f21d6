#include "servers/TcpListener.h"

namespace korvane::standin {

TcpListener::TcpListener(asio::io_context& a_context, OnAccept a_onAccept)
    : m_acceptor(a_context, {asio::ip::make_address("127.0.0.1"), 0}), m_onAccept(std::move(a_onAccept)) {
    m_port = m_acceptor.local_endpoint().port();
}

void TcpListener::Close() {
    asio::error_code ignored;
    m_acceptor.close(ignored);
}

void TcpListener::Accept() {
    m_acceptor.async_accept([this](asio::error_code a_error, asio::ip::tcp::socket a_socket) {
        if (a_error)
            return;
        m_onAccept(std::move(a_socket));
        Accept();
    });
}

}  // namespace korvane::standin
