/*
 * Checks that frames made of a command and a body survive being written to a byte stream and cut
 * out of it again, and covers the buffer and queue that hold them. A parser test encodes frames
 * with a local helper, feeds the stream in chosen pieces and compares what the callback delivers.
 * The parser keeps the bytes of an unfinished frame between reads, so one parser may be fed in
 * several calls, and Reset must come before an unrelated stream.
 */
#include "net/FrameCodec.h"
#include "net/FrameQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

struct Frame {
    int cmd;
    std::string body;
    friend bool operator==(const Frame&, const Frame&) = default;
};

// Returns a view into the string's own storage, so the string has to outlive the span; Parse feeds
// it while the read is still in scope.
std::span<const std::uint8_t> AsBytes(const std::string& a_text) {
    return {reinterpret_cast<const std::uint8_t*>(a_text.data()), a_text.size()};
}

// Written out by hand from the frame layout, independent of PackFrame.
std::string Pack(const std::vector<Frame>& a_frames) {
    std::string stream;
    for (const auto& frame : a_frames) {
        const auto length = frame.body.size();
        stream += static_cast<char>(frame.cmd & 0xFF);
        stream += static_cast<char>((frame.cmd >> 8) & 0xFF);
        // The length takes three bytes, lowest first, and leaves out the five header bytes: 300 is
        // 0x00012C and is written as 2C 01 00.
        stream += static_cast<char>(length & 0xFF);
        stream += static_cast<char>((length >> 8) & 0xFF);
        stream += static_cast<char>((length >> 16) & 0xFF);
        stream += frame.body;
    }
    return stream;
}

std::vector<Frame> Parse(FrameParser& a_parser, const std::vector<std::string>& a_reads) {
    std::vector<Frame> frames;
    for (const auto& read : a_reads) {
        a_parser.Feed(AsBytes(read), [&](std::uint16_t a_cmd, std::span<const std::uint8_t> a_body) {
            frames.push_back({a_cmd, std::string(a_body.begin(), a_body.end())});
        });
    }
    return frames;
}

TEST(FrameParser, DeliversFramesWhereverTheStreamIsCut) {
    const std::vector<Frame> sent{{7, "abc"}, {0x2345, ""}, {9, std::string(300, 'x')}, {0xFFFF, "z"}};
    const std::string stream = Pack(sent);
    // The stream is 8 + 5 + 305 + 6 = 324 bytes, and cutting at 0 or at 324 makes one of the two
    // reads empty, which the parser has to accept.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameParser parser;
        EXPECT_EQ(Parse(parser, {stream.substr(0, cut), stream.substr(cut)}), sent) << "cut at " << cut;
        EXPECT_EQ(parser.GetPendingCount(), 0u) << "cut at " << cut;
    }
}

TEST(FrameParser, DeliversFramesFedOneByteAtATime) {
    const std::vector<Frame> sent{{1, "first"}, {2, ""}, {3, std::string(70000, 'q')}};
    const std::string stream = Pack(sent);
    std::vector<std::string> bytes;
    for (char c : stream)
        bytes.emplace_back(1, c);
    FrameParser parser;
    EXPECT_EQ(Parse(parser, bytes), sent);
}

TEST(FrameParser, KeepsAFrameOneByteShortUntilItsLastByte) {
    const std::string stream = Pack({{5, "hello"}});
    FrameParser parser;
    EXPECT_TRUE(Parse(parser, {stream.substr(0, stream.size() - 1)}).empty());
    EXPECT_EQ(parser.GetPendingCount(), stream.size() - 1);
    EXPECT_EQ(Parse(parser, {stream.substr(stream.size() - 1)}), (std::vector<Frame>{{5, "hello"}}));
}

TEST(FrameParser, ResetDropsAHalfFrameOfAnOldConnection) {
    FrameParser parser;
    // Four bytes end inside the five-byte header. Without the reset, the first byte of the new
    // frame would be taken as the last byte of the old length.
    Parse(parser, {Pack({{5, "hello"}}).substr(0, 4)});
    parser.Reset();
    EXPECT_EQ(Parse(parser, {Pack({{6, "new"}})}), (std::vector<Frame>{{6, "new"}}));
}

TEST(PackFrame, WritesTheLowBitsOfCommandAndLength) {
    DynamicBuffer out;
    const std::vector<std::uint8_t> body(70000, 0xEE);
    ASSERT_TRUE(PackFrame(0x12345, body, out));
    ASSERT_EQ(out.GetDataCount(), 70005u);
    const auto bytes = out.GetData();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 5),
              (std::vector<std::uint8_t>{0x45, 0x23, 0x70, 0x11, 0x01}));
    EXPECT_EQ(bytes[5], 0xEE);
    EXPECT_EQ(bytes.back(), 0xEE);
}

TEST(PackFrame, RefusesABodyTheLengthCannotDescribe) {
    DynamicBuffer out;
    ASSERT_TRUE(PackFrame(1, std::vector<std::uint8_t>(kMaxFrameBody), out));
    EXPECT_EQ(out.GetDataCount(), kMaxFrameBody + kFrameHeaderSize);
    // The refused call also empties the buffer, which still held the largest frame from the call
    // before.
    EXPECT_FALSE(PackFrame(1, std::vector<std::uint8_t>(kMaxFrameBody + 1), out));
    EXPECT_EQ(out.GetDataCount(), 0u);
}

TEST(DynamicBuffer, GrowsByHalfAgainAndNeverShrinks) {
    DynamicBuffer buffer;
    buffer.AddData(std::vector<std::uint8_t>(10, 1));
    EXPECT_EQ(buffer.GetCapacity(), 15u);
    buffer.AddData(std::vector<std::uint8_t>(5, 2));
    EXPECT_EQ(buffer.GetCapacity(), 15u);
    buffer.AddData(std::vector<std::uint8_t>{3});
    // The 16th byte no longer fits in 15, and the new capacity is the needed size plus half of it:
    // 16 + 8 = 24, as 10 + 5 gave 15 before.
    EXPECT_EQ(buffer.GetCapacity(), 24u);
    const auto data = buffer.GetData();
    EXPECT_EQ(std::vector<std::uint8_t>(data.begin(), data.end()), [] {
        std::vector<std::uint8_t> v(10, 1);
        v.insert(v.end(), 5, 2);
        v.push_back(3);
        return v;
    }());
    buffer.Clear();
    EXPECT_EQ(buffer.GetDataCount(), 0u);
    EXPECT_EQ(buffer.GetCapacity(), 24u);
}

TEST(FrameQueue, PutsFramesBackInOrderWhenAHandlerStopsTheTick) {
    FrameQueue queue;
    for (std::uint16_t cmd = 1; cmd <= 4; ++cmd)
        queue.Push(cmd, {});
    FrameQueue::Batch batch;
    queue.TakeAll(batch);
    queue.Push(5, {});
    // The 2 is the index of the first unhandled frame: 1 and 2 are done, while 3 and 4 go back
    // ahead of 5, which was pushed after the batch was taken.
    queue.GiveBack(batch, 2);
    queue.TakeAll(batch);
    std::vector<int> order;
    for (const auto& message : batch)
        order.push_back(message->cmd);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 5}));
}

}  // namespace
}  // namespace korvane
