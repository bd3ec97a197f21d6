#include "servers/MatchServer.h"

#include "net/protocol/match.pb.h"
#include "servers/FrameConnection.h"

namespace korvane::standin {

struct MatchServer::Client : FrameConnection {
    Client(MatchServer& a_server, asio::ip::tcp::socket a_socket)
        : FrameConnection(std::move(a_socket)), server(a_server) {}

    void OnFrame(Frame a_frame) override {
        server.OnFrame(std::static_pointer_cast<Client>(shared_from_this()), a_frame.cmd, a_frame.body);
    }

    void Send(int a_cmd, const google::protobuf::MessageLite& a_message) {
        Write(PackFrame({a_cmd, a_message.SerializeAsString()}));
    }

    MatchServer& server;
    pb::PlayerInfo player;
};

MatchServer::MatchServer(const CommandTable& a_commands, Options a_options, RequestLog a_log)
    : m_matchReq(a_commands.Id("MatchReq")),
      m_matchRsp(a_commands.Id("MatchRsp")),
      m_enterRoomRsp(a_commands.Id("PushEnterRoomRsp")),
      m_matchResultRsp(a_commands.Id("BroadcastMatchResultRsp")),
      m_options(a_options),
      m_log(std::move(a_log)),
      m_listener(m_service.GetContext(), [this](asio::ip::tcp::socket a_socket) { OnAccept(std::move(a_socket)); }) {
    m_listener.Start();
    m_service.Start();
}

MatchServer::~MatchServer() {
    m_service.Call([&] {
        m_listener.Close();
        for (auto& client : m_clients)
            client->Close();
        m_clients.clear();
        m_waiting.clear();
    });
    m_service.Stop();
}

void MatchServer::OnAccept(asio::ip::tcp::socket a_socket) {
    auto client = std::make_shared<Client>(*this, std::move(a_socket));
    m_clients.push_back(client);
    client->Receive();
}

void MatchServer::OnFrame(const std::shared_ptr<Client>& a_client, int a_cmd, const std::string& a_body) {
    pb::MatchReq request;
    if (a_cmd != m_matchReq || !request.ParseFromString(a_body)) {
        if (m_log)
            m_log("match: ignored command " + std::to_string(a_cmd));
        return;
    }
    const std::string roomId = "room-" + std::to_string(m_room);
    const int seat = static_cast<int>(m_waiting.size());
    a_client->player.set_playerid("player-" + std::to_string(seat + 1));
    a_client->player.set_nickname("Player " + std::to_string(seat + 1));
    m_waiting.push_back(a_client);

    pb::MatchRsp reply;
    reply.set_code(0);
    reply.set_roomid(roomId);
    a_client->Send(m_matchRsp, reply);
    pb::PushEnterRoomRsp enter;
    enter.set_code(0);
    *enter.mutable_playerinfo() = a_client->player;
    a_client->Send(m_enterRoomRsp, enter);
    if (m_log)
        m_log("match: map " + std::to_string(request.mapid()) + " -> " + roomId + " seat " + std::to_string(seat) +
              " " + a_client->player.playerid());

    if (static_cast<int>(m_waiting.size()) < m_options.players)
        return;
    pb::BroadcastMatchResultRsp result;
    result.set_code(0);
    result.mutable_server()->set_servertype(100);
    result.mutable_server()->set_ip("127.0.0.1");
    result.mutable_server()->set_port(std::to_string(m_options.battlePort));
    result.set_battleroomid(roomId);
    result.set_randomseed(m_options.randomSeed);
    result.set_mapid(request.mapid());
    for (const auto& waiting : m_waiting)
        *result.add_players() = waiting->player;
    for (const auto& waiting : m_waiting)
        waiting->Send(m_matchResultRsp, result);
    if (m_log)
        m_log("match: " + roomId + " is full, " + std::to_string(m_waiting.size()) + " player(s) sent to battle");
    m_waiting.clear();
    ++m_room;
}

}  // namespace korvane::standin
