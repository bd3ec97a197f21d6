#include "core/EEventID.h"
#include "core/EventSystem.h"
#include "host/bindings/Bindings.h"
#include "net/SocketManager.h"
#include "net/http/AESEncryption.h"
#include "net/http/HttpManager.h"
#include "script/ScriptDomain.h"
#include "script/ScriptError.h"
#include "servers/KcpFrameRelay.h"
#include "servers/LobbyServer.h"
#include "servers/TcpFrameServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace korvane {
namespace {

constexpr const char* kKey = "lobby-key-16byte";
constexpr const char* kIv = "lobby-iv-16bytes";

// Each case of net/sockets.lua runs in a fresh domain with everything bound and fresh managers,
// against the stand-ins on loopback. `Loop.Until(done, elapsed)` ticks the managers with `elapsed`
// seconds of game time per tick until `done()` holds; real sockets answer in real time, so it
// gives up after ten seconds of it and says false.
constexpr const char* kPrelude = R"lua(
cases = {}
function case(name, body) cases[#cases + 1] = {name = name, body = body} end
function expect_error(text, body, ...)
  local ok, message = pcall(body, ...)
  assert(not ok, "expected an error containing '" .. text .. "'")
  message = tostring(message)
  assert(message:find(text, 1, true), "error '" .. message .. "' does not contain '" .. text .. "'")
end
function CaseCount() return #cases end
function CaseName(i) return cases[i].name end
function RunCase(i) cases[i].body() collectgarbage() collectgarbage() end
)lua";

struct Loop {};
/// The TCP stand-in's side, for cases that need the server to misbehave.
struct Server {};

bool TickUntil(const Callback<bool()>& a_done, float a_fElapsed) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!a_done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        SocketManager::Get()->Tick(a_fElapsed);
        HttpManager::Get()->Tick(a_fElapsed);
        EventSystem::Get()->Tick(a_fElapsed);
        std::this_thread::yield();
    }
    return true;
}

std::string ReadFile(const std::filesystem::path& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class SocketScripts : public testing::Test {
protected:
    void SetUp() override {
        // The lobby answers every path with what it was sent, so the reply's bytes are known here.
        m_lobby.SetHandler([](const std::string& a_path, const std::string& a_request) -> std::optional<std::string> {
            return "reply to " + a_path + ": " + a_request;
        });
        m_closed.Stop();
        // A plain endpoint for the text forms: it answers with the method and the body it read (this
        // server does not read the body of a GET).
        const auto echo = [](const httplib::Request& a_request, httplib::Response& a_response) {
            a_response.set_content(a_request.method + " " + a_request.body, "text/plain");
        };
        m_plain.Get("/plain", echo);
        m_plain.Post("/plain", echo);
        m_plainPort = m_plain.bind_to_any_port("127.0.0.1");
        m_plainThread = std::thread([this] { m_plain.listen_after_bind(); });
        // A stop before the server runs would be lost, and the thread would never end.
        while (!m_plain.is_running())
            std::this_thread::yield();
    }
    void TearDown() override {
        ClearManagers();
        m_plain.stop();
        m_plainThread.join();
    }

    /// Fresh managers for each case, as the root makes them.
    static void MakeManagers() {
        for (const auto& [id, name] : kEEventIDNames)
            EventSystem::Get()->DefineEvent(static_cast<int>(id), std::string(name));
        HttpManager::Get()->SetKey(kKey);
        AESEncryption::SetKey1(kIv);
        SocketManager::Get();
    }
    static void ClearManagers() {
        HttpManager::Destroy();
        SocketManager::Destroy();
        EventSystem::Destroy();
        AESEncryption::SetKey1({});
    }

    /// A domain with the stand-ins' ports as globals and the cases loaded.
    void Load(ScriptDomain& a_domain) {
        BindAll(a_domain);
        a_domain.Class<Loop>("Loop").Static("Until", &TickUntil);
        a_domain.Class<Server>("Server")
            .Static("DropClients", [this] { m_tcp.CloseClients(); })
            .Static("AcceptedCount", [this] { return m_tcp.GetAcceptedCount(); });
        a_domain.Run(kPrelude, "prelude");
        a_domain.Run("tcpPort = " + std::to_string(m_tcp.GetPort()) + " kcpPort = " + std::to_string(m_kcp.GetPort()) +
                         " lobbyPort = " + std::to_string(m_lobby.GetPort()) + " closedPort = " +
                         std::to_string(m_closed.GetPort()) + " plainPort = " + std::to_string(m_plainPort),
                     "ports");
        const auto path = std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/host/net/sockets.lua";
        a_domain.Run(ReadFile(path), "net/sockets.lua");
    }

    standin::TcpFrameServer m_tcp;
    standin::KcpFrameRelay m_kcp;
    standin::LobbyServer m_lobby{kKey, kIv};
    standin::TcpFrameServer m_closed;
    httplib::Server m_plain;
    int m_plainPort = 0;
    std::thread m_plainThread;
};

TEST_F(SocketScripts, LuaCasesPass) {
    int cases = 0;
    {
        ScriptDomain domain;
        Load(domain);
        cases = domain.Function<int()>("CaseCount")();
    }
    ASSERT_GT(cases, 0);
    for (int i = 1; i <= cases; ++i) {
        MakeManagers();
        ScriptDomain domain;
        Load(domain);
        const std::string name = domain.Function<std::string(int)>("CaseName")(i);
        try {
            domain.Function<void(int)>("RunCase")(i);
        } catch (const ScriptError& error) {
            ADD_FAILURE() << name << ": " << error.what() << "\n" << error.Traceback();
        }
        // The managers go before the domain, with whatever the case left registered.
        ClearManagers();
    }
}

}  // namespace
}  // namespace korvane
