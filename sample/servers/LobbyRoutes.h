#pragma once

#include "servers/RequestLog.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace korvane::standin {

/// What the stand-in lobby answers: every login succeeds as the next of "player-1",
/// "player-2", …, and the server list holds one server whose gate is the match server. Copies
/// share one count, as the lobby copies its handler for each request.
class LobbyRoutes {
public:
    LobbyRoutes(int a_matchPort, RequestLog a_log = {});

    /// A `LobbyServer` handler: the reply's bytes, or nothing for a path the lobby does not know.
    std::optional<std::string> operator()(const std::string& a_path, const std::string& a_request);

private:
    int m_matchPort;
    RequestLog m_log;
    std::shared_ptr<std::atomic<int>> m_logins = std::make_shared<std::atomic<int>>(0);
};

}  // namespace korvane::standin
