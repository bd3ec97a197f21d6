#pragma once

#include "net/FrameCodec.h"
#include "net/Kcp.h"
#include "servers/CommandTable.h"
#include "servers/StandinFrame.h"

#include <google/protobuf/message_lite.h>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/write.hpp>

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace korvane::test {

using namespace std::chrono_literals;

/// The command ids the sample module's own table gives, as the stand-ins read them.
inline const standin::CommandTable& SampleCommands() {
    // Loaded on the first call and shared by the later ones.
    static const standin::CommandTable table =
        standin::CommandTable::Load(KORVANE_SOURCE_DIR "/sample/Assets/HotUpdateResources/Data/Cmd.json");
    return table;
}

/// A client of a stand-in that polls for frames, so that a server that stays silent fails the
/// test by a time-out instead of hanging it.
template <class Derived>
class PeerBase {
public:
    /// The next frame, or nothing once `a_timeout` passed without one.
    std::optional<standin::Frame> Next(std::chrono::milliseconds a_timeout = 5000ms) {
        const auto deadline = std::chrono::steady_clock::now() + a_timeout;
        // A queued frame is returned without polling. With a zero time-out an empty queue gives
        // nothing, without a single Poll.
        while (m_frames.empty() && std::chrono::steady_clock::now() < deadline) {
            static_cast<Derived*>(this)->Poll();
            if (m_frames.empty())
                std::this_thread::sleep_for(1ms);
        }
        if (m_frames.empty())
            return std::nullopt;
        standin::Frame frame = m_frames.front();
        m_frames.pop_front();
        return frame;
    }

    /// The next frame, which must be a `T` under `a_cmd`.
    template <class T>
    std::optional<T> Expect(int a_cmd, std::chrono::milliseconds a_timeout = 5000ms) {
        // The frame leaves the queue before it is checked, so one with another command is lost to
        // later calls. A time-out, a wrong command and an unreadable body all give the same empty
        // result.
        const auto frame = Next(a_timeout);
        T message;
        if (!frame || frame->cmd != a_cmd || !message.ParseFromString(frame->body))
            return std::nullopt;
        return message;
    }

protected:
    void Feed(std::span<const std::uint8_t> a_bytes) {
        m_parser.Feed(a_bytes, [&](std::uint16_t a_cmd, std::span<const std::uint8_t> a_body) {
            // The body is only a view, so its bytes are copied into the queued frame.
            m_frames.push_back({a_cmd, std::string(a_body.begin(), a_body.end())});
        });
    }

    FrameParser m_parser;
    std::deque<standin::Frame> m_frames;
};

class TcpPeer : public PeerBase<TcpPeer> {
public:
    explicit TcpPeer(int a_port) : m_socket(m_context) {
        m_socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(a_port)});
        m_socket.non_blocking(true);
    }

    void Send(int a_cmd, const google::protobuf::MessageLite& a_message) {
        // On a non-blocking socket a full send buffer would make asio::write throw part way
        // through a frame.
        m_socket.non_blocking(false);
        asio::write(m_socket, asio::buffer(standin::PackFrame({a_cmd, a_message.SerializeAsString()})));
        m_socket.non_blocking(true);
    }

    void Poll() {
        std::uint8_t bytes[4096];
        asio::error_code error;
        const std::size_t read = m_socket.read_some(asio::buffer(bytes), error);
        // Having no data is an error here, and so is a closed connection; both look like silence,
        // and Next runs to its deadline.
        if (!error)
            Feed({bytes, read});
    }

private:
    // Declared before the socket, which needs it from construction to destruction.
    asio::io_context m_context;
    asio::ip::tcp::socket m_socket;
};

/// A battle client: the same KCP conversation as the game's.
class KcpPeer : public PeerBase<KcpPeer> {
public:
    explicit KcpPeer(int a_port)
        : m_socket(m_context, {asio::ip::make_address("127.0.0.1"), 0}),
          m_kcp(1, [this](std::span<const std::uint8_t> a_datagram) {
              // A failed send counts as a lost datagram, which KCP sends again.
              asio::error_code ignored;
              m_socket.send(asio::buffer(a_datagram.data(), a_datagram.size()), 0, ignored);
          }) {
        m_socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(a_port)});
        m_socket.non_blocking(true);
        m_kcp.SetNoDelay(true, 10, 2, true);
    }

    void Send(int a_cmd, const google::protobuf::MessageLite& a_message) {
        const std::string bytes = standin::PackFrame({a_cmd, a_message.SerializeAsString()});
        m_kcp.Send({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    }

    void Poll() {
        std::uint8_t datagram[2048];
        asio::error_code error;
        // Drains the waiting datagrams; the loop ends on the error that says none is left.
        for (std::size_t read = m_socket.receive(asio::buffer(datagram), 0, error); !error;
             read = m_socket.receive(asio::buffer(datagram), 0, error))
            m_kcp.Input({datagram, read});
        for (int size = m_kcp.PeekSize(); size >= 0; size = m_kcp.PeekSize()) {
            std::vector<std::uint8_t> message(static_cast<std::size_t>(size));
            m_kcp.Recv(message);
            Feed(message);
        }
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        // The cast keeps the low 32 bits, so this clock wraps about every 49.7 days.
        m_kcp.Update(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
    }

private:
    asio::io_context m_context;
    asio::ip::udp::socket m_socket;
    Kcp m_kcp;
};

}  // namespace korvane::test
