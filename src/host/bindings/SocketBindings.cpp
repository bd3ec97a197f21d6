#include "host/bindings/Bindings.h"
#include "net/KcpClient.h"
#include "net/MessageHandler.h"
#include "net/Socket.h"
#include "net/SocketManager.h"
#include "net/http/AESEncryption.h"
#include "net/http/CLZF2.h"
#include "net/http/HttpManager.h"
#include "script/ScriptDomain.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvane {
namespace {

// Bodies cross as Lua strings; the sockets take them as bytes.
std::span<const std::uint8_t> BytesOf(std::string_view a_body) {
    return {reinterpret_cast<const std::uint8_t*>(a_body.data()), a_body.size()};
}

void BindSocketTypes(ScriptDomain& a_domain) {
    a_domain.Class<Socket>("Socket")
        .Method("Connect", &Socket::Connect)
        .Method("Reconnect", &Socket::Reconnect)
        .Method("Close", &Socket::Close)
        .Method("Tick", &Socket::Tick)
        .Method("SendMsg", [](Socket& a_socket, int a_nCmd,
                              std::string_view a_pbdata) { a_socket.SendMsg(a_nCmd, BytesOf(a_pbdata)); })
        .Property("isConnected", &Socket::IsConnected)
        .Property("serverType", &Socket::GetServerType)
        .Property("onConnectSuccess", nullptr, &Socket::SetOnConnectSuccess)
        .Property("onConnectFail", nullptr, &Socket::SetOnConnectFail)
        .Property("onDisconnect", nullptr, &Socket::SetOnDisconnect)
        .Property("onReconnect", nullptr, &Socket::SetOnReconnect);

    // Everything a KCP socket does differently happens behind the same members.
    a_domain.Class<KcpClient, Socket>("KcpClient");
}

void BindHandlers(ScriptDomain& a_domain) {
    a_domain.Class<MessageHandlerBase>("MessageHandlerBase")
        .Field("cmd", &MessageHandlerBase::cmd)
        .Field("timeLimit", &MessageHandlerBase::timeLimit)
        .Field("currentWaitTime", &MessageHandlerBase::currentWaitTime)
        .Field("groupID", &MessageHandlerBase::groupID)
        .Field("keepWait", &MessageHandlerBase::keepWait)
        .Field("isModal", &MessageHandlerBase::isModal)
        .Method("HandleMessageReceived", &MessageHandlerBase::HandleMessageReceived)
        .Method("HandleMessageTimeout", &MessageHandlerBase::HandleMessageTimeout)
        .Method("Clear", &MessageHandlerBase::Clear);

    a_domain.Class<MessageHandlerNormal, MessageHandlerBase>("MessageHandlerNormal")
        .Field("onMsgReceived", &MessageHandlerNormal::onMsgReceived)
        .Field("onMsgTimeout", &MessageHandlerNormal::onMsgTimeout);
}

void BindSocketManager(ScriptDomain& a_domain) {
    // A frame as the sockets hand it to the manager; a script may make one to dispatch it itself.
    a_domain.Class<SocketMessage>("SocketMessage")
        .Constructor<>()
        .Field("cmd", &SocketMessage::cmd)
        .Property(
            "data",
            [](const SocketMessage& a_msg) {
                const auto bytes = a_msg.data.GetData();
                return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            },
            [](SocketMessage& a_msg, std::string_view a_bytes) {
                a_msg.data.Clear();
                a_msg.data.AddData(BytesOf(a_bytes));
            });

    a_domain.Class<SocketManager>("SocketManager")
        .Static("Get", &SocketManager::Get)
        // A nil address is an empty one: logged, and nothing is done.
        .Method("ConnectSocket",
                [](SocketManager& a_manager, int a_serverType, const std::optional<std::string>& a_addr, int a_port,
                   bool a_bDomainName) {
                    a_manager.ConnectSocket(a_serverType, a_addr.value_or(std::string()), a_port, a_bDomainName);
                })
        .Note(
            "(server type, address, port, whether the address is a host name to resolve): server type 100 is KCP, any "
            "other TCP. The result comes later to the connect listener; an empty address or a port of 0 or less does "
            "nothing.")
        .Method("ReconnectSocket", &SocketManager::ReconnectSocket)
        .Note("Three attempts, at once and then 2 seconds after each failure; the reconnect listener gets the outcome.")
        .Method("RemoveSocket", &SocketManager::RemoveSocket)
        .Method("SendMsg", &SocketManager::SendMsg)
        .Note(
            "(server type, command id, message bytes), sent as one frame: the id in 2 bytes and the length in 3, "
            "little-endian, then the bytes. On TCP, a send before the connection is up fails at once with a Lua "
            "error (not connected); nothing is kept to send later.")
        .Method("WaitMsg", &SocketManager::WaitMsg)
        .Note(
            "(command id, onReply(bytes, length), time-out in seconds, onTimeout(command id)): one reply, with "
            "`EEventID.WaitServerGuiOpen` raised now and `WaitServerGuiClose` at the end. A time-out of 0 or less "
            "never fires; refused while the command has a handler.")
        .Method("AddServerPushListener", &SocketManager::AddServerPushListener)
        .Note(
            "Every frame of that command, as onReply(bytes, length), until removed; it replaces the command's handler.")
        .Method("UnRegisterMsgHandler", &SocketManager::UnRegisterMsgHandler)
        .Method("CancelWaitMsg", &SocketManager::CancelWaitMsg)
        .Method("RemoveAllMsgHandler", &SocketManager::RemoveAllMsgHandler)
        .Method("UnRegisterMsgHandlers", &SocketManager::UnRegisterMsgHandlers)
        .Method("AddConnectListener", &SocketManager::AddConnectListener)
        .Note("The listener gets (server type, connected).")
        .Method("AddDisconnectListener", &SocketManager::AddDisconnectListener)
        .Method("AddReconnectListener", &SocketManager::AddReconnectListener)
        .Note("The listener gets (server type, reconnected) once the attempts have ended.")
        .Method("HandleMsg", &SocketManager::HandleMsg)
        .Method("Tick", &SocketManager::Tick);
}

void BindHttp(ScriptDomain& a_domain) {
    a_domain.Enum<Enctype>("Enctype")
        .Value("Default", Enctype::Default)
        .Value("Multi", Enctype::Multi)
        .Value("Json", Enctype::Json)
        .Value("Text", Enctype::Text);

    using Text = void (HttpManager::*)(std::string, std::string, Enctype, HttpManager::OnText);
    using Encrypted = void (HttpManager::*)(std::string_view, std::string_view, int, std::string_view, int,
                                            HttpManager::OnSuccess, HttpManager::OnFailed);
    // `HttpManager.Get()` is the manager; with arguments, `Get` is the text form, also reachable as
    // `HttpManager.Get(manager, url, form, enctype, callback)`.
    a_domain.Class<HttpManager>("HttpManager")
        .Static("Get", static_cast<HttpManager* (*)()>(&HttpManager::Get))
        .Static("Get",
                [](HttpManager* a_manager, std::string a_url, std::string a_form, Enctype a_enctype,
                   HttpManager::OnText a_fun) {
                    if (a_manager)
                        a_manager->Get(std::move(a_url), std::move(a_form), a_enctype, std::move(a_fun));
                })
        .Method("Get", static_cast<Text>(&HttpManager::Get))
        .Note(
            "(url, form, enctype, onReply(text)): a GET with the form as its body; `onReply` is called only for a 2xx "
            "reply.")
        .Method("Post", static_cast<Encrypted>(&HttpManager::Post))
        .Note(
            "(message name, host, port, message bytes, time-out in seconds or 0 for the client's own, onReply(reply "
            "bytes), onFailed(state, text)): the lobby channel, posted to `http://host:port/` and the name with `_` as "
            "`/`; `docs/formats.md`, \"The lobby channel\", gives its bytes and the failure states.")
        .Method("Post", static_cast<Text>(&HttpManager::Post))
        .Note(
            "(url, form, enctype, onReply(text)): a plain POST of the form; `onReply` is called only for a 2xx reply.")
        .Static("ReplaceSpecificSymbol", &HttpManager::ReplaceSpecificSymbol)
        .Property("accessToken", &HttpManager::GetAccessToken, &HttpManager::SetAccessToken)
        .Note("Sent as the `Authorization` header exactly as it is, with no scheme word; no header while it is empty.")
        .Property("isHttps", &HttpManager::GetIsHttps, &HttpManager::SetIsHttps)
        .Property("url", &HttpManager::GetUrl);

    using Encrypt = std::string (*)(std::string_view, std::string_view);
    using EncryptWithIv = std::string (*)(std::string_view, std::string_view, std::string_view);
    a_domain.Class<AESEncryption>("AESEncryption")
        .StaticProperty("key1", &AESEncryption::GetKey1, &AESEncryption::SetKey1)
        .Static("AESEncrypt", static_cast<Encrypt>(&AESEncryption::AESEncrypt))
        .Static("AESEncrypt", static_cast<EncryptWithIv>(&AESEncryption::AESEncrypt))
        .Static("AESDecrypt", static_cast<Encrypt>(&AESEncryption::AESDecrypt))
        .Static("AESDecrypt", static_cast<EncryptWithIv>(&AESEncryption::AESDecrypt));

    a_domain.Class<CLZF2>("CLZF2")
        .Static("CompressGZip", &CLZF2::CompressGZip)
        .Static("UnGZip", [](std::optional<std::string_view> a_byteArray) -> std::optional<std::string> {
            if (!a_byteArray)
                return std::nullopt;
            return CLZF2::UnGZip(*a_byteArray);
        });
}

}  // namespace

void BindSockets(ScriptDomain& a_domain) {
    BindSocketTypes(a_domain);
    BindHandlers(a_domain);
    BindSocketManager(a_domain);
    BindHttp(a_domain);
}

}  // namespace korvane
