/*
 * Exercises access to properties by name: which values a field accepts, how numbers are converted,
 * when a record is shared or copied, and how lists and nil behave. Values go in through
 * SetProperty or a ProtoList and come out through GetProperty, and a value that does not fit must
 * surface as a ProtoError. The record tests turn on ownership: a standalone record is stored
 * itself, while one that already sits inside another message is copied.
 */
#include "net/MessageType.h"
#include "net/ProtoError.h"

#include <gmock/gmock.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <functional>

namespace korvane {
namespace {

using ::testing::HasSubstr;

MessageRef New(const char* a_type) {
    return MessageType::Find(a_type)->New();
}

// Returns a text even when nothing was thrown, so a missing error shows up as a failed match.
// Exceptions other than ProtoError pass through and fail the test.
std::string ErrorOf(const std::function<void()>& a_action) {
    try {
        a_action();
    } catch (const ProtoError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Property, RefusesValuesThatDoNotFitAndNamesTheProperty) {
    // 1 << 31 is 2147483648, one more than an int32 holds. In the bad text 0xc3 opens a two-byte
    // character, and 0x28 cannot continue it. Names are case-sensitive: Code exists, code does
    // not.
    const struct {
        const char* type;
        const char* property;
        ProtoValue value;
        const char* error;
    } cases[] = {
        {"CommonRsp", "Code", int64_t{1} << 31, "CommonRsp.Code cannot hold 2147483648"},
        {"CommonRsp", "Code", std::string("1"), "CommonRsp.Code takes an integer, not a text"},
        {"CommonRsp", "Code", 1.5, "CommonRsp.Code takes an integer, not a number"},
        {"PlayerInfo", "Watch", 1, "PlayerInfo.Watch takes a bool, not an integer"},
        {"PlayerInfo", "Nickname", std::string("\xc3\x28"), "PlayerInfo.Nickname takes UTF-8 text"},
        {"PlayerInfo", "decorationInfoes", 3, "PlayerInfo.decorationInfoes takes a list, not an integer"},
        {"CommonRsp", "extraMessage", New("UpdateData"),
         "CommonRsp.extraMessage takes a record of type ExtraMessage, not UpdateData"},
        {"CommonRsp", "code", 1, "CommonRsp has no property code"},
        {"FrameCmdData", "Param1", std::string("x"), "FrameCmdData.Param1 takes an integer, not a text"},
    };
    for (const auto& c : cases) {
        MessageRef message = New(c.type);
        EXPECT_THAT(ErrorOf([&] { SetProperty(message, c.property, c.value); }), HasSubstr(c.error))
            << c.type << "." << c.property;
    }
    EXPECT_THAT(ErrorOf([] { GetProperty(New("CommonRsp"), "Nothing"); }),
                HasSubstr("CommonRsp has no property Nothing"));
    // A property carries the descriptor of its own field, so one from LoginReq has to be checked
    // against the message before use. Protobuf reflection treats a field of another type as a
    // fatal error, not as an exception.
    const ProtoProperty& loginCmd = *MessageType::Find("LoginReq")->FindProperty("Cmd");
    EXPECT_THROW(SetProperty(New("CommonRsp"), loginCmd, 1), ProtoError);  // a property of another type
    EXPECT_THROW(GetProperty(MessageRef{}, loginCmd), ProtoError);
}

TEST(Property, WidensNumbersTheWayScriptsPassThem) {
    MessageRef reply = New("LoginDataGetRsp");
    SetProperty(reply, "Gold", 7);           // an int into an int64
    SetProperty(reply, "Exp", int64_t{-8});  // an int64 that fits into an int32
    // Reading gives the field's own type, not the type passed in: the int 7 comes back as an
    // int64, the int64 -8 as an int32, and 3 below as a double.
    EXPECT_EQ(std::get<int64_t>(GetProperty(reply, "Gold")), 7);
    EXPECT_EQ(std::get<int32_t>(GetProperty(reply, "Exp")), -8);
    MessageRef order = New("OrderPlaceRsp");
    SetProperty(order, "tarnelPrice", 3);
    EXPECT_EQ(std::get<double>(GetProperty(order, "tarnelPrice")), 3.0);
}

TEST(Property, AStandaloneRecordIsStoredItselfAndOneFromAnotherMessageIsCopied) {
    MessageRef rsp = New("CommonRsp");
    MessageRef extra = New("ExtraMessage");
    SetProperty(rsp, "extraMessage", extra);
    // Filled after it was stored: the message sees it, as scripts expect of an object they hold.
    std::get<ProtoList>(GetProperty(extra, "redDotLists")).Add(New("RedDotInfo"));
    // 12 02 is field 2 with a length of two, and 0a 00 inside it is one empty RedDotInfo.
    EXPECT_EQ(rsp->ByteSizeLong(), 4u);  // 12 02 | 0a 00
    EXPECT_EQ(std::get<MessageRef>(GetProperty(rsp, "extraMessage")), extra);

    MessageRef other = New("CommonRsp");
    // The record belongs to rsp by now, so `other` gets a copy. Clearing the list through `extra`
    // therefore shrinks rsp to the two bytes 12 00, while `other` keeps its four.
    SetProperty(other, "extraMessage", GetProperty(rsp, "extraMessage"));
    std::get<ProtoList>(GetProperty(extra, "redDotLists")).Clear();
    EXPECT_EQ(rsp->ByteSizeLong(), 2u);
    EXPECT_EQ(other->ByteSizeLong(), 4u);

    // Nil removes the record altogether and does not leave an empty one behind.
    SetProperty(rsp, "extraMessage", std::monostate{});
    EXPECT_TRUE(std::holds_alternative<std::monostate>(GetProperty(rsp, "extraMessage")));
}

TEST(Property, ARecordCanBeStoredOverTheFieldItCameFrom) {
    MessageRef rsp = New("LoginDataGetRsp");
    ProtoList items = std::get<ProtoList>(GetProperty(rsp, "itemLists"));
    for (int id : {1, 2, 3}) {
        MessageRef item = New("ItemInfo");
        SetProperty(item, "itemId", id);
        items.Add(item);
    }
    // The source sits in the same list as the target. The ids are 3, 2, 3 afterwards.
    items.Set(0, items.Get(2));
    // The target must not be cleared before the source has been read, or all three records would
    // be lost.
    SetProperty(rsp, "itemLists", items);  // a list assigned to itself
    ASSERT_EQ(items.Size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::get<int32_t>(GetProperty(std::get<MessageRef>(items.Get(i)), "itemId")), i == 1 ? 2 : 3);
}

TEST(Property, ListsAddReadAndClearAndRefuseIndicesOutside) {
    MessageRef rsp = New("GameServerInfoGetRsp");
    ProtoList urls = std::get<ProtoList>(GetProperty(rsp, "forceUpdateURLs"));
    urls.Add(std::string("a"));
    urls.Add(std::string("b"));
    urls.Set(1, std::string("c"));
    EXPECT_EQ(std::get<std::string>(urls.Get(1)), "c");
    EXPECT_THROW(urls.Get(2), ProtoError);
    EXPECT_THROW(urls.Get(-1), ProtoError);
    EXPECT_THROW(urls.Set(2, std::string("d")), ProtoError);
    // A bad element leaves an assigned list as it was.
    const std::vector<ProtoValue> mixed{std::string("x"), 5};
    // The first element would fit, the second is an integer. The whole vector therefore has to be
    // checked before the list is touched.
    EXPECT_THROW(urls.Assign(mixed), ProtoError);
    EXPECT_EQ(urls.Size(), 2);
    urls.Clear();
    EXPECT_EQ(urls.Size(), 0);
    // A list of no message, or of a message without that field, is an error, not a crash.
    EXPECT_THROW(ProtoList(nullptr, urls.Field()).Size(), ProtoError);
    // A list without a message fails only when it is used. Here the message is at hand, so a field
    // it does not have is refused on construction.
    EXPECT_THROW(ProtoList(New("CommonRsp"), urls.Field()), ProtoError);
    EXPECT_THROW(GetFieldValue(New("CommonRsp"), urls.Field()), ProtoError);
}

TEST(Property, APackedArrayReadsAbsentUntilItHoldsAnElement) {
    MessageRef request = New("ReplaceWeaponPoolReq");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(GetProperty(request, "weaponPools")));
    MessageRef staging = New("ReplaceWeaponPoolReq");
    // GetProperty gives nil for an empty packed array, so there is no list to add to. This one is
    // built directly on a staging message and then assigned as a whole.
    ProtoList pool(staging, *MessageType::Find("ReplaceWeaponPoolReq")->FindProperty("weaponPools")->field);
    pool.Add(11);
    SetProperty(request, "weaponPools", pool);
    EXPECT_EQ(std::get<int32_t>(std::get<ProtoList>(GetProperty(request, "weaponPools")).Get(0)), 11);
    // Nil empties the array, which brings back the absent reading.
    SetProperty(request, "weaponPools", std::monostate{});
    EXPECT_TRUE(std::holds_alternative<std::monostate>(GetProperty(request, "weaponPools")));
}

}  // namespace
}  // namespace korvane
