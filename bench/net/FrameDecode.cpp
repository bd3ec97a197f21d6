/*
 * Compares decoding a serialised broadcast through NetPacket with parsing the same bytes straight
 * into a protobuf message. Both benchmarks build the body before their loop, so encoding is not
 * timed, and both report throughput from the body's size.
 */
#include "net/NetPacket.h"

#include "net/protocol/frame.pb.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace korvane {
namespace {

/// A broadcast as the relay sends it in a battle of eight: three frames of eight commands.
std::string BroadcastBody() {
    pb::BroadcastFrameDataRsp broadcast;
    for (int f = 0; f < 3; ++f) {
        pb::FrameData& frame = *broadcast.add_framedata();
        frame.set_frameid(1200 + f);
        for (int c = 0; c < 8; ++c) {
            pb::FrameCmdData& cmd = *frame.add_framecmddata();
            cmd.set_playerid("1000" + std::to_string(4711 + c));
            cmd.set_seat(c);
            // Milliseconds-sized values like this exceed 32 bits; the offsets make every command's
            // time distinct, from +0 to +139.
            cmd.set_sendtime(1'767'000'000'000 + f * 66 + c);
            cmd.set_type(1 + c % 3);
            cmd.set_param1(35'000 - c * 1000);
            cmd.set_param2(-12'500 + c * 700);
            cmd.set_param3(90 * c);
            cmd.set_param4(c % 2);
        }
    }
    return broadcast.SerializeAsString();
}

void FrameDecode(benchmark::State& a_state) {
    const std::string body = BroadcastBody();
    for (auto _ : a_state) {
        MessageRef broadcast = NetPacket::DeserializeBroadcastFrameDataRsp(body, 0, static_cast<int>(body.size()));
        benchmark::DoNotOptimize(broadcast.Get());
    }
    a_state.SetBytesProcessed(static_cast<int64_t>(a_state.iterations() * body.size()));
}

void FrameDecodeBaseline(benchmark::State& a_state) {
    const std::string body = BroadcastBody();
    for (auto _ : a_state) {
        // A new message for each iteration, so the baseline pays for creating and destroying it as
        // well as for parsing.
        auto broadcast = std::make_unique<pb::BroadcastFrameDataRsp>();
        benchmark::DoNotOptimize(broadcast->ParseFromArray(body.data(), static_cast<int>(body.size())));
        benchmark::DoNotOptimize(broadcast.get());
    }
    a_state.SetBytesProcessed(static_cast<int64_t>(a_state.iterations() * body.size()));
}

// Registration is a side effect of initialising these constants, which happens at program start;
// the pointers themselves are not read here.
const auto* const kFrameDecode = benchmark::RegisterBenchmark("Net/FrameDecode", FrameDecode);
const auto* const kFrameDecodeBaseline = benchmark::RegisterBenchmark("Net/FrameDecode/baseline", FrameDecodeBaseline);

}  // namespace
}  // namespace korvane
