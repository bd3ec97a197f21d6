/*
 * Compresses requests to gzip, inflates replies and converts Base64, turning failures into
 * std::runtime_error. The two directions use different formats: UnGZip skips a 2-byte zlib header,
 * so it cannot read what CompressGZip writes, whose gzip header is longer. Inflation stops at the
 * end of the deflate stream, which lets it take decrypted data with the cipher's padding still
 * attached.
 */
#include "net/http/CLZF2.h"

#include "base/Base64.h"

#include <zlib.h>

#include <optional>
#include <stdexcept>

namespace korvane {

std::string CLZF2::CompressGZip(std::string_view a_rawData) {
    z_stream stream{};
    // 16 + 15 window bits: a gzip header and trailer around the deflate data.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip could not be set up");
    // deflateBound gives the largest size the result can have, so the single deflate call with
    // Z_FINISH can complete.
    std::string output(deflateBound(&stream, static_cast<uLong>(a_rawData.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(a_rawData.data()));
    stream.avail_in = static_cast<uInt>(a_rawData.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    const int result = deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("gzip failed");
    return output;
}

std::string CLZF2::UnGZip(std::string_view a_byteArray, std::size_t a_nMaxSize) {
    if (a_byteArray.size() < 2)
        throw std::runtime_error("the reply is too short to hold a zlib header");
    z_stream stream{};
    // Negative window bits mean raw deflate: zlib expects no header and checks no checksum.
    if (inflateInit2(&stream, -15) != Z_OK)
        throw std::runtime_error("inflate could not be set up");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(a_byteArray.data() + 2));
    stream.avail_in = static_cast<uInt>(a_byteArray.size() - 2);
    std::string output;
    char chunk[16384];
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof(chunk);
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        const std::size_t produced = sizeof(chunk) - stream.avail_out;
        // Tested before the append, so the output never passes the limit. With a limit of 20000, a
        // chunk of 16384 and then one of 3616 are accepted, but one byte more is refused.
        if (output.size() + produced > a_nMaxSize) {
            // The zlib codes set in this loop only mark the reason; the throw waits until
            // inflateEnd has freed the stream.
            result = Z_MEM_ERROR;
            break;
        }
        output.append(chunk, produced);
        // No output and no input left means the stream was cut short, and another round could not
        // finish it.
        if (result == Z_OK && produced == 0 && stream.avail_in == 0) {
            result = Z_BUF_ERROR;
            break;
        }
    }
    inflateEnd(&stream);
    if (result == Z_MEM_ERROR)
        throw std::runtime_error("the reply inflates beyond its limit");
    if (result != Z_STREAM_END)
        throw std::runtime_error("the reply holds no whole deflate stream");
    return output;
}

std::string Base64Encode(std::string_view a_bytes) {
    return Base64::Encode(AsBytes(a_bytes));
}

std::string Base64Decode(std::string_view a_text) {
    const std::optional<Bytes> bytes = Base64::Decode(a_text);
    if (!bytes)
        throw std::runtime_error("the reply is not Base64");
    return std::string(AsText(*bytes));
}

}  // namespace korvane
