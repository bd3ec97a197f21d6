/*
 * Holds the serializer to the protobuf wire format by comparing it with protoc in both directions.
 * Messages filled through properties must be written as the same bytes, and bytes from protoc must
 * read back as the expected properties. Further tests feed in input that was altered or made by
 * hand, such as unpacked arrays, unknown fields, cut messages and broken text. Write and Read
 * carry a message through a MemoryStream, which the last test uses directly to check lengths and
 * positions.
 */
#include "ProtocEncoder.h"

#include "net/MemoryStream.h"
#include "net/MessageType.h"
#include "net/ProtoBufSerializer.h"
#include "net/ProtoError.h"

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace korvane {
namespace {

using test::Hex;
using test::ProtocEncode;

MessageRef New(const char* a_type) {
    const MessageType* type = MessageType::Find(a_type);
    EXPECT_NE(type, nullptr) << a_type;
    return type->New();
}

std::string Write(const MessageRef& a_message) {
    MemoryStream stream;
    ProtoBufSerializer::Serialize(stream, a_message);
    return stream.ToArray();
}

// Asks for the full length of the string, so the parser has to account for each byte of it.
MessageRef Read(const char* a_type, const std::string& a_bytes) {
    MemoryStream stream(a_bytes);
    return ProtoBufSerializer::Deserialize(stream, *MessageType::Find(a_type), static_cast<int>(a_bytes.size()));
}

ProtoValue Child(const MessageRef& a_message, const char* a_property) {
    return GetProperty(a_message, a_property);
}

TEST(Wire, EveryMessageWithDefaultsWritesNothing) {
    // A field at its default is not written, so a new message takes 0 bytes. Going through all
    // types also shows that none starts out with a record or value already present.
    for (const MessageType* type : MessageType::All())
        EXPECT_EQ(Write(type->New()), "") << type->Name();
}

TEST(Wire, WritesWhatTheSchemaCompilerWrites) {
    // The text goes to protoc, while fill builds the same message through properties. The two
    // sides share only the schema, so a wrong property mapping or a wrong encoding shows up as
    // different bytes.
    const struct {
        const char* type;
        const char* text;
        std::function<void(const MessageRef&)> fill;
    } cases[] = {
        {"LogoutReq", "cmd: 1003", [](const MessageRef& m) { SetProperty(m, "Cmd", 1003); }},
        {"CommonRsp", "code: -1", [](const MessageRef& m) { SetProperty(m, "Code", -1); }},
        {"CommonRsp", "extraMessage {}",  // present but empty: an empty length-delimited field
         [](const MessageRef& m) { SetProperty(m, "extraMessage", New("ExtraMessage")); }},
        {"RoleInfoAlterReq", "cmd: 4 roleId: 2 decoration: [1, 300, -2]",
         [](const MessageRef& m) {
             SetProperty(m, "Cmd", 4);
             SetProperty(m, "roleId", 2);
             const std::vector<ProtoValue> decorations{1, 300, -2};
             // The packed array reads as nil while it is empty, so there is no list on the message
             // itself to fill. A list on a second message is filled and then assigned.
             MessageRef staging = New("RoleInfoAlterReq");
             ProtoList list(staging, *MessageType::Find("RoleInfoAlterReq")->FindProperty("Decorations")->field);
             list.Assign(decorations);
             SetProperty(m, "Decorations", list);
         }},
        {"FrameCmdData", "playerId: \"p1\" sendTime: 1700000000123 param3: 7",
         [](const MessageRef& m) {
             SetProperty(m, "playerId", std::string("p1"));
             SetProperty(m, "sendTime", int64_t{1700000000123});
             SetProperty(m, "Param3", 7);
         }},
        {"OrderPlaceRsp", "code: 0 tarnelPrice: 6.48 appStoreResult { orderId: \"o-1\" }",
         [](const MessageRef& m) {
             // Code is not set here although the text says code: 0. It comes to the same, since
             // protoc does not write a default value either.
             SetProperty(m, "tarnelPrice", 6.48);
             MessageRef result = New("AppStoreResult");
             SetProperty(result, "orderId", std::string("o-1"));
             SetProperty(m, "appStoreResult", result);
         }},
        {"LoginDataGetRsp", "gold: 9000000000 SignStatus: true playerInfo { nickname: \"\u5c0f\u660e\" lv: 3 }",
         [](const MessageRef& m) {
             // 9000000000 is above the int32 range, so a cut to 32 bits on the way would show.
             SetProperty(m, "Gold", int64_t{9000000000});
             SetProperty(m, "SignStatus", true);
             MessageRef player = New("PlayerInfo");
             // Lv is set before Nickname, the reverse of the text. Fields are written by number,
             // so the order of these calls must not affect the bytes.
             SetProperty(player, "Lv", 3);
             SetProperty(player, "Nickname", std::string("\u5c0f\u660e"));
             SetProperty(m, "playerInfo", player);
         }},
        {"GameServerInfoGetRsp", "forceUpdateURLs: [\"a\", \"\", \"b\"] servers { gates { port: 9001 } }",
         [](const MessageRef& m) {
             ProtoList urls = std::get<ProtoList>(Child(m, "forceUpdateURLs"));
             urls.Add(std::string("a"));
             // An empty text in a list still takes its place, as a tag and a length of 0. Dropping
             // it like a default value would leave the reader with two elements instead of three.
             urls.Add(std::string(""));
             urls.Add(std::string("b"));
             ProtoList servers = std::get<ProtoList>(Child(m, "Servers"));
             servers.Add(New("ServerInfo"));
             // The server is added empty and filled through the handle read back from the list,
             // whereas the gate is filled before it is added. Both ways must end up in the bytes.
             MessageRef server = std::get<MessageRef>(servers.Get(0));
             ProtoList gates = std::get<ProtoList>(Child(server, "Gates"));
             MessageRef gate = New("GateServer");
             SetProperty(gate, "Port", 9001);
             gates.Add(gate);
         }},
    };
    for (const auto& c : cases) {
        MessageRef message = New(c.type);
        c.fill(message);
        const std::string expected = ProtocEncode(c.type, c.text);
        EXPECT_EQ(Hex(Write(message)), Hex(expected)) << c.type << " { " << c.text << " }";
    }
}

TEST(Wire, ANegativeInt32TakesTenBytesAndReadsBack) {
    // A negative int32 is extended to 64 bits before it is written. At 7 bits a byte that takes 10
    // bytes, and the tag makes 11.
    const std::string bytes = ProtocEncode("CommonRsp", "code: -1");
    EXPECT_EQ(bytes.size(), 11u);
    EXPECT_EQ(std::get<int32_t>(GetProperty(Read("CommonRsp", bytes), "Code")), -1);
}

TEST(Wire, ReadsWhatTheSchemaCompilerWrites) {
    // The bool SignStatus and the signStatus list inside signInfo are both present, so a mix-up of
    // the similar names would be noticed.
    const std::string bytes =
        ProtocEncode("LoginDataGetRsp",
                     "code: 2 accessToken: \"t\" gold: -5 itemList { itemId: 4 count: 9 } itemList { itemId: 5 } "
                     "dayTaskList: [3, 4] SignStatus: true signInfo { signStatus { day: 2 status: 1 } }");
    MessageRef reply = Read("LoginDataGetRsp", bytes);
    EXPECT_EQ(std::get<int32_t>(GetProperty(reply, "Code")), 2);
    EXPECT_EQ(std::get<std::string>(GetProperty(reply, "accessToken")), "t");
    EXPECT_EQ(std::get<int64_t>(GetProperty(reply, "Gold")), -5);
    EXPECT_EQ(std::get<bool>(GetProperty(reply, "SignStatus")), true);
    ProtoList items = std::get<ProtoList>(GetProperty(reply, "itemLists"));
    ASSERT_EQ(items.Size(), 2);
    EXPECT_EQ(std::get<int32_t>(GetProperty(std::get<MessageRef>(items.Get(0)), "Count")), 9);
    EXPECT_EQ(std::get<int32_t>(GetProperty(std::get<MessageRef>(items.Get(1)), "itemId")), 5);
    ProtoList tasks = std::get<ProtoList>(GetProperty(reply, "dayTaskLists"));
    ASSERT_EQ(tasks.Size(), 2);
    // The two tasks arrive packed in a single field. Index 1 is the second value, 4.
    EXPECT_EQ(std::get<int32_t>(tasks.Get(1)), 4);
    MessageRef sign = std::get<MessageRef>(GetProperty(reply, "signInfo"));
    MessageRef status = std::get<MessageRef>(std::get<ProtoList>(GetProperty(sign, "signStatus")).Get(0));
    EXPECT_EQ(std::get<int32_t>(GetProperty(status, "Day")), 2);
}

TEST(Wire, MissingFieldsReadAsTheConstructorLeavesThem) {
    // Absence reads differently by kind: a text as empty, a list of records as a list of size 0, a
    // packed array and a single record as nil.
    MessageRef reply = Read("LoginDataGetRsp", ProtocEncode("LoginDataGetRsp", "code: 1"));
    EXPECT_EQ(std::get<std::string>(GetProperty(reply, "accessToken")), "");
    EXPECT_EQ(std::get<ProtoList>(GetProperty(reply, "itemLists")).Size(), 0);                // an empty list
    EXPECT_TRUE(std::holds_alternative<std::monostate>(GetProperty(reply, "dayTaskLists")));  // no array
    EXPECT_TRUE(std::holds_alternative<std::monostate>(GetProperty(reply, "extraMessage")));  // no record
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        GetProperty(Read("SeasonResetRsp", ProtocEncode("SeasonResetRsp", "rankPoint: 3")), "updateData")));
}

TEST(Wire, APresentEmptyRecordReadsAsARecord) {
    // The field arrives with a length of 0. Its presence decides, not its content, so it must not
    // read as nil like a missing record.
    MessageRef reply = Read("CommonRsp", ProtocEncode("CommonRsp", "extraMessage {}"));
    EXPECT_TRUE(std::holds_alternative<MessageRef>(GetProperty(reply, "extraMessage")));
}

TEST(Wire, APackedFieldSentUnpackedIsReadAllTheSame) {
    // Field 19 as two separate varints: tag (19 << 3 | 0) = 0x98 0x01.
    const std::string bytes("\x98\x01\x05\x98\x01\x06", 6);
    // Parsers have to accept a packed field in either form. The two occurrences of field 19 join
    // into one list, in the order they were sent.
    ProtoList tasks = std::get<ProtoList>(GetProperty(Read("LoginDataGetRsp", bytes), "dayTaskLists"));
    ASSERT_EQ(tasks.Size(), 2);
    EXPECT_EQ(std::get<int32_t>(tasks.Get(0)), 5);
    EXPECT_EQ(std::get<int32_t>(tasks.Get(1)), 6);
}

TEST(Wire, UnknownFieldsAreSkippedAndNotWrittenBack) {
    // Each string is given its length because the bytes may contain zeros, and a plain literal
    // would end at the first one. In the second row 2a 01 z is field 5 with a text of one byte,
    // and 31 opens field 6 with eight bytes, 12 in all.
    const struct {
        const char* type;
        const char* text;
        std::string unknown;  // hand-made fields with numbers that the message does not use
    } cases[] = {
        {"RankingData", "ranking: 3 value: 8", std::string("\x10\x07", 2)},                               // 2: varint 7
        {"OrderPlaceRsp", "code: 1 tarnelPrice: 2.5", std::string("\x2a\x01z\x31\0\0\0\0\0\0\0\0", 12)},  // 5, 6
        {"BroadcastMatchResultRsp", "code: 4", std::string("\x58\x01", 2)},  // 11: varint 1
        {"FrameData", "frameId: 9 frameCmdData { type: 2 }", std::string("\x18\x05", 2)},
        {"BroadcastFrameDataRsp", "frameData { frameId: 1 }", std::string("\x12\x00", 2)},
    };
    for (const auto& c : cases) {
        const std::string known = ProtocEncode(c.type, c.text);
        // The unknown field is appended, so what is written back must equal the known part alone.
        // Protobuf by default keeps such fields and writes them again, which is why dropping them
        // needs a test.
        MessageRef message = Read(c.type, known + c.unknown);
        EXPECT_EQ(Hex(Write(message)), Hex(known)) << c.type;
    }
}

TEST(Wire, DamagedBytesThrowAndNeverCrash) {
    const std::string whole =
        ProtocEncode("LoginDataGetRsp",
                     "code: 2 accessToken: \"token\" playerInfo { nickname: \"n\" decorationInfo { colour: 3 } } "
                     "itemList { itemId: 4 } dayTaskList: [300, 4] gold: 70000");
    int refused = 0;
    // Cuts the message at every length from 0 to one byte short. A cut between two fields leaves a
    // shorter message that is still valid, such as the empty one at 0, so only some cuts can be
    // refused. An exception of another type would escape and fail the test.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        try {
            Read("LoginDataGetRsp", whole.substr(0, cut));
        } catch (const ProtoError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
    // In the first string 7f announces 127 bytes and none follow. In the last, 2a 04 opens a
    // record of four bytes, inside which 12 05 announces five more when none are left.
    const std::string damaged[] = {
        std::string("\x1a\x7f", 2),                  // a text longer than the bytes left
        std::string("\x08\xff\xff\xff", 4),          // a varint that never ends
        std::string("\x0f", 1),                      // an end-group without a start
        std::string("\x2a\x04\x08\x01\x12\x05", 6),  // a record whose inside runs past its length
    };
    for (const std::string& bytes : damaged)
        EXPECT_THROW(Read("LoginDataGetRsp", bytes), ProtoError) << Hex(bytes);
}

// The bytes of a message in text form with each placeholder replaced by raw bytes of the same
// length, which the schema compiler would not take in a text field.
std::string WithRawText(const char* a_type, const std::string& a_text,
                        const std::vector<std::pair<std::string, std::string>>& a_raw) {
    // A text field stands behind its length, so a replacement of another size would make that
    // length wrong and shift what follows. Only the first match is replaced, so a placeholder must
    // not occur earlier in the bytes.
    std::string bytes = ProtocEncode(a_type, a_text);
    for (const auto& [placeholder, raw] : a_raw) {
        EXPECT_EQ(placeholder.size(), raw.size());
        const auto at = bytes.find(placeholder);
        EXPECT_NE(at, std::string::npos) << placeholder;
        if (at != std::string::npos)
            bytes.replace(at, placeholder.size(), raw);
    }
    return bytes;
}

// std::get throws when the property is not a text, nil included.
std::string Text(const MessageRef& a_message, const char* a_property) {
    return std::get<std::string>(GetProperty(a_message, a_property));
}

TEST(Wire, ATextThatIsNotUtf8IsReadWithReplacementsAndTheRestKept) {
    // Catches what is written to stderr until the end of the test, where it must be empty:
    // repairing a text may not log anything.
    testing::internal::CaptureStderr();
    const MessageRef player =
        Read("PlayerInfo",
             WithRawText("PlayerInfo", R"(playerId: "p1" lv: 7 nickname: "@@" signature: "hi")", {{"@@", "\xff\x41"}}));
    // 0xff cannot occur in UTF-8 and becomes U+FFFD. The 0x41 behind it is the letter A and stays.
    EXPECT_EQ(Text(player, "Nickname"), "\uFFFDA");
    EXPECT_EQ(Text(player, "playerId"), "p1");
    EXPECT_EQ(Text(player, "Signature"), "hi");
    EXPECT_EQ(std::get<int32_t>(GetProperty(player, "Lv")), 7);

    // A friend list whose second name was cut in the middle of a character, a list of texts with a
    // broken one, and a field the message does not know behind them.
    const std::string login =
        WithRawText("LoginDataGetRsp",
                    R"(code: 3 playerInfo { nickname: "self" } )"
                    R"(friendList { nickname: "张三" lv: 2 } friendList { nickname: "#####" lv: 4 } )"
                    R"(friendList { nickname: "王五" decorationInfo { colour: 5 } } )"
                    R"(alreadyGiveGoldFriends: "ok" alreadyGiveGoldFriends: "%%%" gold: 70000)",
                    {{"#####", "\xe6\x9d\x8e\xe5\x9b"}, {"%%%", "a\xc3("}}) +
        std::string("\xf8\x07\x01", 3);  // field 127, varint 1
    // In the second friend's name e6 9d 8e is one whole character, and e5 9b begins a three-byte
    // one whose last byte is missing. The name lies in a nested record, so the repair has to reach
    // below the top level.
    const MessageRef reply = Read("LoginDataGetRsp", login);
    EXPECT_EQ(std::get<int32_t>(GetProperty(reply, "Code")), 3);
    EXPECT_EQ(std::get<int64_t>(GetProperty(reply, "Gold")), 70000);
    EXPECT_EQ(Text(std::get<MessageRef>(GetProperty(reply, "playerInfo")), "Nickname"), "self");
    ProtoList friends = std::get<ProtoList>(GetProperty(reply, "friendLists"));
    ASSERT_EQ(friends.Size(), 3);
    EXPECT_EQ(Text(std::get<MessageRef>(friends.Get(0)), "Nickname"), "张三");
    // The whole character survives, and the two bytes of the broken one become a single U+FFFD,
    // not two.
    EXPECT_EQ(Text(std::get<MessageRef>(friends.Get(1)), "Nickname"), "李\uFFFD");
    // The level behind the broken name and the whole next friend must be read as if nothing had
    // happened.
    EXPECT_EQ(std::get<int32_t>(GetProperty(std::get<MessageRef>(friends.Get(1)), "Lv")), 4);
    const MessageRef third = std::get<MessageRef>(friends.Get(2));
    EXPECT_EQ(Text(third, "Nickname"), "王五");
    EXPECT_EQ(std::get<ProtoList>(GetProperty(third, "decorationInfoes")).Size(), 1);
    ProtoList given = std::get<ProtoList>(GetProperty(reply, "alreadyGiveGoldFriends"));
    ASSERT_EQ(given.Size(), 2);
    EXPECT_EQ(std::get<std::string>(given.Get(0)), "ok");
    // 0xc3 needs a continuation byte, but what follows is an ordinary bracket. Only the 0xc3 is
    // replaced and the bracket is kept.
    EXPECT_EQ(std::get<std::string>(given.Get(1)), "a\uFFFD(");
    // What is written back is UTF-8 again, which the runtime itself reads, and the unknown field is gone.
    const std::string written = Write(reply);
    // Called without an arena, New returns an object that the caller owns, hence the unique_ptr.
    // It parses through protobuf directly, without the repairs that Read makes.
    const std::unique_ptr<google::protobuf::Message> strict(reply->New());
    EXPECT_TRUE(strict->ParseFromString(written));
    EXPECT_EQ(written.find("\xf8\x07"), std::string::npos);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Wire, DeserializeReadsOnlyTheLengthAskedAndChecksIt) {
    const std::string first = ProtocEncode("CommonRsp", "code: 5");
    const std::string second = ProtocEncode("CommonRsp", "code: 6");
    // Both messages lie in one stream. Reading past the first length would take in the second too,
    // and since the later value wins in protobuf, Code would be 6 instead of 5.
    MemoryStream stream(first + second);
    const MessageType& type = *MessageType::Find("CommonRsp");
    EXPECT_EQ(std::get<int32_t>(
                  GetProperty(ProtoBufSerializer::Deserialize(stream, type, static_cast<int>(first.size())), "Code")),
              5);
    EXPECT_EQ(stream.Position(), first.size());
    // Asks for one byte more than is left, then for a negative length. Neither call may move the
    // position, or the second message could not be read below.
    EXPECT_THROW(ProtoBufSerializer::Deserialize(stream, type, static_cast<int>(second.size()) + 1), ProtoError);
    EXPECT_THROW(ProtoBufSerializer::Deserialize(stream, type, -1), ProtoError);
    EXPECT_EQ(std::get<int32_t>(
                  GetProperty(ProtoBufSerializer::Deserialize(stream, type, static_cast<int>(second.size())), "Code")),
              6);
    // A position past the end is no obstacle to reading 0 bytes, which gives an empty message.
    stream.SetPosition(stream.Length() + 10);
    EXPECT_EQ(ProtoBufSerializer::Deserialize(stream, type, 0)->ByteSizeLong(), 0u);
    // A damaged message consumes nothing.
    MemoryStream damaged(std::string("\x08", 1));
    EXPECT_THROW(ProtoBufSerializer::Deserialize(damaged, type, 1), ProtoError);
    EXPECT_EQ(damaged.Position(), 0u);
}

}  // namespace
}  // namespace korvane
