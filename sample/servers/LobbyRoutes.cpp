#include "servers/LobbyRoutes.h"

#include "net/protocol/account.pb.h"
#include "net/protocol/directory.pb.h"

namespace korvane::standin {

LobbyRoutes::LobbyRoutes(int a_matchPort, RequestLog a_log) : m_matchPort(a_matchPort), m_log(std::move(a_log)) {}

std::optional<std::string> LobbyRoutes::operator()(const std::string& a_path, const std::string& a_request) {
    std::string line;
    std::string reply;
    if (a_path == "account/login") {
        pb::LoginReq request;
        pb::LoginRsp answer;
        if (request.ParseFromString(a_request)) {
            answer.set_code(0);
            answer.set_userid("player-" + std::to_string(++*m_logins));
        } else {
            answer.set_code(1);
        }
        line = "lobby: login -> " + (answer.code() == 0 ? answer.userid() : "a request that does not parse");
        reply = answer.SerializeAsString();
    } else if (a_path == "server/list") {
        pb::GameServerInfoGetRsp answer;
        answer.set_code(0);
        pb::ServerInfo& server = *answer.add_servers();
        server.set_name("stand-in");
        pb::GateServer& gate = *server.add_gates();
        gate.set_servertype(1);
        gate.set_ip("127.0.0.1");
        gate.set_port(m_matchPort);
        line = "lobby: server list -> gate 127.0.0.1:" + std::to_string(m_matchPort);
        reply = answer.SerializeAsString();
    } else {
        if (m_log)
            m_log("lobby: " + a_path + " -> 404");
        return std::nullopt;
    }
    if (m_log)
        m_log(line);
    return reply;
}

}  // namespace korvane::standin
