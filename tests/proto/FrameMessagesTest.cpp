/*
 * Drives the pooled frame messages from taking an instance to recycling it, and the accessors that
 * read and write fields by number. Messages come from ProtoFactory, are filled through SetProperty
 * and list handles, are recycled, and are then looked at through handles that are still held. The
 * pools and accessors are shared state behind ProtoBufSerializer, so the fixture rebuilds them for
 * each test. Bodies for the NetPacket tests come from protoc, which keeps the expected bytes
 * independent of the serializer being tested.
 */
#include "ProtocEncoder.h"

#include "net/FieldAccessor.h"
#include "net/MemoryStream.h"
#include "net/MessageType.h"
#include "net/NetPacket.h"
#include "net/ProtoBufSerializer.h"
#include "net/ProtoError.h"
#include "net/ProtoFactory.h"

#include "net/protocol/frame.pb.h"

#include <gtest/gtest.h>

#include <thread>

namespace korvane {
namespace {

using test::ProtocEncode;

// The result of Find is dereferenced directly, so the name must be that of a registered message.
const google::protobuf::Descriptor& TypeOf(const char* a_name) {
    return MessageType::Find(a_name)->Descriptor();
}

// Builds a command straight from its descriptor, because this type has no pool to take it from.
// The growth test passes 200 characters as the player to make each command large.
MessageRef Command(int a_type, const std::string& a_player = "p") {
    MessageRef cmd = MessageRef::Create(TypeOf("FrameCmdData"));
    SetProperty(cmd, "playerId", a_player);
    SetProperty(cmd, "Type", a_type);
    return cmd;
}

class FrameMessages : public ::testing::Test {
protected:
    // The serializer registers the pools and accessors when it is made; each test starts from that.
    void SetUp() override {
        // Release comes first so that idle instances left by an earlier test cannot turn up here.
        // Otherwise tests that expect a particular object from Get would depend on the order they
        // run in.
        ProtoBufSerializer::Release();
        ProtoBufSerializer::GetInstance();
    }
    void TearDown() override { ProtoBufSerializer::Release(); }
};

TEST_F(FrameMessages, ARecycledFrameComesBackEmptyAsTheSameObject) {
    MessageRef frame = ProtoFactory::Get<pb::FrameData>();
    ASSERT_TRUE(frame);
    SetProperty(frame, "frameId", 12);
    std::get<ProtoList>(GetProperty(frame, "frameCmdDatas")).Add(Command(1));
    ProtoFactory::Recycle(frame);
    MessageRef again = ProtoFactory::Get<pb::FrameData>();
    EXPECT_EQ(again, frame);
    EXPECT_EQ(std::get<int32_t>(GetProperty(again, "frameId")), 0);
    EXPECT_EQ(std::get<ProtoList>(GetProperty(again, "frameCmdDatas")).Size(), 0);
    // The recycled frame is out again through `again`, so this Get has to make another one. Both
    // are empty and still compare unequal: equal handles mean the same object, not the same
    // content.
    EXPECT_FALSE(ProtoFactory::Get<pb::FrameData>() == frame);
}

TEST_F(FrameMessages, APoolKeepsAtMost1000IdleAndIgnoresASecondRecycle) {
    std::vector<MessageRef> requests;
    for (int i = 0; i < 1001; ++i)
        requests.push_back(ProtoFactory::Get<pb::SendFrameDataReq>());
    // A pool of the test's own, so its idle count depends only on the calls below. It is offered
    // 1001 different requests and stops at 1000.
    SendFrameDataReqPool pool;
    for (const MessageRef& request : requests)
        pool.Recycle(request);
    EXPECT_EQ(pool.IdleCount(), 1000);
    // Dispose empties the pool, so the next count is due to the two Recycle calls alone. If the
    // same request were stored twice, two later calls of Get would hand one object to two owners.
    pool.Dispose();
    pool.Recycle(requests[0]);
    pool.Recycle(requests[0]);
    EXPECT_EQ(pool.IdleCount(), 1);
    EXPECT_EQ(pool.Get(), requests[0]);
    EXPECT_FALSE(pool.Get() == requests[0]);
}

TEST_F(FrameMessages, ASendRequestIsResetAndCommandsHaveNoPool) {
    MessageRef request = ProtoFactory::Get<pb::SendFrameDataReq>();
    SetProperty(request, "roomId", std::string("r1"));
    SetProperty(request, "frameCmdData", Command(3));
    ProtoFactory::Recycle(request);
    // The handle stays valid after Recycle, so the reset instance can be inspected directly: the
    // text is empty and the record is nil, not an empty record.
    EXPECT_EQ(std::get<std::string>(GetProperty(request, "roomId")), "");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(GetProperty(request, "frameCmdData")));
    SetProperty(request, "frameCmdData", Command(5));
    SetProperty(request, "frameCmdData", MessageRef{});  // an empty handle is nil as well
    EXPECT_TRUE(std::holds_alternative<std::monostate>(GetProperty(request, "frameCmdData")));

    // Without a pool for the type, Get gives an empty handle and Recycle leaves the message alone,
    // so Type is still 4. Recycling an empty handle is accepted too.
    EXPECT_FALSE(ProtoFactory::Get<pb::FrameCmdData>());
    MessageRef cmd = Command(4);
    ProtoFactory::Recycle(cmd);
    EXPECT_EQ(std::get<int32_t>(GetProperty(cmd, "Type")), 4);
    ProtoFactory::Recycle(nullptr);
}

TEST_F(FrameMessages, APooledInstanceDoesNotGrowWithoutEndAsItIsReused) {
    // Each reuse leaves the cleared command's room in the arena; the pool must let such an instance go.
    size_t largest = 0;
    // 5000 rounds with 200 characters each put 1,000,000 characters through the requests, far
    // above the 131,072 bytes allowed below. One instance reused for ever without giving up its
    // arena would pass that limit.
    for (int i = 0; i < 5000; ++i) {
        MessageRef request = ProtoFactory::Get<pb::SendFrameDataReq>();
        SetProperty(request, "frameCmdData", Command(i, std::string(200, 'p')));
        largest = std::max(largest, request.ArenaSpaceUsed());
        ProtoFactory::Recycle(request);
    }
    EXPECT_LT(largest, 128u * 1024);
}

// A type with a pool refuses the copy with an error, whereas a type without one yields an empty
// handle.
TEST_F(FrameMessages, DeepCopyIsRefusedByEveryPool) {
    EXPECT_THROW(ProtoFactory::DeepCopy(ProtoFactory::Get<pb::FrameData>()), ProtoError);
    EXPECT_FALSE(ProtoFactory::DeepCopy(Command(1)));
}

TEST_F(FrameMessages, ARecycledBroadcastLeavesItsFramesToWhoeverHoldsThem) {
    const std::string body = ProtocEncode("BroadcastFrameDataRsp",
                                          "frameData { frameId: 1 frameCmdData { type: 5 } } frameData { frameId: 2 }");
    MessageRef broadcast = NetPacket::DeserializeBroadcastFrameDataRsp(body, 0, static_cast<int>(body.size()));
    ProtoList frames = std::get<ProtoList>(GetProperty(broadcast, "frameDatas"));
    MessageRef first = std::get<MessageRef>(frames.Get(0));
    MessageRef command = std::get<MessageRef>(std::get<ProtoList>(GetProperty(first, "frameCmdDatas")).Get(0));
    // Recycling empties the broadcast, so the list handle, which looks into that message, reads 0
    // entries at once. The frame and command handles keep their records.
    ProtoFactory::Recycle(broadcast);
    EXPECT_EQ(frames.Size(), 0);
    broadcast = nullptr;
    // A list of no message takes the place of the one that referred to the broadcast. From here
    // only `first` and `command` hold on to the old records, so the refill below would show in
    // them if they were still part of the pooled instance.
    frames = ProtoList(nullptr, *TypeOf("BroadcastFrameDataRsp").field(0));
    // The pooled instance is handed out and filled again; what the script held is untouched.
    MessageRef reused = ProtoFactory::Get<pb::BroadcastFrameDataRsp>();
    std::get<ProtoList>(GetProperty(reused, "frameDatas")).Add(ProtoFactory::Get<pb::FrameData>());
    EXPECT_EQ(std::get<int32_t>(GetProperty(first, "frameId")), 1);
    EXPECT_EQ(std::get<int32_t>(GetProperty(command, "Type")), 5);
}

TEST_F(FrameMessages, PoolsServeManyThreadsAtOnce) {
    std::vector<std::thread> threads;
    // Each thread has at most one frame out at a time, so the four compete for a few instances and
    // reuse them often. The result is checked only after the joins.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i) {
                MessageRef frame = ProtoFactory::Get<pb::FrameData>();
                frame.As<pb::FrameData>()->set_frameid(i);
                ProtoFactory::Recycle(frame);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    // At most four frames were out together, so eight gets use up what was left idle and go on to
    // new instances. A frame that missed its reset would still carry an id such as 499, the last
    // one each thread sets.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ProtoFactory::Get<pb::FrameData>().As<pb::FrameData>()->frameid(), 0);
}

TEST_F(FrameMessages, AccessorsAgreeWithReflectionOnEveryField) {
    const MessageType& type = *MessageType::Find("FrameCmdData");
    ASSERT_NE(type.Accessor(), nullptr);
    MessageRef cmd = type.New();
    for (const ProtoProperty& property : type.Properties()) {
        const int number = property.field->number();
        // The value depends on the field number, so an accessor that reached for the wrong field
        // would be caught. The int64 field 3 gets 1 << 33 = 8589934592, which a cut to 32 bits
        // would turn into 0.
        const ProtoValue value = property.field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_STRING
                                     ? ProtoValue(std::string("id") + std::to_string(number))
                                 : property.field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT64
                                     ? ProtoValue(int64_t{1} << (30 + number))
                                     : ProtoValue(100 + number);
        // Written through the accessor and read back both ways: reflection shows that the value
        // landed in the right field, the accessor that its own read agrees.
        type.Accessor()->SetValue(cmd, value, number);
        EXPECT_EQ(GetFieldValue(cmd, *property.field), value) << property.name;
        EXPECT_EQ(type.Accessor()->GetValue(cmd, number), value) << property.name;
    }
    // A number that the type does not have is ignored on writing and reads as nil. A message of
    // another type reads as nil as well.
    type.Accessor()->SetValue(cmd, 1, 14);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(type.Accessor()->GetValue(cmd, 14)));
    EXPECT_TRUE(
        std::holds_alternative<std::monostate>(type.Accessor()->GetValue(MessageRef::Create(TypeOf("FrameData")), 1)));
}

TEST_F(FrameMessages, AFrameAccessorAppendsCommandsAndChecksTheirType) {
    const FieldAccessor& accessor = *MessageType::Find("FrameData")->Accessor();
    MessageRef frame = ProtoFactory::Get<pb::FrameData>();
    // Setting the list field of a frame appends to it. The second call names field 3, which a
    // frame does not have, so it changes nothing and the size stays 1.
    accessor.SetValue(frame, Command(7), 2);
    accessor.SetValue(frame, Command(8), 3);
    ProtoList commands = std::get<ProtoList>(accessor.GetValue(frame, 2));
    ASSERT_EQ(commands.Size(), 1);
    EXPECT_EQ(std::get<int32_t>(GetProperty(std::get<MessageRef>(commands.Get(0)), "Type")), 7);
    // Unlike an unknown number, a wrong value for a known field is an error: first a frame where a
    // command belongs, then an integer.
    EXPECT_THROW(accessor.SetValue(frame, ProtoFactory::Get<pb::FrameData>(), 2), ProtoError);
    EXPECT_THROW(accessor.SetValue(frame, 3, 2), ProtoError);
    EXPECT_EQ(std::get<int64_t>(MessageType::Find("FrameCmdData")->Accessor()->GetValue(Command(1), 3)), 0);
}

TEST_F(FrameMessages, ACommandFilledAfterItWasStoredIsSent) {
    MessageRef request = ProtoFactory::Get<pb::SendFrameDataReq>();
    MessageRef cmd = MessageRef::Create(TypeOf("FrameCmdData"));
    SetProperty(request, "frameCmdData", cmd);
    // Param2 is set when the request already holds the command, and Seat when the request and the
    // frame both do. A snapshot taken at the time of storing would lose these values.
    SetProperty(cmd, "Param2", 17);
    MessageRef frame = ProtoFactory::Get<pb::FrameData>();
    std::get<ProtoList>(GetProperty(frame, "frameCmdDatas")).Add(cmd);
    SetProperty(cmd, "Seat", 3);
    MemoryStream stream;
    ProtoBufSerializer::Serialize(stream, request);
    EXPECT_EQ(stream.ToArray(), ProtocEncode("SendFrameDataReq", "frameCmdData { seat: 3 param2: 17 }"));
    EXPECT_EQ(frame.As<pb::FrameData>()->framecmddata(0).seat(), 3);
}

TEST_F(FrameMessages, NetPacketWithoutBodyGivesAPooledBroadcast) {
    MessageRef pooled = ProtoFactory::Get<pb::BroadcastFrameDataRsp>();
    ProtoFactory::Recycle(pooled);
    // No body gives an empty broadcast instead of an error, and getting the recycled object back
    // shows that it came from the pool.
    EXPECT_EQ(NetPacket::DeserializeBroadcastFrameDataRsp(std::nullopt, 0, 0), pooled);
}

TEST_F(FrameMessages, NetPacketReadsTheRangeOfTheBodyAndChecksIt) {
    const std::string frames = ProtocEncode(
        "BroadcastFrameDataRsp", "frameData { frameId: 41 frameCmdData { playerId: \"a\" sendTime: 5 param9: -3 } }");
    // Two bytes in front and one behind must stay unread, so the frames start at 2 and the body is
    // three bytes longer than they are.
    const std::string body = "\x01\x02" + frames + "\xff";
    MessageRef broadcast = NetPacket::DeserializeBroadcastFrameDataRsp(body, 2, static_cast<int>(frames.size()));
    const auto& typed = *broadcast.As<pb::BroadcastFrameDataRsp>();
    ASSERT_EQ(typed.framedata_size(), 1);
    EXPECT_EQ(typed.framedata(0).frameid(), 41);
    EXPECT_EQ(typed.framedata(0).framecmddata(0).param9(), -3);
    EXPECT_EQ(typed.framedata(0).framecmddata(0).sendtime(), 5);

    const int size = static_cast<int>(body.size());
    // {2, size - 1} ends at size + 1, one past the body. {1, 0x7fffffff} adds up to 2147483648,
    // which does not fit a 32-bit int, so a check that simply adds the two could miss it.
    const struct {
        int start, length;
    } outside[] = {{-1, 2}, {0, -1}, {size + 1, 0}, {2, size - 1}, {size, 1}, {1, 0x7fffffff}};
    for (const auto& range : outside)
        EXPECT_THROW(NetPacket::DeserializeBroadcastFrameDataRsp(body, range.start, range.length), ProtoError)
            << range.start << "+" << range.length;
    // The range itself is in order, but the first byte 0x01 is a tag with field number 0, which
    // protobuf does not allow.
    EXPECT_THROW(NetPacket::DeserializeBroadcastFrameDataRsp(body, 0, size), ProtoError);  // not a broadcast
    // An empty range right at the end is within bounds and gives a broadcast without frames.
    EXPECT_EQ(
        NetPacket::DeserializeBroadcastFrameDataRsp(body, size, 0).As<pb::BroadcastFrameDataRsp>()->framedata_size(),
        0);
}

}  // namespace
}  // namespace korvane
