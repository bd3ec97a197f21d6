#include "servers/TcpFrameServer.h"

#include "net/FrameCodec.h"

#include <asio/post.hpp>
#include <asio/write.hpp>

#include <deque>
#include <future>

namespace korvane::standin {

std::string PackFrame(const Frame& a_frame) {
    DynamicBuffer buffer;
    korvane::PackFrame(a_frame.cmd, {reinterpret_cast<const std::uint8_t*>(a_frame.body.data()), a_frame.body.size()},
                       buffer);
    return {reinterpret_cast<const char*>(buffer.GetData().data()), buffer.GetDataCount()};
}

struct TcpFrameServer::Client : std::enable_shared_from_this<Client> {
    Client(TcpFrameServer& a_server, asio::ip::tcp::socket a_socket)
        : server(a_server), socket(std::move(a_socket)), buffer(4096) {}

    void Receive() {
        socket.async_read_some(asio::buffer(buffer),
                               [self = shared_from_this()](asio::error_code a_error, std::size_t a_nRead) {
                                   if (a_error)
                                       return;
                                   self->parser.Feed(std::span(self->buffer.data(), a_nRead),
                                                     [&](std::uint16_t a_cmd, std::span<const std::uint8_t> a_body) {
                                                         // Recorded before the echo, so a reply means it is counted.
                                                         Frame frame{a_cmd, std::string(a_body.begin(), a_body.end())};
                                                         {
                                                             std::lock_guard lock(self->server.m_lock);
                                                             self->server.m_received.push_back(frame);
                                                         }
                                                         if (self->server.m_bEcho)
                                                             self->Write(standin::PackFrame(frame));
                                                     });
                                   self->Receive();
                               });
    }

    // One write at a time, so that bytes leave in the order they were given.
    void Write(std::string a_bytes) {
        pending.push_back(std::move(a_bytes));
        if (pending.size() == 1)
            WriteNext();
    }

    void WriteNext() {
        asio::async_write(socket, asio::buffer(pending.front()),
                          [self = shared_from_this()](asio::error_code a_error, std::size_t) {
                              self->pending.pop_front();
                              if (!a_error && !self->pending.empty())
                                  self->WriteNext();
                          });
    }

    TcpFrameServer& server;
    asio::ip::tcp::socket socket;
    std::vector<std::uint8_t> buffer;
    FrameParser parser;
    std::deque<std::string> pending;
};

TcpFrameServer::TcpFrameServer(bool a_bEcho)
    : m_acceptor(m_context, {asio::ip::make_address("127.0.0.1"), 0}), m_bEcho(a_bEcho) {
    m_port = m_acceptor.local_endpoint().port();
    Accept();
    m_thread = std::thread([this] { m_context.run(); });
}

TcpFrameServer::~TcpFrameServer() {
    Stop();
    m_work.reset();
    m_context.stop();
    m_thread.join();
}

void TcpFrameServer::Accept() {
    m_acceptor.async_accept([this](asio::error_code a_error, asio::ip::tcp::socket a_socket) {
        if (a_error)
            return;
        auto client = std::make_shared<Client>(*this, std::move(a_socket));
        {
            std::lock_guard lock(m_lock);
            m_clients.push_back(client);
            ++m_accepted;
        }
        client->Receive();
        Accept();
    });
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
    std::promise<void> done;
    asio::post(m_context, [&] {
        std::lock_guard lock(m_lock);
        for (auto& client : m_clients)
            client->Write(a_bytes);
        done.set_value();
    });
    done.get_future().wait();
}

void TcpFrameServer::CloseClients() {
    std::promise<void> done;
    asio::post(m_context, [&] {
        std::lock_guard lock(m_lock);
        for (auto& client : m_clients) {
            asio::error_code ignored;
            client->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            client->socket.close(ignored);
        }
        m_clients.clear();
        done.set_value();
    });
    done.get_future().wait();
}

void TcpFrameServer::Stop() {
    std::promise<void> done;
    asio::post(m_context, [&] {
        asio::error_code ignored;
        m_acceptor.close(ignored);
        done.set_value();
    });
    done.get_future().wait();
    CloseClients();
}

}  // namespace korvane::standin
