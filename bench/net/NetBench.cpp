/*
 * Measures the receiving path on a replayed byte stream: cutting reads into frames, queueing them,
 * and in the second benchmark handing them to listeners. The reads are built once and shared.
 * Parser, queue and batch live across iterations, because a frame begun in one read is finished by
 * the next. The baseline only copies each read, as a floor for touching that many bytes.
 */
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "net/FrameCodec.h"
#include "net/FrameQueue.h"
#include "net/SocketManager.h"

namespace korvane {
namespace {

constexpr std::size_t kReadSize = 32 * 1024;
constexpr std::size_t kBodySize = 1024;

// A stream of 1 KB frames cut into 32 KB reads, so that frames straddle the reads as they do
// on the wire. Its length is a whole number of frames and of reads, so it can be replayed.
std::vector<std::vector<std::uint8_t>> Reads() {
    std::vector<std::uint8_t> stream;
    DynamicBuffer frame;
    const std::vector<std::uint8_t> body(kBodySize, 0x5A);
    const std::size_t frameSize = kFrameHeaderSize + kBodySize;
    // kReadSize frames of frameSize bytes are the same length as frameSize reads of kReadSize
    // bytes, which is what lets the stream end on both boundaries at once.
    for (std::size_t i = 0; i < kReadSize; ++i) {
        // Commands cycle through 0 to 499, the range NetDeliver registers listeners for.
        PackFrame(static_cast<int>(i % 500), body, frame);
        stream.insert(stream.end(), frame.GetData().begin(), frame.GetData().end());
    }
    std::vector<std::vector<std::uint8_t>> reads;
    for (std::size_t at = 0; at < frameSize * kReadSize; at += kReadSize)
        reads.emplace_back(stream.begin() + static_cast<std::ptrdiff_t>(at),
                           stream.begin() + static_cast<std::ptrdiff_t>(at + kReadSize));
    return reads;
}

const std::vector<std::vector<std::uint8_t>>& SharedReads() {
    static const auto reads = Reads();
    return reads;
}

// Cutting reads into frames and queueing them, as the receive thread does.
void NetFrameParse(benchmark::State& a_state) {
    const auto& reads = SharedReads();
    FrameParser parser;
    FrameQueue queue;
    FrameQueue::Batch batch;
    std::size_t next = 0;
    for (auto _ : a_state) {
        {
            // The inner braces end the writer's life before TakeAll is called on the same queue.
            FrameQueue::Writer writer(queue);
            parser.Feed(reads[next],
                        [&](std::uint16_t a_cmd, std::span<const std::uint8_t> a_body) { writer.Push(a_cmd, a_body); });
        }
        // Reads must be fed in order, since the parser carries a partial frame over. Wrapping to
        // the first is sound because the last read ends with a whole frame.
        next = (next + 1) % reads.size();
        queue.TakeAll(batch);
        queue.GiveBack(batch, batch.size());
    }
    a_state.SetBytesProcessed(static_cast<std::int64_t>(a_state.iterations() * kReadSize));
}
BENCHMARK(NetFrameParse)->Name("Net/FrameParse");

void NetFrameParseBaseline(benchmark::State& a_state) {
    const auto& reads = SharedReads();
    std::vector<std::uint8_t> copy(kReadSize);
    std::size_t next = 0;
    for (auto _ : a_state) {
        std::memcpy(copy.data(), reads[next].data(), kReadSize);
        benchmark::DoNotOptimize(copy.data());
        // Makes the copied bytes count as used, so the memcpy cannot be dropped.
        benchmark::ClobberMemory();
        next = (next + 1) % reads.size();
    }
    a_state.SetBytesProcessed(static_cast<std::int64_t>(a_state.iterations() * kReadSize));
}
BENCHMARK(NetFrameParseBaseline)->Name("Net/FrameParse/baseline");

// A read cut, queued and handed to the registered listeners, as a socket's tick does.
void NetDeliver(benchmark::State& a_state) {
    const auto& reads = SharedReads();
    SocketManager::Destroy();
    SocketManager& manager = *SocketManager::Get();
    std::size_t delivered = 0;
    // The listeners capture the local delivered by reference, so the manager is destroyed before
    // this function returns.
    for (int cmd = 0; cmd < 500; ++cmd)
        manager.AddServerPushListener(cmd, [&](std::string_view a_data, int) { delivered += a_data.size(); });
    FrameParser parser;
    FrameQueue queue;
    FrameQueue::Batch batch;
    std::size_t next = 0;
    const auto receiveAndTick = [&] {
        parser.Feed(reads[next],
                    [&](std::uint16_t a_cmd, std::span<const std::uint8_t> a_body) { queue.Push(a_cmd, a_body); });
        next = (next + 1) % reads.size();
        queue.TakeAll(batch);
        // Messages are handled while the batch still holds them, and handed back to the queue only
        // afterwards.
        for (const auto& message : batch)
            manager.HandleMsg(*message);
        queue.GiveBack(batch, batch.size());
    };
    // One full pass over the stream, which brings next back to 0 with no frame left half read, and
    // lets buffers grow before allocations are counted.
    for (std::size_t warm = 0; warm < reads.size(); ++warm)
        receiveAndTick();

    bench::CountAllocs allocs(a_state);
    for (auto _ : a_state)
        receiveAndTick();
    benchmark::DoNotOptimize(delivered);
    SocketManager::Destroy();
}
BENCHMARK(NetDeliver)->Name("Net/Deliver");

}  // namespace
}  // namespace korvane
