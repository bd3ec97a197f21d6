/*
 * Checks that bytes survive the trip to Base64 text and back, that decoding skips line breaks and
 * spaces, and that malformed text decodes to no value instead of partial bytes.
 */
#include "base/Base64.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(Base64, MatchesTheStandardVectorsBothWays) {
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), ToBytes(plain)) << encoded;
    }
    // Holds each byte value once. 256 is 85 * 3 + 1, so the encoded text also ends in "=="
    // padding.
    Bytes all(256);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy "), ToBytes("foobar"));
}

TEST(Base64, RejectsBrokenText) {
    for (const std::string_view bad : {"Zg=", "Zg", "Z===", "====", "Zm9v!", "Zg==Zg==", "=Zg=", "Zm9vY", "Zm-v"})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

}  // namespace
}  // namespace korvane
