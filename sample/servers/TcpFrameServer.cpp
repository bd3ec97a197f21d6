#include "servers/TcpFrameServer.h"

#include "net/FrameCodec.h"
#include "servers/FrameConnection.h"

namespace korvane::standin {

std::string PackFrame(const Frame& a_frame) {
    DynamicBuffer buffer;
    korvane::PackFrame(a_frame.cmd, {reinterpret_cast<const std::uint8_t*>(a_frame.body.data()), a_frame.body.size()},
                       buffer);
    return {reinterpret_cast<const char*>(buffer.GetData().data()), buffer.GetDataCount()};
}

struct TcpFrameServer::Client : FrameConnection {
    Client(TcpFrameServer& a_server, asio::ip::tcp::socket a_socket)
        : FrameConnection(std::move(a_socket)), server(a_server) {}

    void OnFrame(Frame a_frame) override {
        // Recorded before the echo, so a reply means it is counted.
        {
            std::lock_guard lock(server.m_lock);
            server.m_received.push_back(a_frame);
        }
        if (server.m_bEcho)
            Write(PackFrame(a_frame));
    }

    TcpFrameServer& server;
};

TcpFrameServer::TcpFrameServer(bool a_bEcho)
    : m_listener(m_service.GetContext(), [this](asio::ip::tcp::socket a_socket) { OnAccept(std::move(a_socket)); }),
      m_bEcho(a_bEcho) {
    m_listener.Start();
    m_service.Start();
}

TcpFrameServer::~TcpFrameServer() {
    Stop();
    m_service.Stop();
}

void TcpFrameServer::OnAccept(asio::ip::tcp::socket a_socket) {
    auto client = std::make_shared<Client>(*this, std::move(a_socket));
    {
        std::lock_guard lock(m_lock);
        m_clients.push_back(client);
        ++m_accepted;
    }
    client->Receive();
}

std::vector<Frame> TcpFrameServer::GetReceived() const {
    std::lock_guard lock(m_lock);
    return m_received;
}

int TcpFrameServer::GetAcceptedCount() const {
    std::lock_guard lock(m_lock);
    return m_accepted;
}

void TcpFrameServer::SendRaw(std::string a_bytes) {
    m_service.Call([&] {
        std::lock_guard lock(m_lock);
        for (auto& client : m_clients)
            client->Write(a_bytes);
    });
}

void TcpFrameServer::CloseClients() {
    m_service.Call([&] {
        std::lock_guard lock(m_lock);
        for (auto& client : m_clients)
            client->Close();
        m_clients.clear();
    });
}

void TcpFrameServer::Stop() {
    m_service.Call([&] { m_listener.Close(); });
    CloseClients();
}

}  // namespace korvane::standin
