#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

namespace korvane {

/// A byte buffer that is reused rather than reallocated: it grows by half again when an append
/// does not fit and never shrinks, so a warm buffer takes any message up to its largest so far.
class DynamicBuffer {
public:
    void AddData(std::span<const std::uint8_t> a_bytes) {
        if (a_bytes.empty())
            return;
        if (m_nDataCount + a_bytes.size() > m_nCapacity) {
            const std::size_t capacity = (m_nDataCount + a_bytes.size()) * 3 / 2;
            auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
            if (m_nDataCount > 0)
                std::memcpy(bytes.get(), m_cacheBytes.get(), m_nDataCount);
            m_cacheBytes = std::move(bytes);
            m_nCapacity = capacity;
        }
        std::memcpy(m_cacheBytes.get() + m_nDataCount, a_bytes.data(), a_bytes.size());
        m_nDataCount += a_bytes.size();
    }
    void Clear() { m_nDataCount = 0; }

    std::span<const std::uint8_t> GetData() const { return {m_cacheBytes.get(), m_nDataCount}; }
    std::size_t GetDataCount() const { return m_nDataCount; }
    std::size_t GetCapacity() const { return m_nCapacity; }

private:
    std::unique_ptr<std::uint8_t[]> m_cacheBytes;
    std::size_t m_nDataCount = 0;
    std::size_t m_nCapacity = 0;
};

}  // namespace korvane
