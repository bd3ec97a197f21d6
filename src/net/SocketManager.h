#pragma once

#include "base/Callback.h"
#include "core/IUpdate.h"
#include "core/ObjectPool.h"
#include "core/Singleton.h"
#include "net/MessageHandler.h"
#include "net/SocketMessage.h"

#include <map>
#include <memory>
#include <string_view>

namespace korvane {

class NetService;
class Socket;

/// The script module's way to the game servers: one socket per server type (KCP for type 100,
/// TCP for every other), made on first use, and at most one handler per command id, shared by
/// all sockets. A modal wait raises `EEventID::WaitServerGuiOpen` when registered and
/// `WaitServerGuiClose` when it ends, for the waiting display.
///
/// Any callback may connect, reconnect or remove any socket, register or remove any handler, or
/// destroy the manager; the tick goes on safely.
class SocketManager final : public Singleton<SocketManager>, public IUpdate {
public:
    using OnReceived = MessageHandlerNormal::OnReceived;
    using OnTimeout = MessageHandlerNormal::OnTimeout;

    SocketManager();
    ~SocketManager() override;

    /// Drops the server type's connection, if any, and connects anew; the result comes through
    /// the connect listener. An empty address or a port of 0 or less changes nothing.
    void ConnectSocket(int a_serverType, std::string_view a_addr, int a_port, bool a_bDomainName);
    /// Three attempts: at once, then 2 s after each failure; the result comes through the
    /// reconnect listener.
    void ReconnectSocket(int a_serverType);
    /// Closes and forgets the socket, with the frames it has not delivered.
    void RemoveSocket(int a_serverType);
    /// Never makes a socket: an unknown server type is logged and the frame dropped.
    void SendMsg(int a_serverType, int a_nCmd, std::string_view a_pbdata);

    /// A one-shot modal wait for `a_nCmd`. Refused, with a log line, while the command has a
    /// handler. A time-out of 0 or less never fires.
    void WaitMsg(int a_nCmd, OnReceived a_onReceived, float a_fTimeOut, OnTimeout a_onTimeOut);
    /// A listener for every push of `a_nCmd`, replacing any handler of the command.
    void AddServerPushListener(int a_nCmd, OnReceived a_onReceived);
    void UnRegisterMsgHandler(int a_nCmd);
    void CancelWaitMsg(int a_nCmd);
    void RemoveAllMsgHandler();
    /// Removes the group's handlers without raising the close event.
    void UnRegisterMsgHandlers(int a_nGroupID);

    void AddConnectListener(int a_serverType, Callback<void(int, bool)> a_action);
    void AddDisconnectListener(int a_serverType, Callback<void(int)> a_action);
    void AddReconnectListener(int a_serverType, Callback<void(int, bool)> a_action);

    /// Hands a received frame to its command's handler; frames without one are dropped.
    void HandleMsg(const SocketMessage& a_msg);
    /// Ticks every socket (delivering its frames, then its reports), then counts the time-outs.
    void Tick(float a_fElapsed) override;

    /// The socket of the server type, or null.
    Socket* FindSocket(int a_serverType) const;
    bool HasMsgHandler(int a_nCmd) const { return m_dictMsgHandlers.contains(a_nCmd); }

protected:
    void _Initialize() override;
    void _Clear() override;

private:
    std::shared_ptr<Socket> _GetSocket(int a_serverType);
    void _AddMsgHandler(std::shared_ptr<MessageHandlerBase> a_handler);
    void _RemoveMsgHandler(int a_nCmd);
    /// True while `a_handler` is still the registration it was when the caller looked.
    bool IsRegistered(const std::shared_ptr<MessageHandlerBase>& a_handler, std::uint64_t a_registration) const;
    void GiveBack(const std::shared_ptr<MessageHandlerBase>& a_handler);

    std::unique_ptr<NetService> m_service;
    std::map<int, std::shared_ptr<Socket>> m_dictSocket;
    std::map<int, std::shared_ptr<MessageHandlerBase>> m_dictMsgHandlers;
    ObjectPool<MessageHandlerNormal> m_poolMsgHandlerNormal;
    std::uint64_t m_nextRegistration = 0;
};

}  // namespace korvane
