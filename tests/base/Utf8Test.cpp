/*
 * Checks that positions and lengths in UTF-8 text are counted in code points, and that broken
 * input is measured and repaired by one rule. Indexes past the end stop at the end, and a failed
 * search gives npos.
 */
#include "base/Utf8.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(Utf8, MeasuresAndCutsByCodePoints) {
    const std::string_view text = "a帧率😀b";  // 1, 3, 3, 4 and 1 bytes
    EXPECT_TRUE(Utf8::IsValid(text));
    EXPECT_EQ(Utf8::Length(text), 5u);
    EXPECT_EQ(Utf8::ByteOffset(text, 0), 0u);
    // The first three code points take 1 + 3 + 3 bytes, so the fourth starts at byte 7.
    EXPECT_EQ(Utf8::ByteOffset(text, 3), 7u);
    EXPECT_EQ(Utf8::ByteOffset(text, 9), text.size());
    EXPECT_EQ(Utf8::CodePointIndex(text, 7), 3u);
    EXPECT_EQ(Utf8::CodePointIndex(text, 5), 2u) << "byte 5 lies inside 率";
    EXPECT_EQ(Utf8::CodePointIndex(text, 99), 5u);
    EXPECT_EQ(Utf8::Substring(text, 1, 2), "帧率");
    EXPECT_EQ(Utf8::Substring(text, 3), "😀b");
    EXPECT_EQ(Utf8::Substring(text, 7, 2), "");
    EXPECT_EQ(Utf8::IndexOf(text, "b"), 4u);
    // The search starts at code point 3, just past the only match at 2.
    EXPECT_EQ(Utf8::IndexOf(text, "率", 3), Utf8::npos);
    EXPECT_EQ(Utf8::IndexOf(text, ""), 0u);
    EXPECT_EQ(Utf8::ToUtf32(text), U"a帧率😀b");
    EXPECT_EQ(Utf8::FromUtf32(U"a帧率😀b"), text);
}

TEST(Utf8, BrokenBytesCountAsOneEachAndSanitizeToReplacements) {
    // A cut-off three-byte sequence, a lone continuation byte, an overlong '/' and a surrogate.
    const std::string broken =
        "x\xE5\xB8"
        "y\x80"
        "z\xC0\xAF\xED\xA0\x80";
    EXPECT_FALSE(Utf8::IsValid(broken));
    // If each broken byte counts as one, both lengths are 11: x, y, z and eight bytes. Indexes
    // therefore stay the same after sanitizing.
    EXPECT_EQ(Utf8::Length(broken), Utf8::Length(Utf8::Sanitize(broken)));
    EXPECT_TRUE(Utf8::IsValid(Utf8::Sanitize(broken)));
    EXPECT_EQ(Utf8::Sanitize("a\x80"
                             "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Utf8::Substring("a\x80"
                              "b",
                              2),
              "b");
    // A surrogate and a value above 0x10FFFF are no valid code points, so each becomes U+FFFD.
    EXPECT_EQ(Utf8::FromUtf32(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace korvane
