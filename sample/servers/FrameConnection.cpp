/*
 * Runs one chain of reads and one of writes on a TCP socket. Each handler holds a shared pointer
 * to the connection and starts the next step, so a chain that meets an error ends and lets go of
 * it.
 */
#include "servers/FrameConnection.h"

#include <asio/write.hpp>

namespace korvane::standin {

FrameConnection::FrameConnection(asio::ip::tcp::socket a_socket) : m_socket(std::move(a_socket)), m_buffer(4096) {}

void FrameConnection::Receive() {
    m_socket.async_read_some(
        asio::buffer(m_buffer), [self = shared_from_this()](asio::error_code a_error, std::size_t a_nRead) {
            if (a_error)
                return;
            self->m_parser.Feed(std::span(self->m_buffer.data(), a_nRead),
                                [&](std::uint16_t a_cmd, std::span<const std::uint8_t> a_body) {
                                    self->OnFrame({a_cmd, std::string(a_body.begin(), a_body.end())});
                                });
            self->Receive();
        });
}

void FrameConnection::Write(std::string a_bytes) {
    m_pending.push_back(std::move(a_bytes));
    // The entry being written stays at the front until it is done, so a size of one means no write
    // is running.
    if (m_pending.size() == 1)
        WriteNext();
}

// One write at a time, so that bytes leave in the order they were given.
void FrameConnection::WriteNext() {
    asio::async_write(m_socket, asio::buffer(m_pending.front()),
                      [self = shared_from_this()](asio::error_code a_error, std::size_t) {
                          self->m_pending.pop_front();
                          if (!a_error && !self->m_pending.empty())
                              self->WriteNext();
                      });
}

// Closing ends both chains, since what is in flight completes with an error.
void FrameConnection::Close() {
    asio::error_code ignored;
    m_socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    m_socket.close(ignored);
}

}  // namespace korvane::standin
