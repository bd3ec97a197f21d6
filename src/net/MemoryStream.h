#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

/// A growable byte buffer with a position, through which messages are written and read. Bytes are
/// held as a `std::string`, as the scripts see them.
class MemoryStream {
public:
    MemoryStream() = default;
    /// A stream over a copy of the bytes, positioned at their start.
    explicit MemoryStream(std::string a_bytes) : m_buffer(std::move(a_bytes)) {}

    size_t Length() const { return m_buffer.size(); }
    size_t Position() const { return m_position; }
    /// A position past the end is allowed; the next write fills the gap with zero bytes.
    void SetPosition(size_t a_position) { m_position = a_position; }
    size_t Remaining() const { return m_position < m_buffer.size() ? m_buffer.size() - m_position : 0; }

    /// Writes at the position, growing the stream as needed, and moves past what was written.
    void Write(std::string_view a_bytes);
    /// Room for `a_count` bytes at the position, to be filled by the caller; the position moves past it.
    uint8_t* WriteSpace(size_t a_count);
    /// Up to `a_count` bytes from the position; the position moves past what was read.
    std::string_view Read(size_t a_count);

    /// All the bytes, whatever the position.
    const std::string& ToArray() const { return m_buffer; }

private:
    std::string m_buffer;
    size_t m_position = 0;
};

}  // namespace korvane
