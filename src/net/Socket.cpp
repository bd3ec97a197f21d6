#include "net/Socket.h"

#include "core/Logger.h"
#include "net/FrameCodec.h"
#include "net/NetService.h"

#include <asio/connect.hpp>
#include <asio/post.hpp>
#include <asio/strand.hpp>
#include <asio/write.hpp>

#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <exception>
#include <future>
#include <system_error>
#include <vector>

namespace korvane {

namespace {

// How long the main thread waits for a reconnect attempt's connect before counting it as failed.
constexpr auto kReconnectWait = std::chrono::milliseconds(5000);
constexpr std::size_t kReceiveBufferSize = 32768;

}  // namespace

struct Socket::TcpConnection : std::enable_shared_from_this<TcpConnection> {
    TcpConnection(asio::io_context& a_context, std::shared_ptr<Shared> a_shared, std::uint64_t a_generation)
        : socket(asio::make_strand(a_context)),
          shared(std::move(a_shared)),
          generation(a_generation),
          receiveBuffer(kReceiveBufferSize) {}

    void Start(const asio::ip::tcp::endpoint& a_endpoint, bool a_bReconnect) {
        socket.open(a_endpoint.protocol());
        handle = socket.native_handle();
        socket.async_connect(a_endpoint, [self = shared_from_this(), a_bReconnect](const asio::error_code& a_error) {
            self->OnConnect(a_error, a_bReconnect);
        });
    }

    void OnConnect(const asio::error_code& a_error, bool a_bReconnect) {
        if (a_error) {
            shared->Raise(generation, a_bReconnect ? Shared::ReconnectFail : Shared::ConnectFail);
        } else {
            connected = true;
            shared->Raise(generation, a_bReconnect ? Shared::ReconnectSuccess : Shared::ConnectSuccess);
            Receive();
        }
        connectDone.set_value();
    }

    void Receive() {
        socket.async_read_some(asio::buffer(receiveBuffer),
                               [self = shared_from_this()](const asio::error_code& a_error, std::size_t a_nRead) {
                                   self->OnReceive(a_error, a_nRead);
                               });
    }

    void OnReceive(const asio::error_code& a_error, std::size_t a_nRead) {
        if (a_error) {
            // The peer closed, or the connection broke. A close of our own bumps the generation
            // first, so it is never reported.
            shared->Raise(generation, Shared::Disconnected);
            return;
        }
        {
            std::lock_guard lock(shared->lock);
            if (generation != shared->generation)
                return;
            FrameQueue::Writer writer(shared->queue);
            parser.Feed(
                std::span(receiveBuffer.data(), a_nRead),
                [&writer](std::uint16_t a_cmd, std::span<const std::uint8_t> a_body) { writer.Push(a_cmd, a_body); });
        }
        Receive();
    }

    // Main thread only.
    asio::error_code Send(std::span<const std::uint8_t> a_bytes) {
        // A write on a connection still being made waits for the handshake, which a peer that never
        // answers holds up for minutes; it fails at once instead, as the platform's send on a socket
        // that is not connected does.
        if (!IsUp())
            return asio::error::not_connected;
        // A write after a failed one may never complete, which would hang the frame: the
        // connection is broken for good, so every later send fails the same way.
        if (sendError)
            return sendError;
        std::promise<asio::error_code> done;
        auto result = done.get_future();
        asio::post(socket.get_executor(), [this, a_bytes, &done] {
            asio::async_write(socket, asio::buffer(a_bytes.data(), a_bytes.size()),
                              [&done](const asio::error_code& a_error, std::size_t) { done.set_value(a_error); });
        });
        sendError = result.get();
        return sendError;
    }

    // Main thread only. The kernel may have completed the handshake a moment before the connect's
    // completion has run; the socket then has its peer, and a send goes through.
    bool IsUp() const {
        if (connected)
            return true;
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        return ::getpeername(handle, reinterpret_cast<sockaddr*>(&peer), &size) == 0;
    }

    // Main thread only. A zero-byte send, which asio would skip, straight to the platform: it fails once
    // the connect was refused or the connection broke, and would block only while it is being made.
    bool Probe() {
        std::promise<bool> done;
        auto result = done.get_future();
        asio::post(socket.get_executor(), [this, &done] {
            if (!socket.is_open()) {
                done.set_value(false);
                return;
            }
            static const char probe = 0;
            const bool sent = ::send(socket.native_handle(), &probe, 0, MSG_NOSIGNAL | MSG_DONTWAIT) >= 0;
            done.set_value(sent || errno == EAGAIN || errno == EWOULDBLOCK);
        });
        return result.get();
    }

    void Close() {
        asio::post(socket.get_executor(), [self = shared_from_this()] {
            asio::error_code ignored;
            self->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            self->socket.close(ignored);
        });
    }

    asio::ip::tcp::socket socket;
    std::shared_ptr<Shared> shared;
    std::uint64_t generation;
    std::vector<std::uint8_t> receiveBuffer;
    FrameParser parser;
    std::promise<void> connectDone;
    std::atomic<bool> connected = false;
    // Read by the main thread; the socket is closed only once the main thread has let go of it.
    asio::ip::tcp::socket::native_handle_type handle = -1;
    asio::error_code sendError;
};

void Socket::Shared::Raise(std::uint64_t a_generation, EFlag a_flag) {
    std::lock_guard guard(lock);
    if (a_generation == generation)
        flags |= a_flag;
}

Socket::Socket(NetService& a_service, int a_serverType) : m_service(a_service), m_serverType(a_serverType) {}

Socket::~Socket() {
    if (m_connection)
        m_connection->Close();
}

void Socket::Connect(const std::string& a_addr, bool a_bDomainName, int a_port, bool a_bReconnect) {
    m_bValid = true;
    InitSocket(a_addr, a_bDomainName, a_port, a_bReconnect);
}

void Socket::Reconnect() {
    if (!m_bValid) {
        Logger::Error("socket {0} 无效", m_serverType);
        return;
    }
    ClearSocket();
    m_fReconnectTime = 0.01f;
    m_nReconnectCount = 3;
    Logger::LogEx("net", "命令重连3次");
}

void Socket::Close() {
    m_bValid = false;
    ClearSocket();
}

bool Socket::HasConnection() const {
    return m_connection != nullptr;
}

bool Socket::IsConnected() const {
    // A socket whose handshake is under way has no peer yet; the zero-byte send would only wait there.
    return m_connection && m_connection->IsUp() && m_connection->Probe();
}

std::uint64_t Socket::NextGeneration() {
    std::lock_guard guard(m_shared->lock);
    m_shared->flags = 0;
    m_generation = ++m_shared->generation;
    return m_generation;
}

bool Socket::TestFlag(Shared::EFlag a_flag) {
    std::lock_guard guard(m_shared->lock);
    return (m_shared->flags & a_flag) != 0;
}

void Socket::ClearFlag(Shared::EFlag a_flag) {
    std::lock_guard guard(m_shared->lock);
    m_shared->flags &= ~static_cast<unsigned>(a_flag);
}

bool Socket::TakeFlag(Shared::EFlag a_flag) {
    std::lock_guard guard(m_shared->lock);
    const bool set = (m_shared->flags & a_flag) != 0;
    m_shared->flags &= ~static_cast<unsigned>(a_flag);
    return set;
}

Socket::Endpoint Socket::Resolve(const std::string& a_addr, bool a_bDomainName) {
    Endpoint endpoint;
    if (a_bDomainName) {
        asio::ip::tcp::resolver resolver(m_service.GetContext());
        asio::error_code error;
        const auto results = resolver.resolve(a_addr, "", error);
        if (error || results.empty())
            return endpoint;
        endpoint.address = results.begin()->endpoint().address();
    } else {
        asio::error_code error;
        endpoint.address = asio::ip::make_address(a_addr, error);
        if (error)
            throw std::invalid_argument("not an IP address: " + a_addr);
    }
    endpoint.ok = true;
    return endpoint;
}

void Socket::InitSocket(const std::string& a_addr, bool a_bDomainName, int a_port, bool a_bReconnect) {
    if (HasConnection())
        return;
    try {
        const Endpoint endpoint = Resolve(a_addr, a_bDomainName);
        if (!endpoint.ok) {
            Logger::Error("连接socket失败，无法解析地址{0}", a_addr);
            // A first connect leaves the socket unusable. An attempt of a reconnection round, as on a
            // phone whose network is gone, fails like any other: the round goes on and reports its end.
            if (a_bReconnect)
                FailReconnectAttempt();
            else
                m_bValid = false;
            return;
        }
        if (a_port <= 0 || a_port > 65535)
            throw std::invalid_argument("port out of range");
        if (!StartConnection(endpoint.address, a_port, a_bReconnect))
            return;
    } catch (const std::exception& a_error) {
        Logger::Error("{0}{1}", a_bReconnect ? "socket重新连接异常" : "socket连接异常", a_error.what());
        // An attempt of a reconnection round that cannot even start fails like any other, so that
        // the round still ends after its third attempt and reports that.
        if (a_bReconnect)
            FailReconnectAttempt();
        return;
    }
    m_strAddr = a_addr;
    m_bDomain = a_bDomainName;
    m_nPort = a_port;
}

bool Socket::StartConnection(const asio::ip::address& a_address, int a_port, bool a_bReconnect) {
    auto connection = std::make_shared<TcpConnection>(m_service.GetContext(), m_shared, NextGeneration());
    m_connection = connection;
    auto finished = connection->connectDone.get_future();
    connection->Start({a_address, static_cast<unsigned short>(a_port)}, a_bReconnect);
    // A reconnect attempt blocks the frame until its connect completes; one that hangs counts as
    // failed, so the three attempts always end.
    if (a_bReconnect && finished.wait_for(kReconnectWait) != std::future_status::ready)
        FailReconnectAttempt();
    return true;
}

void Socket::FailReconnectAttempt() {
    ClearSocket();
    std::lock_guard guard(m_shared->lock);
    m_shared->flags |= Shared::ReconnectFail;
}

void Socket::ClearSocket() {
    NextGeneration();
    m_shared->queue.Clear();
    if (m_connection) {
        m_connection->Close();
        m_connection.reset();
    }
}

void Socket::SendMsg(int a_nCmd, std::span<const std::uint8_t> a_pbdata) {
    if (!m_connection) {
        Logger::Error("发送消息{0}失败，websocket无连接", a_nCmd);
        return;
    }
    if (!PackFrame(a_nCmd, a_pbdata, m_sendBytes)) {
        Logger::Error("发送消息{0}失败，消息体{1}字节超出帧长度", a_nCmd, a_pbdata.size());
        return;
    }
    Logger::LogEx("common", "SendMsg------------------>{0}", a_nCmd);
    // The caller learns of a broken connection at once, not only from the next tick's report.
    if (const asio::error_code error = m_connection->Send(m_sendBytes.GetData()))
        throw std::system_error(error);
}

void Socket::DeliverFrames() {
    // A handler that ticks this socket again delivers nothing more; the outer walk goes on.
    if (m_bDelivering)
        return;
    m_bDelivering = true;
    m_shared->queue.TakeAll(m_delivering);
    const std::uint64_t generation = m_generation;
    std::size_t handled = 0;
    struct GiveBack {
        Socket& socket;
        std::size_t& handled;
        ~GiveBack() {
            socket.m_shared->queue.GiveBack(socket.m_delivering, handled);
            socket.m_bDelivering = false;
        }
    } giveBack{*this, handled};
    // A handler may close or reconnect this socket: the frames left of the old connection are
    // dropped with it.
    const auto current = [&] { return m_bValid && m_generation == generation; };
    while (handled < m_delivering.size() && current()) {
        const SocketMessage& message = *m_delivering[handled];
        ++handled;
        if (m_onMessage)
            m_onMessage(message);
    }
    if (!current())
        handled = m_delivering.size();
}

void Socket::Tick(float a_fElapsed) {
    if (!m_bValid)
        return;
    // A callback may replace its own callback, so each is called through a copy. Each piece of
    // news is taken before its callback runs: one that fails is not called again for it on every
    // tick, and news that the callback itself brings about (a new connection's) waits for the next.
    if (TakeFlag(Shared::ConnectSuccess)) {
        Logger::LogEx("net", "socket{0}:连接成功", m_serverType);
        if (auto callback = m_onConnectSuccess) {
            Logger::LogEx("net", "socket{0}:执行连接成功回调", m_serverType);
            callback();
        }
    }
    if (TakeFlag(Shared::ConnectFail)) {
        Logger::LogEx("net", "socket{0}:连接失败", m_serverType);
        if (auto callback = m_onConnectFail) {
            Logger::LogEx("net", "socket{0}:执行连接失败回调", m_serverType);
            callback();
        }
    }
    // Read before delivering: every frame received before the close is then delivered first.
    const bool disconnected = TestFlag(Shared::Disconnected);
    DeliverFrames();
    if (!m_bValid) {
        ClearFlag(Shared::Disconnected);
        return;
    }
    if (disconnected) {
        ClearFlag(Shared::Disconnected);
        Logger::LogEx("net", "socket{0}:断线", m_serverType);
        if (auto callback = m_onDisconnect) {
            Logger::LogEx("net", "socket{0}:执行断线回调", m_serverType);
            callback();
        }
    }
    if (TakeFlag(Shared::ReconnectSuccess)) {
        Logger::LogEx("net", "Socket{0}:重连成功", m_serverType);
        m_fReconnectTime = 0;
        m_nReconnectCount = 0;
        if (auto callback = m_onReconnect) {
            Logger::LogEx("net", "socket{0}:执行重连成功回调", m_serverType);
            callback(true);
        }
    }
    if (TakeFlag(Shared::ReconnectFail)) {
        Logger::LogEx("net", "socket{0}:重连失败", m_serverType);
        if (m_nReconnectCount <= 0) {
            Logger::LogEx("net", "socket{0}:重连全部失败", m_serverType);
            if (auto callback = m_onReconnect) {
                Logger::LogEx("net", "socket{0}:执行重连失败回调", m_serverType);
                callback(false);
            }
        } else {
            ClearSocket();
            m_fReconnectTime = 2;
        }
    }
    if (m_fReconnectTime > 0) {
        m_fReconnectTime -= a_fElapsed;
        if (m_fReconnectTime <= 0) {
            --m_nReconnectCount;
            Logger::LogEx("net", "socket{0}:执行重连", m_serverType);
            InitSocket(m_strAddr, m_bDomain, m_nPort, true);
        }
    }
}

}  // namespace korvane
