#include "net/http/AESEncryption.h"
#include "net/http/HttpManager.h"
#include "net/protocol/account.pb.h"
#include "servers/LobbyServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korvane {
namespace {

TEST(LobbyServer, AnswersALoginPostedThroughTheChannel) {
    standin::LobbyServer lobby("k3y-of-16-bytes!", "iv-of--16-bytes!");
    HttpManager::Get()->SetKey("k3y-of-16-bytes!");
    AESEncryption::SetKey1("iv-of--16-bytes!");
    HttpManager::Get()->SetAccessToken("session");

    pb::LoginReq request;
    request.set_cmd(1001);
    request.set_deviceid("device-7");
    std::optional<pb::LoginRsp> reply;
    std::string failure;
    HttpManager::Get()->Post(
        "account_login", "127.0.0.1", lobby.GetPort(), request.SerializeAsString(), 5,
        [&](const std::string& a_bytes) {
            reply.emplace();
            ASSERT_TRUE(reply->ParseFromString(a_bytes));
        },
        [&](int a_state, const std::string& a_text) { failure = std::to_string(a_state) + " " + a_text; });
    HttpManager::Get()->WaitForReplies(5000);

    ASSERT_TRUE(reply) << failure;
    EXPECT_EQ(reply->code(), 0);
    EXPECT_EQ(reply->userid(), "user-device-7");
    EXPECT_EQ(lobby.GetLastAuthorization(), "session");
    HttpManager::Destroy();
    AESEncryption::SetKey1("");
}

TEST(LobbyServer, RefusesAPostUnderAnotherKey) {
    standin::LobbyServer lobby("k3y-of-16-bytes!", "iv-of--16-bytes!");
    HttpManager::Get()->SetKey("another-16-bytes");
    AESEncryption::SetKey1("iv-of--16-bytes!");
    int state = 0;
    HttpManager::Get()->Post(
        "account_login", "127.0.0.1", lobby.GetPort(), "x", 5, [](const std::string&) {},
        [&](int a_state, const std::string&) { state = a_state; });
    HttpManager::Get()->WaitForReplies(5000);
    EXPECT_EQ(state, 3);
    HttpManager::Destroy();
    AESEncryption::SetKey1("");
}

}  // namespace
}  // namespace korvane
