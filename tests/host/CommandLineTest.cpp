/*
 * Pins down the three outcomes of `ParseCommandLine`: filled options, an empty result with the
 * help text written to its second argument, or a `CommandLineError` whose message names the option
 * at fault.
 */
#include "host/CommandLine.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// For arguments that must parse. An empty result is recorded as a failure and replaced by default
// options, so the caller's checks still run.
LaunchOptions Parse(const std::vector<std::string>& a_arguments) {
    std::string help;
    auto options = ParseCommandLine(a_arguments, help);
    EXPECT_TRUE(options.has_value());
    return options.value_or(LaunchOptions{});
}

TEST(CommandLine, ReadsEveryOption) {
    const LaunchOptions options =
        Parse({"--project", "sample", "--data", "d", "--settings", "s.json", "--module", "m.lua", "--headless",
               "--size", "640x360", "--frames", "30", "--dt", "0.02", "--input", "play.txt"});
    EXPECT_EQ(options.project, "sample");
    EXPECT_EQ(options.data, "d");
    EXPECT_EQ(options.settings, "s.json");
    EXPECT_EQ(options.module, "m.lua");
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.width, 640);
    EXPECT_EQ(options.height, 360);
    EXPECT_EQ(options.frames, 30);
    EXPECT_DOUBLE_EQ(*options.dt, 0.02);
    EXPECT_EQ(options.input, "play.txt");

    // Frames and step are optionals, so an option that was not given can be told apart from one
    // given with a value.
    const LaunchOptions defaults = Parse({});
    EXPECT_FALSE(defaults.frames.has_value());
    EXPECT_FALSE(defaults.dt.has_value());
    EXPECT_FALSE(defaults.headless);
}

TEST(CommandLine, RefusesWhatItCannotTakeAndNamesIt) {
    // Each case pairs the arguments with the text that the error must contain. Of the sizes, `640`
    // lacks a height, `0x10` has a width of zero and `12x9x` has text left over. The last two
    // cases combine options that exclude each other, and there the error must name the second one
    // given.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--frobnicate"}, "--frobnicate"},
        {{"--size", "640"}, "--size"},
        {{"--size", "0x10"}, "--size"},
        {{"--size", "12x9x"}, "--size"},
        {{"--frames", "-1"}, "--frames"},
        {{"--dt", "0"}, "--dt"},
        {{"--project", "a", "--streaming", "b"}, "--streaming"},
        {{"--streaming", "b", "--module", "m.lua"}, "--module"},
    };
    for (const auto& [arguments, named] : cases) {
        std::string help;
        try {
            ParseCommandLine(arguments, help);
            ADD_FAILURE() << "accepted " << arguments.front();
        } catch (const CommandLineError& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
}

TEST(CommandLine, HelpListsTheOptions) {
    std::string help;
    // Asking for help is not an error: nothing is thrown, and the empty result tells the caller
    // that there is nothing to run.
    EXPECT_FALSE(ParseCommandLine({"--help"}, help).has_value());
    EXPECT_NE(help.find("--streaming"), std::string::npos);
    EXPECT_NE(help.find("--input"), std::string::npos);
    for (const char* said : {"(default: 1280x720)", "(default: no limit)", "60 frames a second", "Exit status: 0"})
        EXPECT_NE(help.find(said), std::string::npos) << said;
}

// CLI11's own check names the largest double, 309 digits long, as the range's end.
TEST(CommandLine, AStepOfZeroSaysWhatItTakes) {
    std::string help;
    try {
        ParseCommandLine({"--dt", "0"}, help);
        ADD_FAILURE() << "accepted --dt 0";
    } catch (const CommandLineError& error) {
        // The whole message is compared here, where the table of refused arguments only looks for
        // the option's name.
        EXPECT_EQ(std::string(error.what()), "--dt: expected a number above 0, got 0");
    }
}

}  // namespace
}  // namespace korvane
