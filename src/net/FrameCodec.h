#pragma once

#include "net/DynamicBuffer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace korvane {

/// The game servers' frame, the same over TCP and inside KCP messages: the command id (2 bytes),
/// the body length (3 bytes), both little-endian, then the body.
inline constexpr std::size_t kFrameHeaderSize = 5;
inline constexpr std::size_t kMaxFrameBody = (std::size_t{1} << 24) - 1;

/// Writes the frame of `a_body` under the low 16 bits of `a_nCmd` into `a_out`, replacing what it
/// held. Returns false, writing nothing, for a body the 3-byte length cannot describe.
bool PackFrame(int a_nCmd, std::span<const std::uint8_t> a_body, DynamicBuffer& a_out);

/// Cuts a byte stream into frames wherever the stream was split. An unfinished frame is kept
/// until the bytes that finish it arrive; complete frames are handed over straight from the
/// bytes given, so the stream is copied only into the frames themselves.
class FrameParser {
public:
    /// Calls `a_onFrame(std::uint16_t cmd, std::span<const std::uint8_t> body)` for every frame
    /// that `a_bytes` completes, in order. The body is valid only during the call.
    template <class F>
    void Feed(std::span<const std::uint8_t> a_bytes, F&& a_onFrame);
    /// Forgets an unfinished frame, as when a new connection starts.
    void Reset() { m_cacheBytes.Clear(); }
    std::size_t GetPendingCount() const { return m_cacheBytes.GetDataCount(); }

private:
    static std::uint16_t ReadCmd(const std::uint8_t* a_header) {
        return static_cast<std::uint16_t>(a_header[0] | (a_header[1] << 8));
    }
    static std::size_t ReadLength(const std::uint8_t* a_header) {
        return static_cast<std::size_t>(a_header[2]) | (static_cast<std::size_t>(a_header[3]) << 8) |
               (static_cast<std::size_t>(a_header[4]) << 16);
    }

    DynamicBuffer m_cacheBytes;
};

template <class F>
void FrameParser::Feed(std::span<const std::uint8_t> a_bytes, F&& a_onFrame) {
    std::size_t start = 0;
    if (m_cacheBytes.GetDataCount() > 0) {
        // Finish the kept frame first, taking only the bytes it still lacks.
        const std::size_t held = m_cacheBytes.GetDataCount();
        if (held < kFrameHeaderSize) {
            const std::size_t take = std::min(kFrameHeaderSize - held, a_bytes.size());
            m_cacheBytes.AddData(a_bytes.first(take));
            start = take;
            if (m_cacheBytes.GetDataCount() < kFrameHeaderSize)
                return;
        }
        const std::size_t whole = kFrameHeaderSize + ReadLength(m_cacheBytes.GetData().data());
        const std::size_t take = std::min(whole - m_cacheBytes.GetDataCount(), a_bytes.size() - start);
        m_cacheBytes.AddData(a_bytes.subspan(start, take));
        start += take;
        if (m_cacheBytes.GetDataCount() < whole)
            return;
        const auto frame = m_cacheBytes.GetData();
        a_onFrame(ReadCmd(frame.data()), frame.subspan(kFrameHeaderSize));
        m_cacheBytes.Clear();
    }
    while (a_bytes.size() - start >= kFrameHeaderSize) {
        const std::uint8_t* header = a_bytes.data() + start;
        const std::size_t length = ReadLength(header);
        if (a_bytes.size() - start - kFrameHeaderSize < length)
            break;
        a_onFrame(ReadCmd(header), a_bytes.subspan(start + kFrameHeaderSize, length));
        start += kFrameHeaderSize + length;
    }
    if (start < a_bytes.size())
        m_cacheBytes.AddData(a_bytes.subspan(start));
}

}  // namespace korvane
