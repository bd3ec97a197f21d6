/*
 * Routes traffic between sockets, held one per server type, and message handlers, held one per
 * command id. Each socket made by _GetSocket reports its frames to HandleMsg, which finds the
 * handler by command, runs it and ends a one-shot wait. Tick drives the sockets first and the
 * time-outs second, on copies of both maps, because callbacks may change the maps. Normal handlers
 * are pooled and can return under a new registration, so the registration number is checked after
 * a callback before the handler is removed. _Initialize has to run before the first socket is
 * made, since sockets are built on m_service.
 */
#include "net/SocketManager.h"

#include "core/EEventID.h"
#include "core/EventSystem.h"
#include "core/ListPool.h"
#include "core/Logger.h"
#include "net/KcpClient.h"
#include "net/NetService.h"
#include "net/Socket.h"

#include <string>

namespace korvane {

SocketManager::SocketManager()
    : m_poolMsgHandlerNormal(nullptr, [](MessageHandlerNormal& a_handler) { a_handler.Clear(); }) {}

SocketManager::~SocketManager() {
    // The sockets go before the worker threads that complete their operations.
    m_dictSocket.clear();
    m_service.reset();
}

// Makes the service only when there is none. _Clear leaves it in place, so a manager that is
// cleared and initialised again goes on with the same NetService.
void SocketManager::_Initialize() {
    if (!m_service)
        m_service = std::make_unique<NetService>();
}

void SocketManager::_Clear() {
    for (auto& [serverType, socket] : m_dictSocket) {
        socket->SetValid(false);
        socket->Close();
        Logger::LogEx("net", "关闭socket{0}", serverType);
    }
    m_dictSocket.clear();
    m_poolMsgHandlerNormal.Clear();
}

// For a new server type operator[] inserts a null entry, which is then filled through the
// reference. Later calls return that same object, so a listener added before ConnectSocket sits on
// the socket that will connect. HandleMsg is bound here once, when the socket is made.
std::shared_ptr<Socket> SocketManager::_GetSocket(int a_serverType) {
    auto& socket = m_dictSocket[a_serverType];
    if (!socket) {
        if (a_serverType == KcpClient::kServerType)
            socket = std::make_shared<KcpClient>(*m_service, a_serverType);
        else
            socket = std::make_shared<Socket>(*m_service, a_serverType);
        socket->SetOnMessage(Callback<void(const SocketMessage&)>::Bind(this, &SocketManager::HandleMsg));
    }
    return socket;
}

Socket* SocketManager::FindSocket(int a_serverType) const {
    const auto it = m_dictSocket.find(a_serverType);
    return it == m_dictSocket.end() ? nullptr : it->second.get();
}

void SocketManager::ConnectSocket(int a_serverType, std::string_view a_addr, int a_port, bool a_bDomainName) {
    if (a_port <= 0 || a_addr.empty()) {
        Logger::Error("socket的地址或端口无效");
        return;
    }
    // The local reference keeps the socket alive through the calls below, even if a callback
    // removes it from the map meanwhile.
    const std::shared_ptr<Socket> socket = _GetSocket(a_serverType);
    socket->SetValid(false);
    socket->ClearSocket();
    socket->SetValid(true);
    socket->InitSocket(std::string(a_addr), a_bDomainName, a_port, false);
}

void SocketManager::ReconnectSocket(int a_serverType) {
    if (const auto it = m_dictSocket.find(a_serverType); it != m_dictSocket.end()) {
        Logger::LogEx("net", "socket {0} 重连", a_serverType);
        const std::shared_ptr<Socket> socket = it->second;
        socket->Reconnect();
    } else {
        Logger::Error("socket {0} 没找到", a_serverType);
    }
}

void SocketManager::RemoveSocket(int a_serverType) {
    const auto it = m_dictSocket.find(a_serverType);
    if (it == m_dictSocket.end())
        return;
    // A tick walking the sockets keeps its own reference; this one may be the caller's own socket.
    const std::shared_ptr<Socket> socket = it->second;
    // The entry goes before Close runs, so code that asks for this server type during the close
    // gets a fresh socket, not the one being shut.
    m_dictSocket.erase(it);
    socket->SetValid(false);
    socket->Close();
}

void SocketManager::SendMsg(int a_serverType, int a_nCmd, std::string_view a_pbdata) {
    const auto it = m_dictSocket.find(a_serverType);
    if (it == m_dictSocket.end()) {
        Logger::Error("2socket 发送lua消息{0}失败，服务器类型{1}不存在", a_nCmd, a_serverType);
        return;
    }
    const std::shared_ptr<Socket> socket = it->second;
    socket->SendMsg(a_nCmd, {reinterpret_cast<const std::uint8_t*>(a_pbdata.data()), a_pbdata.size()});
}

// One action serves both outcomes: for server type 3 it receives (3, true) or (3, false). The
// socket is made even when the action is empty, but an empty action leaves the present listeners
// as they are.
void SocketManager::AddConnectListener(int a_serverType, Callback<void(int, bool)> a_action) {
    const std::shared_ptr<Socket> socket = _GetSocket(a_serverType);
    if (!a_action)
        return;
    socket->SetOnConnectSuccess([a_action, a_serverType] { a_action(a_serverType, true); });
    socket->SetOnConnectFail([a_action, a_serverType] { a_action(a_serverType, false); });
}

void SocketManager::AddDisconnectListener(int a_serverType, Callback<void(int)> a_action) {
    const std::shared_ptr<Socket> socket = _GetSocket(a_serverType);
    if (!a_action)
        return;
    socket->SetOnDisconnect([a_action, a_serverType] { a_action(a_serverType); });
}

void SocketManager::AddReconnectListener(int a_serverType, Callback<void(int, bool)> a_action) {
    const std::shared_ptr<Socket> socket = _GetSocket(a_serverType);
    if (!a_action)
        return;
    socket->SetOnReconnect([a_action, a_serverType](bool a_bOk) { a_action(a_serverType, a_bOk); });
}

void SocketManager::WaitMsg(int a_nCmd, OnReceived a_onReceived, float a_fTimeOut, OnTimeout a_onTimeOut) {
    // A second wait is turned away before a handler leaves the pool, and neither of its callbacks
    // is kept.
    if (m_dictMsgHandlers.contains(a_nCmd)) {
        Logger::Error("等待消息错误，消息{0}已经存在消息处理", a_nCmd);
        return;
    }
    std::shared_ptr<MessageHandlerNormal> handler = m_poolMsgHandlerNormal.Get();
    handler->cmd = a_nCmd;
    handler->onMsgReceived = std::move(a_onReceived);
    handler->onMsgTimeout = std::move(a_onTimeOut);
    handler->timeLimit = a_fTimeOut;
    handler->keepWait = false;
    handler->isModal = true;
    _AddMsgHandler(std::move(handler));
}

void SocketManager::AddServerPushListener(int a_nCmd, OnReceived a_onReceived) {
    // Removing the old handler first returns it to the pool and raises the close event if it was
    // modal. _AddMsgHandler alone would just overwrite the map entry.
    _RemoveMsgHandler(a_nCmd);
    std::shared_ptr<MessageHandlerNormal> handler = m_poolMsgHandlerNormal.Get();
    handler->cmd = a_nCmd;
    handler->onMsgReceived = std::move(a_onReceived);
    handler->keepWait = true;
    handler->isModal = false;
    _AddMsgHandler(std::move(handler));
}

void SocketManager::UnRegisterMsgHandler(int a_nCmd) {
    _RemoveMsgHandler(a_nCmd);
}

void SocketManager::CancelWaitMsg(int a_nCmd) {
    _RemoveMsgHandler(a_nCmd);
}

void SocketManager::RemoveAllMsgHandler() {
    // The ids are copied because each removal erases from the map and may raise an event whose
    // listeners change it too. An id that has vanished by its turn is skipped by
    // _RemoveMsgHandler, and one registered again after its turn stays.
    auto commands = ListPool<int>::Get();
    for (const auto& [cmd, handler] : m_dictMsgHandlers)
        commands->push_back(cmd);
    for (int cmd : *commands)
        _RemoveMsgHandler(cmd);
    ListPool<int>::Release(std::move(commands));
}

void SocketManager::UnRegisterMsgHandlers(int a_nGroupID) {
    auto group = ListPool<std::shared_ptr<MessageHandlerBase>>::Get();
    for (const auto& [cmd, handler] : m_dictMsgHandlers) {
        if (handler->groupID == a_nGroupID)
            group->push_back(handler);
    }
    // The group list holds its own references, so erasing the map entry does not destroy the
    // handler. The erase comes before GiveBack because it still needs the handler's cmd.
    for (const auto& handler : *group) {
        m_dictMsgHandlers.erase(handler->cmd);
        GiveBack(handler);
    }
    ListPool<std::shared_ptr<MessageHandlerBase>>::Release(std::move(group));
}

void SocketManager::_AddMsgHandler(std::shared_ptr<MessageHandlerBase> a_handler) {
    // Numbers start at 1, as the counter is raised before use; 0 is left to mean "not registered",
    // which GiveBack sets.
    a_handler->registration = ++m_nextRegistration;
    // Read before the move below, which leaves a_handler null. The open event follows the
    // insertion, so its listeners already find the command registered.
    const bool modal = a_handler->isModal;
    m_dictMsgHandlers[a_handler->cmd] = std::move(a_handler);
    if (modal)
        EventSystem::Get()->SendEventImmediate(static_cast<int>(EEventID::WaitServerGuiOpen), {});
}

void SocketManager::_RemoveMsgHandler(int a_nCmd) {
    const auto it = m_dictMsgHandlers.find(a_nCmd);
    if (it == m_dictMsgHandlers.end())
        return;
    const std::shared_ptr<MessageHandlerBase> handler = it->second;
    m_dictMsgHandlers.erase(it);
    // Saved before the handler goes back to the pool, where its fields may be reset or reused.
    const bool modal = handler->isModal;
    handler->isModal = false;
    GiveBack(handler);
    // Raised last: its handlers may register a new wait for this very command.
    if (modal)
        EventSystem::Get()->SendEventImmediate(static_cast<int>(EEventID::WaitServerGuiClose), {});
}

// Setting the registration to 0 makes IsRegistered fail for anyone still holding this handler.
// Handlers of another type do not enter the pool and are freed with their last reference.
void SocketManager::GiveBack(const std::shared_ptr<MessageHandlerBase>& a_handler) {
    a_handler->registration = 0;
    if (auto normal = std::dynamic_pointer_cast<MessageHandlerNormal>(a_handler))
        m_poolMsgHandlerNormal.Release(std::move(normal));
}

// The pointer alone is not enough, since the pool may hand the same object out again. If a
// callback cancels registration 7 and waits for the same command, the object can be back in the
// map as registration 8; the pointers match but 7 and 8 do not, so the new wait is left alone.
bool SocketManager::IsRegistered(const std::shared_ptr<MessageHandlerBase>& a_handler,
                                 std::uint64_t a_registration) const {
    const auto it = m_dictMsgHandlers.find(a_handler->cmd);
    return it != m_dictMsgHandlers.end() && it->second == a_handler && a_handler->registration == a_registration;
}

void SocketManager::HandleMsg(const SocketMessage& a_msg) {
    const auto it = m_dictMsgHandlers.find(a_msg.cmd);
    if (it == m_dictMsgHandlers.end())
        return;
    // Reference and number are taken before the callback, which may erase the map entry and so
    // invalidate the iterator.
    const std::shared_ptr<MessageHandlerBase> handler = it->second;
    const std::uint64_t registration = handler->registration;
    const auto body = a_msg.data.GetData();
    // The callback may have removed this handler and put another in its place; that one stays.
    // A one-shot wait ends even when its callback fails, so that it is not answered twice.
    const auto finish = [&] {
        if (!handler->keepWait && IsRegistered(handler, registration))
            _RemoveMsgHandler(a_msg.cmd);
    };
    try {
        handler->HandleMessageReceived({reinterpret_cast<const char*>(body.data()), body.size()},
                                       static_cast<int>(body.size()));
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void SocketManager::Tick(float a_fElapsed) {
    // A callback may destroy the manager; it lives until this tick is over.
    const std::shared_ptr<SocketManager> keep = shared_from_this();

    auto sockets = ListPool<std::shared_ptr<Socket>>::Get();
    for (const auto& [serverType, socket] : m_dictSocket)
        sockets->push_back(socket);
    // A socket removed by an earlier callback is still in this copy and gets its Tick, already
    // marked invalid and closed. One added meanwhile waits for the next tick.
    for (const auto& socket : *sockets) {
        if (IsCleared())
            break;
        socket->Tick(a_fElapsed);
    }
    ListPool<std::shared_ptr<Socket>>::Release(std::move(sockets));

    struct Waiting {
        std::shared_ptr<MessageHandlerBase> handler;
        std::uint64_t registration;
    };
    // Taken after the sockets have ticked, so a reply delivered in this tick ends its wait before
    // the time-out is counted. Handlers registered by the time-out callbacks below are not in this
    // copy and start counting on the next tick.
    auto waiting = ListPool<Waiting>::Get();
    for (const auto& [cmd, handler] : m_dictMsgHandlers)
        waiting->push_back({handler, handler->registration});
    for (const auto& [handler, registration] : *waiting) {
        // One removed, or replaced, by an earlier callback of this tick does not time out.
        if (IsCleared() || !IsRegistered(handler, registration) || !(handler->timeLimit > 0))
            continue;
        // With a limit of 1.0, a count starting at 0 and ticks of 0.4, the sums are 0.4, 0.8 and
        // 1.2, so the time-out fires on the third tick.
        handler->currentWaitTime += a_fElapsed;
        if (handler->timeLimit <= handler->currentWaitTime) {
            // Ended even when the callback fails, so that it does not time out again on every tick.
            const auto finish = [&] {
                if (!handler->keepWait && IsRegistered(handler, registration))
                    _RemoveMsgHandler(handler->cmd);
            };
            try {
                handler->HandleMessageTimeout();
            } catch (...) {
                finish();
                throw;
            }
            finish();
        }
    }
    ListPool<Waiting>::Release(std::move(waiting));
}

}  // namespace korvane
