/*
 * Tests the word masking in Utility, where a list is installed first and text then comes back with
 * each matched word replaced by asterisks. The list is static state that outlives a test, so each
 * one loads its own before masking. The last test loads it through CoreAssets from files held in
 * memory.
 */
#include <gtest/gtest.h>

#include "MemoryFiles.h"
#include "core/CoreAssets.h"
#include "core/Utility.h"

namespace korvane {
namespace {

TEST(SensitiveWords, TheFirstListedWordWinsAndMaskedTextIsNotSearchedAgain) {
    // "*c" would match the written "**c" if the walk went over it again.
    Utility::InitializeSensitiveWordsFromText("ab\nabc\n*c\nxyz");
    // At the first a, "ab" is listed before "abc" and wins, so two characters are masked and the c
    // stays.
    EXPECT_EQ(Utility::IsContainSensitiveWords("1abc2"), "1**c2");
    // Matching respects case.
    EXPECT_EQ(Utility::IsContainSensitiveWords("ABC"), "ABC");
}

TEST(SensitiveWords, WordsAtTheEndAndWordsRunningPastIt) {
    Utility::InitializeSensitiveWordsFromText("xyz");
    EXPECT_EQ(Utility::IsContainSensitiveWords("aaxyz"), "aa***");
    // The text ends after two of the three characters of "xyz", so the partial match must neither
    // mask nor read beyond the end.
    EXPECT_EQ(Utility::IsContainSensitiveWords("aaxy"), "aaxy");
    EXPECT_EQ(Utility::IsContainSensitiveWords(""), "");
}

TEST(SensitiveWords, ChineseWordsGetOneAsteriskPerCharacter) {
    Utility::InitializeSensitiveWordsFromText("坏蛋\n笨");
    EXPECT_EQ(Utility::IsContainSensitiveWords("你是坏蛋吗"), "你是**吗");
    EXPECT_EQ(Utility::IsContainSensitiveWords("笨笨"), "**");
}

TEST(SensitiveWords, BrokenUtf8PassesThroughAroundMaskedWords) {
    Utility::InitializeSensitiveWordsFromText("坏蛋\n\xff");
    // The literal is split because the following a would otherwise be read as one more hex digit
    // of \x9d.
    const std::string broken =
        "\xe5\x9d"
        "a坏蛋\xc3";
    EXPECT_EQ(Utility::IsContainSensitiveWords(broken),
              "\xe5\x9d"
              "a**\xc3");
    EXPECT_EQ(Utility::IsContainSensitiveWords("x\xffy"), "x*y");
}

TEST(SensitiveWords, CarriageReturnsAndBlankLinesAddNothing) {
    const std::string texts[] = {"ab\r\ncd\r\n\r\n", "ab\ncd\n\n\n", "\r\nab\r\r\ncd"};
    for (const std::string& list : texts) {
        Utility::InitializeSensitiveWordsFromText(list);
        // The carriage return in the text has to survive; a list entry left as a lone "\r" would
        // mask it.
        EXPECT_EQ(Utility::IsContainSensitiveWords("ab cd \r"), "** ** \r") << list;
    }
}

TEST(SensitiveWords, TheListLoadsFromItsTextResourceAndAnEmptyOneChangesNothing) {
    std::map<std::string, std::string> files{{"sensitivewords.txt", "abc"}};
    int reads = 0;
    AssetLoader loader(std::make_unique<test::MemoryFiles>(&files, &reads));
    CoreAssets::SetLoader(&loader);
    Utility::InitializeSensitiveWords();
    EXPECT_EQ(Utility::IsContainSensitiveWords("abcd"), "***d");
    files["sensitivewords.txt"] = "";
    Utility::InitializeSensitiveWords();
    EXPECT_EQ(Utility::IsContainSensitiveWords("abcd"), "***d");
    // The loader is a local object, so CoreAssets must let go of it before the test returns.
    CoreAssets::SetLoader(nullptr);
}

}  // namespace
}  // namespace korvane
