/*
 * Checks text formatting through its two entry points, which share one item syntax. TryFormat is
 * strict: a bad item gives an error and no text. Format is lenient: it fills what it can and
 * leaves a bad item as written.
 */
#include "base/Format.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane {
namespace {

struct Case {
    const char* format;
    std::string expected;
};

TEST(Format, FillsItemsAsTheHostsMessagesWriteThem) {
    // Halves round away from zero: 0.125 gives 0.13 and 2.5 gives 3. Hex of -42 is its 32-bit
    // two's complement. A width counts characters, not bytes, so two Chinese characters in a width
    // of 4 get two spaces. A value that rounds to zero drops its minus sign, while a plain -0.0
    // keeps it.
    const Case cases[] = {
        {"{0}/DLC/", "12000/DLC/"},
        {"{1}_{0}", "-3000_12000"},
        {"{{{0}}}", "{12000}"},
        {"[{2,6}]", "[   2.5]"},
        {"[{2,-6:f2}]|", "[2.50  ]|"},
        {"{3:f2}", "0.13"},
        {"{3:F0}", "0"},
        {"{4:d5}", "-00042"},
        {"{4:x}", "ffffffd6"},
        {"{5:X4}", "00FF"},
        {"{6:N0}", "1,234,567"},
        {"{7:0.00}", "3.14"},
        {"{7:#.#}", "3.1"},
        {"{8:0.##}", "0.5"},
        {"{8:P1}", "50.0 %"},
        {"{9}", "True"},
        {"{10}|{11}", "|帧率"},
        {"{11,4}", "  帧率"},
        {"{12}", "0.1"},
        {"{13}", "-0"},
        {"{14:E2}", "1.23E+004"},
        {"{15:0.0}", "0.0"},
        {"{15:f1}", "0.0"},
        {"{2:f0}", "3"},
        {"{1:f1}", "-3000.0"},
    };
    const std::any any = std::string("帧率");
    for (const Case& c : cases) {
        // Item numbers count these arguments from 0: {2} is 2.5, {10} the null pointer, {11} the
        // any and {15} is -0.01.
        const FormatResult result = TryFormat(c.format, 12000, -3000, 2.5, 0.125, -42, 255, 1234567, 3.14159f, 0.5,
                                              true, nullptr, any, 0.1f, -0.0, 12345.0, -0.01);
        EXPECT_TRUE(result) << c.format << ": " << result.error;
        EXPECT_EQ(result.text, c.expected) << c.format;
    }
    EXPECT_EQ(Format("{0}", "/data"), "/data");
    EXPECT_EQ(Format("{0}", std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(Format, StrictFormReportsWhatTheLenientFormWritesAsItStands) {
    const Case cases[] = {
        {"{1}", "{1}"},
        {"a}b", "a}b"},
        {"{x}", "{x}"},
        {"{0", "{0"},
        {"{0:d2}", "{0:d2}"},  // D does not suit a fraction
        {"{0:q}", "{0:q}"},    // no such format
        {"{0,}", "{0,}"},
        {"{99999999999}", "{99999999999}"},
        {"ok {0} {2}", "ok 1.5 {2}"},
    };
    for (const Case& c : cases) {
        const FormatResult strict = TryFormat(c.format, 1.5);
        EXPECT_FALSE(strict) << c.format;
        EXPECT_FALSE(strict.error.empty()) << c.format;
        // Holds even for "ok {0} {2}", whose first item could be filled: strict formatting hands
        // out no partial text.
        EXPECT_EQ(strict.text, "") << c.format;
        EXPECT_EQ(Format(c.format, 1.5), c.expected) << c.format;
    }
}

TEST(Format, AnUnknownAnyValueUsesTheInstalledConverter) {
    struct ScriptValue {};
    const std::any value = ScriptValue{};
    EXPECT_EQ(Format("{0}", value), "ScriptValue");
    FormatArg::SetAnyToText([](const std::any& a_value, std::string& a_out) {
        if (!std::any_cast<ScriptValue>(&a_value))
            return false;
        a_out = "table: 0x1";
        return true;
    });
    EXPECT_EQ(Format("{0}", value), "table: 0x1");
    // The converter is static state, so it is taken out again to keep it from reaching later
    // tests.
    FormatArg::SetAnyToText(nullptr);
}

}  // namespace
}  // namespace korvane
