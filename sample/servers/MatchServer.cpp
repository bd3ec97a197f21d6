#include "servers/MatchServer.h"

#include "net/FrameCodec.h"
#include "net/protocol/match.pb.h"
#include "servers/StandinFrame.h"

#include <asio/post.hpp>
#include <asio/write.hpp>

#include <deque>
#include <future>

namespace korvane::standin {

struct MatchServer::Client : std::enable_shared_from_this<Client> {
    Client(MatchServer& a_server, asio::ip::tcp::socket a_socket)
        : server(a_server), socket(std::move(a_socket)), buffer(4096) {}

    void Receive() {
        socket.async_read_some(
            asio::buffer(buffer), [self = shared_from_this()](asio::error_code a_error, std::size_t a_nRead) {
                if (a_error)
                    return;
                self->parser.Feed(std::span(self->buffer.data(), a_nRead),
                                  [&](std::uint16_t a_cmd, std::span<const std::uint8_t> a_body) {
                                      self->server.OnFrame(self, a_cmd, std::string(a_body.begin(), a_body.end()));
                                  });
                self->Receive();
            });
    }

    void Send(int a_cmd, const google::protobuf::MessageLite& a_message) {
        pending.push_back(PackFrame({a_cmd, a_message.SerializeAsString()}));
        if (pending.size() == 1)
            WriteNext();
    }

    // One write at a time, so that frames leave in the order they were sent.
    void WriteNext() {
        asio::async_write(socket, asio::buffer(pending.front()),
                          [self = shared_from_this()](asio::error_code a_error, std::size_t) {
                              self->pending.pop_front();
                              if (!a_error && !self->pending.empty())
                                  self->WriteNext();
                          });
    }

    MatchServer& server;
    asio::ip::tcp::socket socket;
    std::vector<std::uint8_t> buffer;
    FrameParser parser;
    std::deque<std::string> pending;
    pb::PlayerInfo player;
};

MatchServer::MatchServer(const CommandTable& a_commands, Options a_options, RequestLog a_log)
    : m_matchReq(a_commands.Id("MatchReq")),
      m_matchRsp(a_commands.Id("MatchRsp")),
      m_enterRoomRsp(a_commands.Id("PushEnterRoomRsp")),
      m_matchResultRsp(a_commands.Id("BroadcastMatchResultRsp")),
      m_options(a_options),
      m_log(std::move(a_log)),
      m_acceptor(m_context, {asio::ip::make_address("127.0.0.1"), 0}) {
    m_port = m_acceptor.local_endpoint().port();
    Accept();
    m_thread = std::thread([this] { m_context.run(); });
}

MatchServer::~MatchServer() {
    std::promise<void> closed;
    asio::post(m_context, [&] {
        asio::error_code ignored;
        m_acceptor.close(ignored);
        for (auto& client : m_clients)
            client->socket.close(ignored);
        m_clients.clear();
        m_waiting.clear();
        closed.set_value();
    });
    closed.get_future().wait();
    m_work.reset();
    m_context.stop();
    m_thread.join();
}

void MatchServer::Accept() {
    m_acceptor.async_accept([this](asio::error_code a_error, asio::ip::tcp::socket a_socket) {
        if (a_error)
            return;
        auto client = std::make_shared<Client>(*this, std::move(a_socket));
        m_clients.push_back(client);
        client->Receive();
        Accept();
    });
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
