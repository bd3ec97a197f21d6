#pragma once

#include <cstddef>
#include <optional>

#include "base/Bytes.h"

namespace korvane {

/// The wrapping around a deflate stream: none, the two-byte zlib header with its Adler-32
/// trailer, or the gzip header with its CRC-32 trailer.
enum class EDeflateFormat { Raw, Zlib, Gzip };

/// Deflate compression, and inflation with a ceiling on what it may produce, so that a small
/// hostile input cannot fill memory.
class Deflate final {
public:
    static Bytes Compress(ByteSpan a_bytes, EDeflateFormat a_format);

    /// Inflates one stream; whatever follows its end is ignored. Yields nothing for damaged or
    /// cut-off data, a trailer that does not match, or output beyond `a_maxOutput` bytes.
    static std::optional<Bytes> Inflate(ByteSpan a_bytes, EDeflateFormat a_format, std::size_t a_maxOutput);
};

}  // namespace korvane
