/*
 * Drives zlib's streaming calls in a loop for both directions. Input goes in by pieces, because
 * zlib counts it in a uInt that may be narrower than a span's size, and output goes into a vector
 * that grows between calls. Growing may move the vector's memory, so next_out is set again after
 * it.
 */
#include "base/Deflate.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace korvane {
namespace {

// zlib picks the wrapping from the window-bits argument.
int WindowBits(EDeflateFormat a_format) {
    // A negative value means no header or trailer, and 16 added to it asks for the gzip wrapping.
    switch (a_format) {
        case EDeflateFormat::Raw:
            return -MAX_WBITS;
        case EDeflateFormat::Zlib:
            return MAX_WBITS;
        case EDeflateFormat::Gzip:
            return MAX_WBITS + 16;
    }
    return MAX_WBITS;
}

constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kMaxFeed = std::numeric_limits<uInt>::max();

}  // namespace

Bytes Deflate::Compress(ByteSpan a_bytes, EDeflateFormat a_format) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(a_format), 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // Only a first guess, based on the first piece; the loop adds room when it runs short.
    Bytes out(deflateBound(&stream, static_cast<uLong>(std::min(a_bytes.size(), kMaxFeed))) + 64);
    std::size_t fed = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (stream.avail_in == 0 && fed < a_bytes.size()) {
            const std::size_t piece = std::min(a_bytes.size() - fed, kMaxFeed);
            stream.next_in = const_cast<Bytef*>(a_bytes.data() + fed);
            stream.avail_in = static_cast<uInt>(piece);
            fed += piece;
        }
        if (out.size() - stream.total_out < kChunk)
            out.resize(out.size() + kChunk);
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(std::min(out.size() - stream.total_out, kMaxFeed));
        // Z_FINISH may be given only once the last piece has been handed over, and is then
        // repeated until the stream ends. Empty input finishes at once and still gives a valid
        // stream.
        result = deflate(&stream, fed == a_bytes.size() ? Z_FINISH : Z_NO_FLUSH);
        if (result == Z_STREAM_ERROR)
            break;
    }
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::optional<Bytes> Deflate::Inflate(ByteSpan a_bytes, EDeflateFormat a_format, std::size_t a_maxOutput) {
    z_stream stream{};
    if (inflateInit2(&stream, WindowBits(a_format)) != Z_OK)
        return std::nullopt;
    Bytes out;
    std::size_t fed = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (stream.avail_in == 0) {
            if (fed == a_bytes.size())
                break;  // cut off before the stream's end
            const std::size_t piece = std::min(a_bytes.size() - fed, kMaxFeed);
            stream.next_in = const_cast<Bytef*>(a_bytes.data() + fed);
            stream.avail_in = static_cast<uInt>(piece);
            fed += piece;
        }
        // The free room is at the end of the buffer, so this is the number of bytes written so
        // far.
        const std::size_t produced = out.size() - stream.avail_out;
        if (stream.avail_out == 0) {
            // One byte past the ceiling tells a stream that fits exactly from one that does not.
            if (produced > a_maxOutput)
                break;
            // With a ceiling of 10 the buffer stops at 11 bytes, and a stream that fills the
            // eleventh is refused.
            const std::size_t grow = std::min(kChunk, a_maxOutput + 1 - produced);
            out.resize(produced + grow);
            stream.next_out = out.data() + produced;
            stream.avail_out = static_cast<uInt>(grow);
        }
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            break;
        // Z_BUF_ERROR means no progress, which is normal when input or room has run out. With both
        // left, another call would change nothing and the loop would not end.
        if (result == Z_BUF_ERROR && stream.avail_in != 0 && stream.avail_out != 0)
            break;
    }
    const std::size_t produced = out.size() - stream.avail_out;
    inflateEnd(&stream);
    // zlib reports the end only after the trailer has matched.
    if (result != Z_STREAM_END || produced > a_maxOutput)
        return std::nullopt;
    out.resize(produced);
    return out;
}

}  // namespace korvane
