// The socket framing: a byte stream cut into frames must give the same frames wherever it is split.
// The first byte picks the cut points, the rest is the stream.

#include "net/FrameCodec.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using Frames = std::vector<std::pair<std::uint16_t, std::string>>;

Frames Parse(std::span<const std::uint8_t> a_stream, std::size_t a_step, korvane::FrameParser& a_parser) {
    Frames frames;
    auto collect = [&frames](std::uint16_t a_cmd, std::span<const std::uint8_t> a_body) {
        frames.emplace_back(a_cmd, std::string(a_body.begin(), a_body.end()));
    };
    for (std::size_t at = 0; at < a_stream.size(); at += a_step)
        a_parser.Feed(a_stream.subspan(at, std::min(a_step, a_stream.size() - at)), collect);
    return frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    if (a_size == 0)
        return 0;
    const std::size_t step = a_data[0] % 16 + 1;
    const std::span<const std::uint8_t> stream(a_data + 1, a_size - 1);

    korvane::FrameParser whole;
    const Frames once = Parse(stream, stream.size() + 1, whole);
    korvane::FrameParser pieces;
    const Frames cut = Parse(stream, step, pieces);
    if (once != cut || whole.GetPendingCount() != pieces.GetPendingCount())
        std::abort();

    // Every frame read must pack back to the bytes it came from.
    std::size_t at = 0;
    korvane::DynamicBuffer packed;
    for (const auto& [cmd, body] : once) {
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
        if (!korvane::PackFrame(cmd, bytes, packed) ||
            !std::equal(packed.GetData().begin(), packed.GetData().end(), stream.begin() + at))
            std::abort();
        at += packed.GetDataCount();
    }
    if (stream.size() - at != whole.GetPendingCount())
        std::abort();
    return 0;
}
