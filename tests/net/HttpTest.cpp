/*
 * Runs HttpManager against small servers on loopback and checks both what reaches the wire and
 * what the callbacks report, with shorter checks of HttpClient, the padding and the URL escaping.
 * A test starts a request, calls WaitForReplies or Wait, and then looks at the locals its
 * callbacks filled and at the request the server recorded. The manager is a single shared instance
 * that Get creates on demand, and the initialisation vector is static in AESEncryption, so tests
 * reset what they changed before they end. Encrypted replies pass through Base64, AES and deflate,
 * and the decoding failures each break one of those stages.
 */
#include "base/http/HttpClient.h"
#include "net/http/AESEncryption.h"
#include "net/http/CLZF2.h"
#include "net/http/HttpManager.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/write.hpp>

#include <chrono>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

namespace korvane {
namespace {

std::string Fixture(const std::string& a_name) {
    std::ifstream file(std::string(KORVANE_SOURCE_DIR) + "/tests/net/data/http/" + a_name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The values the fixtures were made with.
constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kIv = "fedcba9876543210";

struct Seen {
    std::string method;
    std::string path;
    std::string body;
    httplib::Headers headers;
};

// An absent header and one with an empty value both give an empty string, so a test that must tell
// them apart looks in the header map itself.
std::string Header(const Seen& a_seen, const std::string& a_name) {
    const auto it = a_seen.headers.find(a_name);
    return it == a_seen.headers.end() ? std::string() : it->second;
}

// A lobby on loopback that answers every request with what the test set, and records it.
class Lobby {
public:
    Lobby() {
        auto handler = [this](const httplib::Request& a_request, httplib::Response& a_response) {
            std::lock_guard lock(m_lock);
            m_seen.push_back({a_request.method, a_request.path, a_request.body, a_request.headers});
            a_response.status = status;
            a_response.set_content(reply, "text/plain");
        };
        // Routes are tried in the order they were added, so /slow has to come before the catch-all
        // pattern. Its handler records nothing in m_seen.
        m_server.Post("/slow", [](const httplib::Request&, httplib::Response& a_response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            a_response.set_content("late", "text/plain");
        });
        m_server.Post(".*", handler);
        m_server.Get(".*", handler);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // A stop before the server runs would be lost, and the thread would never end.
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    ~Lobby() {
        // The listening thread and the handlers use the members through this, so the thread has to
        // end before they are destroyed.
        m_server.stop();
        m_thread.join();
    }

    int GetPort() const { return m_port; }
    // Returns a copy taken under the lock, because a later request may move the vector's elements.
    // An empty result means that no request reached the catch-all handler.
    std::optional<Seen> Last() const {
        std::lock_guard lock(m_lock);
        if (m_seen.empty())
            return std::nullopt;
        return m_seen.back();
    }

    int status = 200;
    std::string reply;

private:
    httplib::Server m_server;
    int m_port = 0;
    mutable std::mutex m_lock;
    std::vector<Seen> m_seen;
    std::thread m_thread;
};

class LobbyPost : public ::testing::Test {
protected:
    void SetUp() override {
        AESEncryption::SetKey1(kIv);
        HttpManager::Get()->SetKey(kKey);
    }
    void TearDown() override {
        HttpManager::Destroy();
        AESEncryption::SetKey1("");
    }

    // Only one side is filled: bytes by the success callback, state and text by the failure
    // callback. State stays 0 after a success.
    struct Outcome {
        std::optional<std::string> bytes;
        int state = 0;
        std::string text;
    };
    Outcome Post(const std::string& a_name, int a_port, const std::string& a_msg, int a_timeout = 5) {
        Outcome outcome;
        bool done = false;
        // Both callbacks write to locals of this function by reference, so they must have run
        // before it returns; the check on done reports a request that got no answer in time.
        HttpManager::Get()->Post(
            a_name, "127.0.0.1", a_port, a_msg, a_timeout,
            [&](const std::string& a_bytes) {
                outcome.bytes = a_bytes;
                done = true;
            },
            [&](int a_state, const std::string& a_text) {
                outcome.state = a_state;
                outcome.text = a_text;
                done = true;
            });
        HttpManager::Get()->WaitForReplies(10000);
        EXPECT_TRUE(done);
        return outcome;
    }

    Lobby lobby;
};

TEST_F(LobbyPost, SendsTheEncryptedBodyToTheMessagePathAndDecodesTheReply) {
    lobby.reply = Fixture("reply.b64");
    HttpManager::Get()->SetAccessToken("token-123");
    const Outcome outcome = Post("account_user_login", lobby.GetPort(), Fixture("request.bin"));
    ASSERT_TRUE(outcome.bytes) << outcome.text;
    // The reply's zlib checksum and padding are left behind.
    EXPECT_EQ(*outcome.bytes, Fixture("reply.bin"));

    const auto seen = lobby.Last();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "POST");
    // Underscores in the message name become slashes in the path.
    EXPECT_EQ(seen->path, "/account/user/login");
    EXPECT_EQ(seen->body, Fixture("request.b64"));
    EXPECT_EQ(Header(*seen, "Content-Type"), std::string("application/json"));
    EXPECT_EQ(Header(*seen, "Authorization"), std::string("token-123"));
    EXPECT_EQ(HttpManager::Get()->GetUrl(),
              "http://127.0.0.1:" + std::to_string(lobby.GetPort()) + "/account/user/login");
}

TEST_F(LobbyPost, ReadsAReplyWhoseBase64TextIsBrokenIntoLinesOrEndsInALineBreak) {
    const std::string text = Fixture("reply.b64");
    std::string wrapped;
    // Twenty is a multiple of four, so the line breaks fall between Base64 groups, and the last
    // line ends in a break too.
    for (std::size_t i = 0; i < text.size(); i += 20)
        wrapped += text.substr(i, 20) + "\r\n";
    for (const std::string& reply : {text + "\r\n", text + "\n", " \t" + text + " ", wrapped}) {
        lobby.reply = reply;
        const Outcome outcome = Post("login", lobby.GetPort(), "x");
        ASSERT_TRUE(outcome.bytes) << outcome.state << " " << outcome.text;
        EXPECT_EQ(*outcome.bytes, Fixture("reply.bin"));
    }
}

TEST_F(LobbyPost, SendsNoAuthorizationWithoutAToken) {
    lobby.reply = Fixture("reply.b64");
    ASSERT_TRUE(Post("login", lobby.GetPort(), "x").bytes);
    EXPECT_FALSE(lobby.Last()->headers.count("Authorization"));
}

TEST_F(LobbyPost, ReportsAServerErrorWithItsStatus) {
    lobby.status = 500;
    lobby.reply = "broken";
    const Outcome outcome = Post("login", lobby.GetPort(), "x");
    // States tell failures apart: 3 for an answer with an error status, 4 for a request or reply
    // that could not be handled, 7 for a time-out. The raw body goes into the text without being
    // decoded.
    EXPECT_EQ(outcome.state, 3);
    EXPECT_EQ(outcome.text,
              "Negotiation Request Finished Successfully, but the server sent an error. Status Code: "
              "500-Internal Server Error Message: broken");
}

// Encrypts with the key and vector that SetUp installed, so a reply built here gets through the
// Base64 and AES stages and can be made to fail while inflating.
std::string EncryptedReply(const std::string& a_plain) {
    return Base64Encode(AESEncryption::AESEncrypt(a_plain, kKey));
}

TEST_F(LobbyPost, RefusesRepliesThatCannotBeDecoded) {
    struct Case {
        const char* what;
        std::string reply;
    };
    // 17 bytes are valid Base64 content but not a multiple of AES's 16-byte block. In the third
    // case the two x bytes take the place of the skipped zlib header, and the bits of 0xFF then
    // name a deflate block type that is reserved.
    const std::vector<Case> cases{
        {"not Base64", "@@@@not base64@@@"},
        {"not whole blocks", Base64Encode(std::string(17, 'a'))},
        {"no deflate data", EncryptedReply("xx" + std::string(40, '\xFF'))},
        {"a deflate stream cut short",
         [] {
             // Random bytes are stored, not coded, so no padding can end the stream by chance.
             std::mt19937 random(5);
             std::string noise(1000, '\0');
             for (char& c : noise)
                 c = static_cast<char>(random());
             // Dropping 8 of the 10 gzip header bytes leaves 2 to be skipped and 38 of deflate
             // data, far too few for 1000 stored bytes.
             return EncryptedReply(CLZF2::CompressGZip(noise).substr(8, 40));
         }()},
        {"more than 64 MiB inflated",
         [] {
             // 64 << 20 is 67108864, so this text is one byte over the limit while its compressed
             // form stays small.
             std::string zlib = CLZF2::CompressGZip(std::string((std::size_t{64} << 20) + 1, 'z'));
             // A gzip header is 10 bytes; keep 2 of them as the zlib header that is skipped.
             return EncryptedReply(zlib.substr(8));
         }()},
    };
    for (const auto& c : cases) {
        lobby.reply = c.reply;
        const Outcome outcome = Post("login", lobby.GetPort(), "x");
        EXPECT_FALSE(outcome.bytes) << c.what;
        EXPECT_EQ(outcome.state, 4) << c.what;
        EXPECT_TRUE(outcome.text.starts_with("Negotiation Request Finished with Error! ")) << c.what;
    }
}

TEST_F(LobbyPost, FailsWithoutSendingWhenTheSettingsOrTokenAreUnsafe) {
    struct Case {
        const char* what;
        std::string key;
        std::string iv;
        std::string token;
        const char* named;
    };
    const std::vector<Case> cases{
        {"no key", "", kIv, "", "HttpManager.key"},
        {"short key", "short", kIv, "", "HttpManager.key"},
        {"no initialisation vector", kKey, "", "", "AESEncryption.key1"},
        {"token with a line break", kKey, kIv, "abc\r\nX-Injected: 1", "line break"},
    };
    for (const auto& c : cases) {
        // All three settings are assigned in each round, so no case inherits a value from the one
        // before. HTTP ends a header line at a line break, so the last token would add a line of
        // its own to the request.
        HttpManager::Get()->SetKey(c.key);
        AESEncryption::SetKey1(c.iv);
        HttpManager::Get()->SetAccessToken(c.token);
        const Outcome outcome = Post("login", lobby.GetPort(), "x");
        EXPECT_EQ(outcome.state, 4) << c.what;
        EXPECT_NE(outcome.text.find(c.named), std::string::npos) << c.what << ": " << outcome.text;
        EXPECT_FALSE(lobby.Last()) << c.what;
    }
}

TEST_F(LobbyPost, ReportsARefusedConnectionAsAnError) {
    const int port = [] {
        asio::io_context context;
        // Port 0 asks the system for a free port. The acceptor closes when the lambda returns,
        // which leaves a port number with no listener.
        asio::ip::tcp::acceptor unused(context, {asio::ip::make_address("127.0.0.1"), 0});
        return static_cast<int>(unused.local_endpoint().port());
    }();
    const Outcome outcome = Post("login", port, "x");
    EXPECT_EQ(outcome.state, 4);
    EXPECT_TRUE(outcome.text.starts_with("Negotiation Request Finished with Error! ")) << outcome.text;
}

TEST_F(LobbyPost, TimesOutASlowReply) {
    // The name leads to /slow, whose handler sleeps for 1500 ms, longer than the time-out of 1
    // allows.
    const Outcome outcome = Post("slow", lobby.GetPort(), "x", 1);
    EXPECT_EQ(outcome.state, 7);
    EXPECT_EQ(outcome.text, "Negotiation Request - Processing the request Timed Out!");
}

TEST_F(LobbyPost, CallsNothingOnceTheManagerIsDestroyed) {
    lobby.reply = Fixture("reply.b64");
    bool called = false;
    HttpManager::Get()->Post(
        "login", "127.0.0.1", lobby.GetPort(), "x", 5, [&](const std::string&) { called = true; },
        [&](int, const std::string&) { called = true; });
    HttpManager::Destroy();
    // Get creates a new manager here; waiting on it gives a callback left over from the old one
    // time to show up.
    HttpManager::Get()->WaitForReplies(200);
    EXPECT_FALSE(called);
}

TEST_F(LobbyPost, ACallbackMayDestroyTheManagerWithRepliesStillToCome) {
    lobby.reply = Fixture("reply.b64");
    int called = 0;
    std::vector<int> states;
    for (int i = 0; i < 3; ++i) {
        HttpManager::Get()->Post(
            "login", "127.0.0.1", lobby.GetPort(), "x", 5,
            [&](const std::string&) {
                ++called;
                // Destroys the manager from inside one of its own callbacks, before the other two
                // requests have reported back. Those must end silently, so called stays at 1 and
                // states stays empty.
                HttpManager::Destroy();
            },
            [&](int a_state, const std::string&) { states.push_back(a_state); });
    }
    // Once the manager is gone, `Get` makes a fresh one with nothing pending.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (called == 0 && std::chrono::steady_clock::now() < deadline)
        HttpManager::Get()->WaitForReplies(50);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(states.empty());
}

TEST(AESEncryption, PadsWithZerosAndACountByteLikeTheLobby) {
    AESEncryption::SetKey1(kIv);
    for (int length : {0, 15, 16, 31, 32}) {
        const std::string expected = Fixture("padded-" + std::to_string(length) + ".bin");
        const std::string cipher = AESEncryption::AESEncrypt(std::string(static_cast<std::size_t>(length), 'g'), kKey);
        EXPECT_EQ(cipher, expected) << length << " bytes";
        EXPECT_EQ(cipher.size(), AESEncryption::PaddedLength(static_cast<std::size_t>(length)));
    }
    AESEncryption::SetKey1("");
}

TEST(HttpManagerText, SendsTheFormAsTheBodyWithTheContentTypeOfItsEnctype) {
    Lobby lobby;
    lobby.reply = "pong";
    struct Case {
        HttpRequest::EMethod method;
        Enctype enctype;
        const char* contentType;
    };
    // Multi and Text expect an empty result from Header, which covers both a missing Content-Type
    // and an empty one.
    const std::vector<Case> cases{
        {HttpRequest::EMethod::Get, Enctype::Json, "application/json"},
        {HttpRequest::EMethod::Get, Enctype::Default, "application/x-www-form-urlencoded;charset=utf-8"},
        {HttpRequest::EMethod::Post, Enctype::Multi, ""},
        {HttpRequest::EMethod::Post, Enctype::Text, ""},
    };
    const std::string url = "http://127.0.0.1:" + std::to_string(lobby.GetPort()) + "/text";
    for (const auto& c : cases) {
        std::string reply;
        auto onText = [&](const std::string& a_text) { reply = a_text; };
        if (c.method == HttpRequest::EMethod::Get)
            HttpManager::Get()->Get(url, "a=1&b=2", c.enctype, onText);
        else
            HttpManager::Get()->Post(url, "a=1&b=2", c.enctype, onText);
        HttpManager::Get()->WaitForReplies(5000);
        EXPECT_EQ(reply, "pong");
        const auto seen = lobby.Last();
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->method, c.method == HttpRequest::EMethod::Get ? "GET" : "POST");
        // This server does not read the body of a GET; the next test looks at that one.
        if (c.method == HttpRequest::EMethod::Post) {
            EXPECT_EQ(seen->body, "a=1&b=2");
        }
        EXPECT_EQ(Header(*seen, "Content-Type"), std::string(c.contentType));
    }
    HttpManager::Destroy();
}

TEST(HttpManagerText, SendsTheFormOfAGetAsItsBody) {
    asio::io_context context;
    // The acceptor listens as soon as it is constructed, so the client can connect even before the
    // thread reaches accept.
    asio::ip::tcp::acceptor acceptor(context, {asio::ip::make_address("127.0.0.1"), 0});
    std::string request;
    std::thread server([&] {
        asio::ip::tcp::socket peer(context);
        acceptor.accept(peer);
        asio::error_code error;
        // Reads on until the form text itself has arrived, so the reply goes out only after the
        // body is in request. Passing an error code keeps a failed read or write from throwing,
        // which in a thread would end the program.
        asio::read_until(peer, asio::dynamic_buffer(request), "a=1&b=2", error);
        asio::write(peer, asio::buffer(std::string("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\npong")), error);
    });
    std::string reply;
    HttpManager::Get()->Get("http://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()) + "/form", "a=1&b=2",
                            Enctype::Text, [&](const std::string& a_text) { reply = a_text; });
    HttpManager::Get()->WaitForReplies(5000);
    // The thread writes to request, so it has to be joined before the checks read it.
    server.join();
    HttpManager::Destroy();
    EXPECT_EQ(reply, "pong");
    EXPECT_TRUE(request.starts_with("GET /form HTTP/1.1\r\n")) << request;
    EXPECT_NE(request.find("Content-Length: 7\r\n"), std::string::npos) << request;
    EXPECT_TRUE(request.ends_with("\r\n\r\na=1&b=2")) << request;
}

TEST(HttpClient, RefusesEverySchemeButHttpAndHttps) {
    HttpClient client;
    std::vector<HttpResponse> responses;
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "127.0.0.1:80/"}) {
        HttpRequest request;
        request.url = url;
        client.Send(request, [&](const HttpResponse& a_response) { responses.push_back(a_response); });
    }
    client.Wait(1000);
    // A refused request still has to report back, once per Send: four URLs, four responses.
    ASSERT_EQ(responses.size(), 4u);
    for (const auto& response : responses) {
        EXPECT_EQ(response.state, HttpResponse::EState::Error);
        EXPECT_TRUE(response.body.empty());
    }
}

TEST(UrlEscape, EscapesEverythingButUnreservedCharacters) {
    // A space becomes %20 and not a plus sign, and é is two bytes in UTF-8, C3 A9, each escaped on
    // its own.
    EXPECT_EQ(HttpManager::ReplaceSpecificSymbol("a b&c=d/é~"), "a%20b%26c%3Dd%2F%C3%A9~");
}

}  // namespace
}  // namespace korvane
