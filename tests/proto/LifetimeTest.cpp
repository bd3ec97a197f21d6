#include "ProtocEncoder.h"

#include "net/MemoryStream.h"
#include "net/MessageType.h"
#include "net/ProtoBufSerializer.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

MessageRef ReadLogin(const std::string& a_text) {
    const std::string bytes = test::ProtocEncode("LoginDataGetRsp", a_text);
    MemoryStream stream(bytes);
    return ProtoBufSerializer::Deserialize(stream, *MessageType::Find("LoginDataGetRsp"),
                                           static_cast<int>(bytes.size()));
}

MessageRef Record(const ProtoValue& a_value) {
    return std::get<MessageRef>(a_value);
}

// Run these under the address sanitizer: a record read after its tree has changed must be valid memory.
TEST(Lifetime, AHeldRecordKeepsItsValuesWhenItsParentIsClearedOrDropped) {
    MessageRef reply = ReadLogin(
        "friendList { nickname: \"a\" decorationInfo { colour: 4 } } friendList { nickname: \"b\" } "
        "playerInfo { nickname: \"me\" }");
    ProtoList friends = std::get<ProtoList>(GetProperty(reply, "friendLists"));
    MessageRef first = Record(friends.Get(0));
    MessageRef colour = Record(std::get<ProtoList>(GetProperty(first, "decorationInfoes")).Get(0));
    MessageRef me = Record(GetProperty(reply, "playerInfo"));

    friends.Clear();
    SetProperty(reply, "playerInfo", MessageType::Find("PlayerInfo")->New());
    // The list reuses its slots for new records; the held ones must not be among them.
    for (int i = 0; i < 3; ++i)
        friends.Add(MessageType::Find("PlayerInfo")->New());
    reply = nullptr;
    friends = ProtoList(nullptr, *MessageType::Find("LoginDataGetRsp")->FindProperty("friendLists")->field);

    EXPECT_EQ(std::get<std::string>(GetProperty(first, "Nickname")), "a");
    EXPECT_EQ(std::get<int32_t>(GetProperty(colour, "Colour")), 4);
    EXPECT_EQ(std::get<std::string>(GetProperty(me, "Nickname")), "me");
}

TEST(Lifetime, HoldingAGrandchildKeepsTheRecordsAboveIt) {
    MessageRef reply = ReadLogin("friendList { decorationInfo { colour: 9 } }");
    ProtoList friends = std::get<ProtoList>(GetProperty(reply, "friendLists"));
    MessageRef colour = Record(std::get<ProtoList>(GetProperty(Record(friends.Get(0)), "decorationInfoes")).Get(0));
    friends.Clear();
    friends.Add(MessageType::Find("PlayerInfo")->New());
    EXPECT_EQ(std::get<int32_t>(GetProperty(colour, "Colour")), 9);
}

TEST(Lifetime, RecordsNobodyHoldsAreReusedSoRefillingDoesNotGrow) {
    MessageRef reply = MessageType::Find("LoginDataGetRsp")->New();
    ProtoList items = std::get<ProtoList>(GetProperty(reply, "itemLists"));
    MessageRef item = MessageType::Find("ItemInfo")->New();
    SetProperty(item, "Count", 1);
    auto refill = [&] {
        items.Clear();
        for (int i = 0; i < 20; ++i)
            items.Add(item);
    };
    refill();
    const size_t settled = reply.ArenaSpaceUsed();
    for (int round = 0; round < 1000; ++round)
        refill();
    EXPECT_EQ(reply.ArenaSpaceUsed(), settled);
}

}  // namespace
}  // namespace korvane
