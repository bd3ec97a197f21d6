#pragma once

#include "servers/CommandTable.h"
#include "servers/RequestLog.h"
#include "servers/ServiceThread.h"
#include "servers/TcpListener.h"

#include <memory>
#include <string>
#include <vector>

namespace korvane::standin {

/// The match server stand-in: frames over TCP on loopback, on a port the system picks. Every
/// `MatchReq` takes the next seat of the room being filled and is answered at once with the room
/// and the player the client now is; when the room's last seat is taken, every player in it hears
/// the match result, which sends them to the battle server. It stops when destroyed.
class MatchServer {
public:
    struct Options {
        int players = 1;
        int battlePort = 0;
        int randomSeed = 1;
    };

    MatchServer(const CommandTable& a_commands, Options a_options, RequestLog a_log = {});
    ~MatchServer();

    int GetPort() const { return m_listener.GetPort(); }

private:
    struct Client;
    void OnAccept(asio::ip::tcp::socket a_socket);
    void OnFrame(const std::shared_ptr<Client>& a_client, int a_cmd, const std::string& a_body);

    int m_matchReq;
    int m_matchRsp;
    int m_enterRoomRsp;
    int m_matchResultRsp;
    Options m_options;
    RequestLog m_log;

    ServiceThread m_service;
    TcpListener m_listener;
    // Touched only on the server's thread.
    std::vector<std::shared_ptr<Client>> m_clients;
    std::vector<std::shared_ptr<Client>> m_waiting;
    int m_room = 1;
};

}  // namespace korvane::standin
