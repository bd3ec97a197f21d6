/*
 * Reads and writes share one position over one string buffer, so a read after a write starts where
 * the write ended.
 */
#include "net/MemoryStream.h"

#include <algorithm>
#include <cstring>

namespace korvane {

uint8_t* MemoryStream::WriteSpace(size_t a_count) {
    if (m_buffer.size() < m_position + a_count)
        m_buffer.resize(m_position + a_count);
    // Valid only until the buffer grows again, as a resize may move the bytes.
    auto* space = reinterpret_cast<uint8_t*>(m_buffer.data() + m_position);
    m_position += a_count;
    return space;
}

void MemoryStream::Write(std::string_view a_bytes) {
    if (!a_bytes.empty())
        std::memcpy(WriteSpace(a_bytes.size()), a_bytes.data(), a_bytes.size());
}

std::string_view MemoryStream::Read(size_t a_count) {
    const size_t count = std::min(a_count, Remaining());
    // The start is clamped too: with the position past the end, this is an empty view at the end
    // of the buffer.
    std::string_view bytes(m_buffer.data() + std::min(m_position, m_buffer.size()), count);
    m_position += count;
    return bytes;
}

}  // namespace korvane
