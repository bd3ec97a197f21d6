/*
 * Runs the KCP transport on two threads. Connecting, sending datagrams and receiving them happen
 * on the strand of a UDP socket, while `SendMsg` and `Tick` drive the same KCP state from the main
 * thread under `kcpMutex`. Received datagrams go through KCP and the frame parser into the shared
 * queue; outgoing frames go into KCP, whose output is posted back to the strand. Each connection
 * carries a generation number, and one that no longer matches the shared number stops delivering.
 */
#include "net/KcpClient.h"

#include "core/Logger.h"
#include "net/FrameCodec.h"
#include "net/Kcp.h"
#include "net/NetService.h"

#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <asio/strand.hpp>

#include <atomic>
#include <chrono>
#include <vector>

namespace korvane {

namespace {

// Datagrams are far below this; a larger one is cut by the platform and then refused by KCP.
constexpr std::size_t kDatagramBufferSize = 65536;

std::uint32_t NowMs() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the value wraps to 0 after 2^32 ms, about 49.7 days. The
    // steady clock is used because it never jumps when the system time is changed.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace

// Pending handlers hold a `shared_ptr` to this object, so it outlives the client's own pointer
// until the last of them has run. It must therefore be created through `make_shared` before
// `Start` is called.
struct KcpClient::UdpConnection : std::enable_shared_from_this<UdpConnection> {
    UdpConnection(asio::io_context& a_context, std::shared_ptr<Shared> a_shared, std::uint64_t a_generation)
        : socket(asio::make_strand(a_context)),
          shared(std::move(a_shared)),
          generation(a_generation),
          kcp(1, [this](std::span<const std::uint8_t> a_datagram) { Output(a_datagram); }),
          receiveBuffer(kDatagramBufferSize) {
        kcp.SetNoDelay(true, 20, 2, true);
    }

    void Start(const asio::ip::udp::endpoint& a_endpoint, bool a_bReconnect) {
        socket.open(a_endpoint.protocol());
        // Connecting a UDP socket only fixes its peer address and exchanges no datagram, so
        // success here does not show that a server is listening.
        socket.async_connect(a_endpoint, [self = shared_from_this(), a_bReconnect](const asio::error_code& a_error) {
            if (a_error) {
                self->shared->Raise(self->generation, a_bReconnect ? Shared::ReconnectFail : Shared::ConnectFail);
                return;
            }
            // Set before the event is raised, so that whoever reacts to the event finds
            // `IsConnected` true and `SendMsg` does not drop its frame.
            self->connected = true;
            self->shared->Raise(self->generation, a_bReconnect ? Shared::ReconnectSuccess : Shared::ConnectSuccess);
            self->Receive();
        });
    }

    void Receive() {
        socket.async_receive(asio::buffer(receiveBuffer),
                             [self = shared_from_this()](const asio::error_code& a_error, std::size_t a_nRead) {
                                 self->OnReceive(a_error, a_nRead);
                             });
    }

    void OnReceive(const asio::error_code& a_error, std::size_t a_nRead) {
        if (a_error) {
            // `Close` cancels the pending receive with this error, so a deliberate close is not
            // reported as a lost connection. Either way no further receive is started and the loop
            // ends.
            if (a_error != asio::error::operation_aborted)
                shared->Raise(generation, Shared::Disconnected);
            return;
        }
        {
            // Held across the generation check and the pushes, so both see one state of the shared
            // data. Where both locks are needed, this one is taken before `kcpMutex`.
            std::lock_guard lock(shared->lock);
            if (generation != shared->generation)
                return;
            std::lock_guard kcpLock(kcpMutex);
            // Only the bytes of this datagram reach KCP; garbage is refused there and dropped.
            kcp.Input(std::span(receiveBuffer.data(), a_nRead));
            // One datagram may complete no message or several, so KCP is drained until the size
            // turns negative. A size of 0 is still a message and must be taken out, or those
            // behind it would wait.
            for (int size = kcp.PeekSize(); size >= 0; size = kcp.PeekSize()) {
                message.resize(static_cast<std::size_t>(size));
                kcp.Recv(message);
                parser.Feed(message, [this](std::uint16_t a_cmd, std::span<const std::uint8_t> a_body) {
                    shared->queue.Push(a_cmd, a_body);
                });
            }
        }
        // Started only after the datagram has been processed: a single receive is outstanding at a
        // time, so `receiveBuffer` is not overwritten while KCP reads it.
        Receive();
    }

    // Called with `kcpMutex` held, from the main thread's update and send.
    void Output(std::span<const std::uint8_t> a_datagram) {
        // The send finishes after this call has returned, so the bytes are copied into a vector
        // that the handlers keep alive.
        auto datagram = std::make_shared<std::vector<std::uint8_t>>(a_datagram.begin(), a_datagram.end());
        asio::post(socket.get_executor(), [self = shared_from_this(), datagram] {
            self->socket.async_send(asio::buffer(*datagram),
                                    [self, datagram](const asio::error_code& a_error, std::size_t) {
                                        // Reported on the main thread as a disconnection.
                                        if (a_error && a_error != asio::error::operation_aborted)
                                            self->shared->Raise(self->generation, Shared::Disconnected);
                                    });
        });
    }

    // Posted to the strand because the socket may be in use there; the actual close happens after
    // this returns.
    void Close() {
        asio::post(socket.get_executor(), [self = shared_from_this()] {
            asio::error_code ignored;
            self->socket.close(ignored);
        });
    }

    asio::ip::udp::socket socket;
    std::shared_ptr<Shared> shared;
    std::uint64_t generation;
    // Written on the strand and read on the main thread, hence atomic.
    std::atomic<bool> connected = false;
    // KCP is fed on the worker and updated and sent through on the main thread; this keeps
    // the two apart.
    std::mutex kcpMutex;
    Kcp kcp;
    std::vector<std::uint8_t> receiveBuffer;
    std::vector<std::uint8_t> message;
    FrameParser parser;
};

KcpClient::KcpClient(NetService& a_service, int a_serverType) : Socket(a_service, a_serverType) {}

KcpClient::~KcpClient() {
    if (m_udp)
        m_udp->Close();
}

bool KcpClient::HasConnection() const {
    return m_udp != nullptr;
}

bool KcpClient::IsConnected() const {
    return m_udp && m_udp->connected;
}

// The return value only says that the attempt was started. Its outcome arrives later as one of the
// events raised in `UdpConnection::Start`.
bool KcpClient::StartConnection(const asio::ip::address& a_address, int a_port, bool a_bReconnect) {
    auto connection = std::make_shared<UdpConnection>(m_service.GetContext(), m_shared, NextGeneration());
    connection->Start({a_address, static_cast<unsigned short>(a_port)}, a_bReconnect);
    m_udp = std::move(connection);
    return true;
}

void KcpClient::ClearSocket() {
    // Moving to a new generation before clearing the queue keeps a late datagram of the old
    // connection from adding frames to the emptied queue.
    NextGeneration();
    m_shared->queue.Clear();
    if (m_udp) {
        m_udp->Close();
        m_udp.reset();
    }
}

void KcpClient::SendMsg(int a_nCmd, std::span<const std::uint8_t> a_pbdata) {
    if (!m_udp || !m_udp->connected)
        return;
    // The limit applies to the packed frame, whereas the logged size is that of the body alone.
    if (!PackFrame(a_nCmd, a_pbdata, m_sendBytes) || m_sendBytes.GetDataCount() > m_udp->kcp.MaxMessageSize()) {
        Logger::Error("发送消息{0}失败，消息体{1}字节超出KCP消息长度", a_nCmd, a_pbdata.size());
        return;
    }
    std::lock_guard lock(m_udp->kcpMutex);
    m_udp->kcp.Send(m_sendBytes.GetData());
}

void KcpClient::Tick(float a_fElapsed) {
    if (!IsValid())
        return;
    // Runs before the KCP update, so frames sent by callbacks in here are already in KCP when it
    // is updated in the same tick.
    Socket::Tick(a_fElapsed);
    // A callback may have closed or replaced the connection; update whatever is current.
    if (auto connection = m_udp) {
        std::lock_guard lock(connection->kcpMutex);
        connection->kcp.Update(NowMs());
    }
}

}  // namespace korvane
