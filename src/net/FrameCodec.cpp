/*
 * Builds one outgoing frame in the caller's buffer, in the layout that FrameParser::Feed cuts
 * apart again.
 */
#include "net/FrameCodec.h"

namespace korvane {

bool PackFrame(int a_nCmd, std::span<const std::uint8_t> a_body, DynamicBuffer& a_out) {
    // Cleared before the size check, so a refused body leaves the buffer empty, not holding an
    // earlier frame.
    a_out.Clear();
    if (a_body.size() > kMaxFrameBody)
        return false;
    const auto cmd = static_cast<std::uint32_t>(a_nCmd);
    const auto length = static_cast<std::uint32_t>(a_body.size());
    const std::uint8_t header[kFrameHeaderSize]{
        static_cast<std::uint8_t>(cmd),          static_cast<std::uint8_t>(cmd >> 8),
        static_cast<std::uint8_t>(length),       static_cast<std::uint8_t>(length >> 8),
        static_cast<std::uint8_t>(length >> 16),
    };
    a_out.AddData(header);
    a_out.AddData(a_body);
    return true;
}

}  // namespace korvane
