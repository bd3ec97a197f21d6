#include "net/http/CLZF2.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <cctype>
#include <stdexcept>

namespace korvane {

std::string CLZF2::CompressGZip(std::string_view a_rawData) {
    z_stream stream{};
    // 16 + 15 window bits: a gzip header and trailer around the deflate data.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip could not be set up");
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
        if (output.size() + produced > a_nMaxSize) {
            result = Z_MEM_ERROR;
            break;
        }
        output.append(chunk, produced);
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
    std::string text(4 * ((a_bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(a_bytes.data()), static_cast<int>(a_bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string Base64Decode(std::string_view a_text) {
    if (a_text.size() % 4 != 0)
        throw std::runtime_error("the reply is not Base64");
    for (std::size_t i = 0; i < a_text.size(); ++i) {
        const char c = a_text[i];
        const bool padding = c == '=' && i + 2 >= a_text.size() && (i + 1 == a_text.size() || a_text[i + 1] == '=');
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || padding))
            throw std::runtime_error("the reply is not Base64");
    }
    std::string bytes(a_text.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(a_text.data()), static_cast<int>(a_text.size()));
    if (length < 0)
        throw std::runtime_error("the reply is not Base64");
    // The decoder counts the padding as bytes; they are not.
    std::size_t padding = 0;
    for (std::size_t i = a_text.size(); i > 0 && a_text[i - 1] == '='; --i)
        ++padding;
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

}  // namespace korvane
