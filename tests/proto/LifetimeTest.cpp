/*
 * Checks how long a record stays readable through a handle, whatever happens to the message it
 * came from. Trees are read from protoc bytes or built with New, handles are taken into them, and
 * the parents are cleared, refilled or dropped before the handles are read. The last two tests
 * look at the opposite duty through ArenaSpaceUsed: records that nobody holds must give their room
 * back.
 */
#include "ProtocEncoder.h"

#include "net/MemoryStream.h"
#include "net/MessageType.h"
#include "net/ProtoBufSerializer.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// The bytes and the stream end with this function, so the returned message must own what it has
// read.
MessageRef ReadLogin(const std::string& a_text) {
    const std::string bytes = test::ProtocEncode("LoginDataGetRsp", a_text);
    MemoryStream stream(bytes);
    return ProtoBufSerializer::Deserialize(stream, *MessageType::Find("LoginDataGetRsp"),
                                           static_cast<int>(bytes.size()));
}

// std::get throws when the value is nil or a list, so a missing record ends the test here.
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
    // Replaces the record that `me` refers to. The old one must be detached, not overwritten with
    // the new one's empty values.
    SetProperty(reply, "playerInfo", MessageType::Find("PlayerInfo")->New());
    // The list reuses its slots for new records; the held ones must not be among them.
    for (int i = 0; i < 3; ++i)
        friends.Add(MessageType::Find("PlayerInfo")->New());
    // With the reply and the list handle gone, only the three record handles can keep the values
    // below alive.
    reply = nullptr;
    friends = ProtoList(nullptr, *MessageType::Find("LoginDataGetRsp")->FindProperty("friendLists")->field);

    EXPECT_EQ(std::get<std::string>(GetProperty(first, "Nickname")), "a");
    EXPECT_EQ(std::get<int32_t>(GetProperty(colour, "Colour")), 4);
    EXPECT_EQ(std::get<std::string>(GetProperty(me, "Nickname")), "me");
}

TEST(Lifetime, HoldingAGrandchildKeepsTheRecordsAboveIt) {
    MessageRef reply = ReadLogin("friendList { decorationInfo { colour: 9 } }");
    ProtoList friends = std::get<ProtoList>(GetProperty(reply, "friendLists"));
    // The handle to the friend in between is a temporary. After this line only the grandchild is
    // held, and that alone must keep its friend from being reused when the list is emptied and
    // refilled.
    MessageRef colour = Record(std::get<ProtoList>(GetProperty(Record(friends.Get(0)), "decorationInfoes")).Get(0));
    friends.Clear();
    friends.Add(MessageType::Find("PlayerInfo")->New());
    EXPECT_EQ(std::get<int32_t>(GetProperty(colour, "Colour")), 9);
}

TEST(Lifetime, AStoredRecordLivesAsLongAsEitherHolder) {
    MessageRef item = MessageType::Find("ItemInfo")->New();
    SetProperty(item, "Count", 6);
    MessageRef update = MessageType::Find("UpdateData")->New();
    std::get<ProtoList>(GetProperty(update, "itemLists")).Add(item);
    // First the original handle goes, then the message that held the record. The handle read from
    // the list is the last one left.
    item = nullptr;
    MessageRef stored = Record(std::get<ProtoList>(GetProperty(update, "itemLists")).Get(0));
    update = nullptr;
    EXPECT_EQ(std::get<int32_t>(GetProperty(stored, "Count")), 6);
}

TEST(Lifetime, AClearedListNeverReusesARecordStoredInIt) {
    MessageRef update = MessageType::Find("UpdateData")->New();
    ProtoList items = std::get<ProtoList>(GetProperty(update, "itemLists"));
    MessageRef mine = MessageType::Find("ItemInfo")->New();
    SetProperty(mine, "itemId", 1);
    items.Add(mine);
    items.Clear();
    // Protobuf lists keep cleared elements and use them for later additions. If `mine` were among
    // them, writing 2 into the new first item would change it. Set is tried as well, since it also
    // replaces what a slot holds.
    items.Add(MessageType::Find("ItemInfo")->New());
    SetProperty(Record(items.Get(0)), "itemId", 2);
    items.Set(0, MessageType::Find("ItemInfo")->New());
    EXPECT_EQ(std::get<int32_t>(GetProperty(mine, "itemId")), 1);
}

TEST(Lifetime, RecordsNobodyHoldsAreReusedSoRefillingDoesNotGrow) {
    MessageRef reply = MessageType::Find("LoginDataGetRsp")->New();
    ProtoList items = std::get<ProtoList>(GetProperty(reply, "itemLists"));
    // A record from inside another message, so that each one added is a copy.
    MessageRef update = MessageType::Find("UpdateData")->New();
    std::get<ProtoList>(GetProperty(update, "itemLists")).Add(MessageType::Find("ItemInfo")->New());
    MessageRef item = Record(std::get<ProtoList>(GetProperty(update, "itemLists")).Get(0));
    SetProperty(item, "Count", 1);
    // One round makes 20 copies through Add and one more through Set, which must also give back
    // the copy it replaces.
    auto refill = [&] {
        items.Clear();
        for (int i = 0; i < 20; ++i)
            items.Add(item);
        items.Set(3, item);
    };
    refill();
    // The first round may allocate, but the 1000 after it must not add a single byte, hence the
    // exact comparison.
    const size_t settled = reply.ArenaSpaceUsed();
    for (int round = 0; round < 1000; ++round)
        refill();
    EXPECT_EQ(reply.ArenaSpaceUsed(), settled);
    EXPECT_EQ(std::get<int32_t>(GetProperty(Record(items.Get(3)), "Count")), 1);
}

TEST(Lifetime, AMessageGivenNewRecordsAgainAndAgainLetsTheOldOnesGo) {
    MessageRef request = MessageType::Find("SendFrameDataReq")->New();
    MessageRef kept;
    size_t largest = 0;
    // 5000 player ids of 100 characters come to 500,000 characters, above the limit of 262,144
    // bytes, so replaced commands have to be let go along the way. The one picked up in round 10
    // must outlive that, because a handle still refers to it.
    for (int i = 0; i < 5000; ++i) {
        MessageRef cmd = MessageType::Find("FrameCmdData")->New();
        SetProperty(cmd, "playerId", std::string(100, 'p'));
        SetProperty(request, "frameCmdData", cmd);
        if (i == 10)
            kept = Record(GetProperty(request, "frameCmdData"));  // a handle into a replaced record
        largest = std::max(largest, request.ArenaSpaceUsed());
    }
    EXPECT_LT(largest, 256u * 1024);
    EXPECT_EQ(std::get<std::string>(GetProperty(kept, "playerId")), std::string(100, 'p'));
}

}  // namespace
}  // namespace korvane
