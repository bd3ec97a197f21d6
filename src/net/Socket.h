#pragma once

#include "base/Callback.h"
#include "net/DynamicBuffer.h"
#include "net/FrameQueue.h"
#include "net/SocketMessage.h"

#include <asio/ip/address.hpp>
#include <asio/ip/tcp.hpp>

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>

namespace korvane {

class NetService;

/// One connection to a game server of one server type, over TCP. Frames are cut on a worker
/// thread and queued; `Tick` on the main thread hands them to the message callback and then
/// reports what happened to the connection, each through its single callback. Only the socket
/// manager makes, connects, ticks and closes sockets.
class Socket {
public:
    Socket(NetService& a_service, int a_serverType);
    virtual ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    /// Marks the socket in use and starts connecting; the result comes through the callbacks.
    void Connect(const std::string& a_addr, bool a_bDomainName, int a_port, bool a_bReconnect);
    /// Drops the connection and tries again three times: at once, then 2 s after each failure.
    void Reconnect();
    /// Drops the connection without reporting it; queued frames are dropped too.
    void Close();

    /// Delivers the queued frames, then reports connection changes and runs the reconnect timer.
    virtual void Tick(float a_fElapsed);
    /// Sends one frame, waiting until the platform has taken it. With no connection, or a body too
    /// long for a frame, it is dropped. A send that the platform refuses throws its
    /// `std::system_error`; so does one while the connection is still being made, at once, with
    /// `not_connected`. Nothing is kept to be sent later.
    virtual void SendMsg(int a_nCmd, std::span<const std::uint8_t> a_pbdata);

    int GetServerType() const { return m_serverType; }
    bool IsValid() const { return m_bValid; }
    void SetValid(bool a_bValid) { m_bValid = a_bValid; }
    /// True when frames have been received that the next `Tick` will deliver.
    bool HasQueuedFrames() const { return !m_shared->queue.IsEmpty(); }
    /// True while a connection is made or being made.
    virtual bool HasConnection() const;
    /// Asks the platform: false with no connection, while its handshake is still under way (when a
    /// send would fail), after a refused connect and once the connection broke.
    virtual bool IsConnected() const;

    void SetOnMessage(Callback<void(const SocketMessage&)> a_onMessage) { m_onMessage = std::move(a_onMessage); }
    void SetOnConnectSuccess(Callback<void()> a_callback) { m_onConnectSuccess = std::move(a_callback); }
    void SetOnConnectFail(Callback<void()> a_callback) { m_onConnectFail = std::move(a_callback); }
    void SetOnDisconnect(Callback<void()> a_callback) { m_onDisconnect = std::move(a_callback); }
    void SetOnReconnect(Callback<void(bool)> a_callback) { m_onReconnect = std::move(a_callback); }

    /// Starts a connection unless one exists (clear it first to connect anew).
    virtual void InitSocket(const std::string& a_addr, bool a_bDomainName, int a_port, bool a_bReconnect);
    /// Drops the connection; completions that arrive for it later are ignored.
    virtual void ClearSocket();

    /// What a connection's worker-side code shares with the socket. Each connection carries the
    /// generation it was made in, and a report or frame from an older generation is dropped.
    struct Shared {
        enum EFlag : unsigned {
            ConnectSuccess = 1,
            ConnectFail = 2,
            Disconnected = 4,
            ReconnectSuccess = 8,
            ReconnectFail = 16,
        };

        /// Raises `a_flag` if `a_generation` is still the socket's connection.
        void Raise(std::uint64_t a_generation, EFlag a_flag);

        std::mutex lock;
        std::uint64_t generation = 0;
        unsigned flags = 0;
        FrameQueue queue;
    };

protected:
    struct Endpoint {
        bool ok = false;
        asio::ip::address address;
    };
    /// Finds the address to connect to; a name is resolved on this thread.
    virtual Endpoint Resolve(const std::string& a_addr, bool a_bDomainName);
    /// Makes the platform connection and starts its connect; false when none could be made.
    virtual bool StartConnection(const asio::ip::address& a_address, int a_port, bool a_bReconnect);
    /// Drops the attempt's connection and reports it as a failed attempt of the reconnection round.
    void FailReconnectAttempt();
    std::uint64_t NextGeneration();
    bool TestFlag(Shared::EFlag a_flag);
    void ClearFlag(Shared::EFlag a_flag);
    /// Clears the flag and says whether it was set.
    bool TakeFlag(Shared::EFlag a_flag);

    NetService& m_service;
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    DynamicBuffer m_sendBytes;

private:
    struct TcpConnection;
    void DeliverFrames();

    int m_serverType;
    std::string m_strAddr;
    bool m_bDomain = false;
    int m_nPort = -1;
    bool m_bValid = false;
    float m_fReconnectTime = 0;
    int m_nReconnectCount = 0;

    std::shared_ptr<TcpConnection> m_connection;
    FrameQueue::Batch m_delivering;
    bool m_bDelivering = false;
    // The main thread's copy of the connection's generation.
    std::uint64_t m_generation = 0;

    Callback<void(const SocketMessage&)> m_onMessage;
    Callback<void()> m_onConnectSuccess;
    Callback<void()> m_onConnectFail;
    Callback<void()> m_onDisconnect;
    Callback<void(bool)> m_onReconnect;
};

}  // namespace korvane
