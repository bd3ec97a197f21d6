#include "base/Deflate.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

Bytes Hex(std::string_view a_hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < a_hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(a_hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// "Korvane" three times, as another program's gzip and zlib writers wrote it.
const Bytes kGzip = Hex("1f8b0800000000000203f3ce2f2a4bcc4bf546a100d16df5d915000000");
const Bytes kZlib = Hex("789cf3ce2f2a4bcc4bf546a1005cfa0883");
const Bytes kPlain = ToBytes("KorvaneKorvaneKorvane");

TEST(Deflate, InflatesStreamsWrittenElsewhere) {
    EXPECT_EQ(Deflate::Inflate(kGzip, EDeflateFormat::Gzip, 1000), kPlain);
    EXPECT_EQ(Deflate::Inflate(kZlib, EDeflateFormat::Zlib, 1000), kPlain);
    // A reply read as the lobby writes it: the zlib header skipped, the deflate data read to its
    // end, and the checksum and padding after it ignored.
    Bytes padded(kZlib.begin() + 2, kZlib.end());
    padded.insert(padded.end(), {0, 0, 0, 0, 3});
    EXPECT_EQ(Deflate::Inflate(padded, EDeflateFormat::Raw, 1000), kPlain);
}

TEST(Deflate, EachFormatComesBackWholeAcrossManyChunks) {
    Bytes data(300000);
    std::uint32_t state = 1;
    for (std::uint8_t& byte : data) {
        state = state * 1103515245 + 12345;
        byte = static_cast<std::uint8_t>((state >> 16) % 7);  // compressible, but not trivially
    }
    for (const EDeflateFormat format : {EDeflateFormat::Raw, EDeflateFormat::Zlib, EDeflateFormat::Gzip}) {
        const Bytes packed = Deflate::Compress(data, format);
        ASSERT_FALSE(packed.empty());
        EXPECT_LT(packed.size(), data.size());
        EXPECT_EQ(Deflate::Inflate(packed, format, data.size()), data);
        EXPECT_FALSE(Deflate::Inflate(packed, format, data.size() - 1)) << "one byte over the ceiling";
    }
    EXPECT_EQ(Deflate::Inflate(Deflate::Compress({}, EDeflateFormat::Gzip), EDeflateFormat::Gzip, 0), Bytes{});
}

TEST(Deflate, RefusesCutOffOrDamagedStreams) {
    for (std::size_t cut = 0; cut < kGzip.size(); ++cut)
        EXPECT_FALSE(Deflate::Inflate(ByteSpan(kGzip).first(cut), EDeflateFormat::Gzip, 1000)) << "cut at " << cut;
    Bytes badCrc = kGzip;
    badCrc[badCrc.size() - 6] ^= 1;
    EXPECT_FALSE(Deflate::Inflate(badCrc, EDeflateFormat::Gzip, 1000));
    EXPECT_FALSE(Deflate::Inflate(kGzip, EDeflateFormat::Zlib, 1000)) << "a gzip header is no zlib header";
    EXPECT_FALSE(Deflate::Inflate(ToBytes("not compressed at all"), EDeflateFormat::Raw, 1000));
}

}  // namespace
}  // namespace korvane
