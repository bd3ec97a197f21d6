/*
 * Compares CRC-32 and MD5 results with known values, empty input included.
 */
#include "base/Digest.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(Digest, Crc32MatchesTheCheckValueAndContinuesARun) {
    EXPECT_EQ(Digest::Crc32(AsBytes("123456789")), 0xCBF43926u);
    // The second argument is the CRC of the bytes before, so splitting the run after "12345" must
    // give the same value as one pass.
    EXPECT_EQ(Digest::Crc32(AsBytes("6789"), Digest::Crc32(AsBytes("12345"))), 0xCBF43926u);
    EXPECT_EQ(Digest::Crc32({}), 0u);
}

TEST(Digest, Md5MatchesThePublishedVectors) {
    EXPECT_EQ(Digest::Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Digest::Md5Hex(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::Md5Hex(AsBytes("message digest")), "f96b697d7cb7938d525a2f31aaf161d0");
}

}  // namespace
}  // namespace korvane
