#include "servers/LobbyServer.h"

#include "net/http/AESEncryption.h"
#include "net/http/CLZF2.h"
#include "net/protocol/account.pb.h"

#include <httplib.h>
#include <zlib.h>

#include <mutex>
#include <stdexcept>

namespace korvane::standin {

namespace {

// The lobby strips the padding by its count byte and reads the gzip stream.
std::string DecodeRequest(const std::string& a_body, const std::string& a_key, const std::string& a_iv) {
    std::string plain = AESEncryption::AESDecrypt(Base64Decode(a_body), a_key, a_iv);
    if (plain.empty() || static_cast<unsigned char>(plain.back()) + 1u > plain.size())
        throw std::runtime_error("bad padding");
    plain.resize(plain.size() - static_cast<unsigned char>(plain.back()) - 1);

    z_stream stream{};
    if (inflateInit2(&stream, 16 + 15) != Z_OK)
        throw std::runtime_error("inflate");
    stream.next_in = reinterpret_cast<Bytef*>(plain.data());
    stream.avail_in = static_cast<uInt>(plain.size());
    std::string message;
    char chunk[4096];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof(chunk);
        result = inflate(&stream, Z_NO_FLUSH);
        message.append(chunk, sizeof(chunk) - stream.avail_out);
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("not a gzip stream");
    return message;
}

std::string EncodeReply(const std::string& a_message, const std::string& a_key, const std::string& a_iv) {
    uLongf size = compressBound(static_cast<uLong>(a_message.size()));
    std::string zlib(size, '\0');
    compress(reinterpret_cast<Bytef*>(zlib.data()), &size, reinterpret_cast<const Bytef*>(a_message.data()),
             static_cast<uLong>(a_message.size()));
    zlib.resize(size);
    return Base64Encode(AESEncryption::AESEncrypt(zlib, a_key, a_iv));
}

std::optional<std::string> AnswerLogin(const std::string& a_path, const std::string& a_request) {
    if (a_path != "account/login")
        return std::nullopt;
    pb::LoginReq request;
    pb::LoginRsp reply;
    if (!request.ParseFromString(a_request)) {
        reply.set_code(1);
    } else {
        reply.set_code(0);
        reply.set_userid("user-" + request.deviceid());
    }
    return reply.SerializeAsString();
}

}  // namespace

struct LobbyServer::State {
    mutable std::mutex lock;
    Handler handler = AnswerLogin;
    std::string authorization;
};

LobbyServer::LobbyServer(std::string a_key, std::string a_iv)
    : m_server(std::make_unique<httplib::Server>()),
      m_key(std::move(a_key)),
      m_iv(std::move(a_iv)),
      m_state(std::make_shared<State>()) {
    m_server->Post(".*", [this](const httplib::Request& a_request, httplib::Response& a_response) {
        Handler handler;
        {
            std::lock_guard lock(m_state->lock);
            m_state->authorization = a_request.get_header_value("Authorization");
            handler = m_state->handler;
        }
        try {
            const std::string message = DecodeRequest(a_request.body, m_key, m_iv);
            const auto reply = handler(a_request.path.substr(1), message);
            if (!reply) {
                a_response.status = 404;
                return;
            }
            a_response.set_content(EncodeReply(*reply, m_key, m_iv), "text/plain");
        } catch (const std::exception& a_error) {
            a_response.status = 400;
            a_response.set_content(a_error.what(), "text/plain");
        }
    });
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running())
        std::this_thread::yield();
}

LobbyServer::~LobbyServer() {
    m_server->stop();
    m_thread.join();
}

void LobbyServer::SetHandler(Handler a_handler) {
    std::lock_guard lock(m_state->lock);
    m_state->handler = std::move(a_handler);
}

std::string LobbyServer::GetLastAuthorization() const {
    std::lock_guard lock(m_state->lock);
    return m_state->authorization;
}

}  // namespace korvane::standin
