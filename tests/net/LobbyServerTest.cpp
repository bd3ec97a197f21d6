/*
 * Posts encrypted requests through the HttpManager singleton to an in-process lobby server and
 * checks what the success or failure callback receives. A test gives the server its key pair, puts
 * matching or differing values into HttpManager and AESEncryption, posts, and then waits for the
 * callbacks before it reads the locals they fill. The manager and the key in AESEncryption are
 * shared by the whole process, so the tests reset both at their end.
 */
#include "net/http/AESEncryption.h"
#include "net/http/HttpManager.h"
#include "net/protocol/account.pb.h"
#include "net/protocol/directory.pb.h"
#include "servers/LobbyRoutes.h"
#include "servers/LobbyServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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
    // Stays empty unless the success callback runs, which lets the assertion below tell no answer
    // from an answer whose fields hold defaults.
    std::optional<pb::LoginRsp> reply;
    std::string failure;
    HttpManager::Get()->Post(
        "account_login", "127.0.0.1", lobby.GetPort(), request.SerializeAsString(), 5,
        [&](const std::string& a_bytes) {
            reply.emplace();
            // A fatal assertion inside a lambda returns from the lambda only, so the test body
            // goes on and the checks on the reply's fields still run.
            ASSERT_TRUE(reply->ParseFromString(a_bytes));
        },
        [&](int a_state, const std::string& a_text) { failure = std::to_string(a_state) + " " + a_text; });
    // The callbacks capture locals by reference, so their results may be read only after this
    // wait.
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
    // Only this key differs from the server's; the second value matches, so the refusal comes from
    // the key alone.
    HttpManager::Get()->SetKey("another-16-bytes");
    AESEncryption::SetKey1("iv-of--16-bytes!");
    // Starts at 0, a value the test does not expect, so a failure callback that is not called
    // shows up as a mismatch with 3.
    int state = 0;
    HttpManager::Get()->Post(
        "account_login", "127.0.0.1", lobby.GetPort(), "x", 5, [](const std::string&) {},
        [&](int a_state, const std::string&) { state = a_state; });
    HttpManager::Get()->WaitForReplies(5000);
    EXPECT_EQ(state, 3);
    HttpManager::Destroy();
    AESEncryption::SetKey1("");
}

TEST(LobbyRoutes, CountsLoginsAcrossRequestsAndListsTheMatchServerAsTheGate) {
    standin::LobbyServer lobby("k3y-of-16-bytes!", "iv-of--16-bytes!");
    lobby.SetHandler(standin::LobbyRoutes(6123));
    HttpManager::Get()->SetKey("k3y-of-16-bytes!");
    AESEncryption::SetKey1("iv-of--16-bytes!");
    std::vector<std::string> replies;
    std::string failure;
    // Waits after its one request, so the replies land in the vector in posting order and can be
    // read by index below.
    const auto post = [&](const std::string& a_name, const std::string& a_bytes) {
        HttpManager::Get()->Post(
            a_name, "127.0.0.1", lobby.GetPort(), a_bytes, 5,
            [&](const std::string& a_reply) { replies.push_back(a_reply); },
            [&](int a_state, const std::string& a_text) { failure += std::to_string(a_state) + " " + a_text + "; "; });
        HttpManager::Get()->WaitForReplies(5000);
    };
    pb::LoginReq login;
    login.set_deviceid("device");
    post("account_login", login.SerializeAsString());
    post("account_login", login.SerializeAsString());
    post("server_list", pb::GameServerInfoGetReq().SerializeAsString());
    // The fourth post adds to the failure text and not to the replies, which is why four posts
    // give three replies.
    post("account_logout", "");
    ASSERT_EQ(replies.size(), 3u) << failure;
    EXPECT_FALSE(failure.empty()) << "an unknown path is refused";

    pb::LoginRsp first;
    pb::LoginRsp second;
    ASSERT_TRUE(first.ParseFromString(replies[0]));
    ASSERT_TRUE(second.ParseFromString(replies[1]));
    // Both logins carry the same device id, yet the ids differ: the number counts logins and does
    // not come from the device.
    EXPECT_EQ(first.userid(), "player-1");
    EXPECT_EQ(second.userid(), "player-2");
    pb::GameServerInfoGetRsp list;
    ASSERT_TRUE(list.ParseFromString(replies[2]));
    EXPECT_EQ(list.code(), 0);
    ASSERT_EQ(list.servers_size(), 1);
    ASSERT_EQ(list.servers(0).gates_size(), 1);
    EXPECT_EQ(list.servers(0).gates(0).servertype(), 1);
    EXPECT_EQ(list.servers(0).gates(0).ip(), "127.0.0.1");
    // The port handed to LobbyRoutes comes back as the gate's port.
    EXPECT_EQ(list.servers(0).gates(0).port(), 6123);
    HttpManager::Destroy();
    AESEncryption::SetKey1("");
}

}  // namespace
}  // namespace korvane
