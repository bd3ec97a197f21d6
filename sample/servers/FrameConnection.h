#pragma once

#include "net/FrameCodec.h"
#include "servers/StandinFrame.h"

#include <asio/ip/tcp.hpp>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace korvane::standin {

/// One client of a stand-in server over TCP. It cuts what it reads into frames and hands each to
/// `OnFrame`, and writes what it is given in order. Made with `std::make_shared`: the reads and
/// writes in flight keep it alive, so it goes once its socket is closed and they have ended.
class FrameConnection : public std::enable_shared_from_this<FrameConnection> {
public:
    explicit FrameConnection(asio::ip::tcp::socket a_socket);
    virtual ~FrameConnection() = default;

    /// Starts reading; called once, on the server's thread, as are the rest.
    void Receive();
    /// Queues `a_bytes` to go out after everything written before.
    void Write(std::string a_bytes);
    /// Shuts the connection down both ways and closes it.
    void Close();

protected:
    virtual void OnFrame(Frame a_frame) = 0;

private:
    void WriteNext();

    asio::ip::tcp::socket m_socket;
    std::vector<std::uint8_t> m_buffer;
    FrameParser m_parser;
    std::deque<std::string> m_pending;
};

}  // namespace korvane::standin
