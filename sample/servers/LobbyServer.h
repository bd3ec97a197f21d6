#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace korvane::standin {

/// A lobby stand-in over HTTP on loopback, on a port the system picks. It speaks the lobby
/// channel: each request body is Base64 of the AES-encrypted gzip stream of a message, posted to
/// the message's path, and each reply is Base64 of the encrypted zlib stream of the answer. By
/// default it answers "account/login" with a `LoginRsp` for the `LoginReq` it got; `SetHandler`
/// replaces that. It stops when destroyed.
class LobbyServer {
public:
    /// Gets the path without its leading "/" and the request message's bytes; returns the reply
    /// message's bytes, or nothing for a 404.
    using Handler = std::function<std::optional<std::string>(const std::string& a_path, const std::string& a_request)>;

    /// `a_key` and `a_iv` are the 16-byte AES key and initialisation vector the lobby shares
    /// with its clients.
    LobbyServer(std::string a_key, std::string a_iv);
    ~LobbyServer();

    int GetPort() const { return m_port; }
    void SetHandler(Handler a_handler);
    /// The "Authorization" header of the last request, empty when there was none.
    std::string GetLastAuthorization() const;

private:
    std::unique_ptr<httplib::Server> m_server;
    std::string m_key;
    std::string m_iv;
    int m_port = 0;
    struct State;
    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

}  // namespace korvane::standin
