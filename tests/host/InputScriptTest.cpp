/*
 * Checks that the text of an input script becomes the right list of steps, and that a malformed
 * line is refused with its file and line.
 */
#include "host/InputScript.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using EKind = InputStep::EKind;

TEST(InputScript, ReadsEveryStep) {
    const auto steps = ParseInputScript(
        "# a comment\n"
        "wait 3\n"
        "tap  Log in \n"
        "\n"
        "down 10 20.5\n"
        "move 11 21 2\n"
        "up 12 22 2\r\n"
        "type 你好 world\n"
        "shot lobby.png\n"
        "quit\n",
        "play.txt");
    const std::vector<InputStep> expected{
        {EKind::Wait, 3, 0, 0, 0, "", 2},          {EKind::Tap, 0, 0, 0, 0, "Log in", 3},
        {EKind::Down, 0, 10, 20.5f, 0, "", 5},     {EKind::Move, 0, 11, 21, 2, "", 6},
        {EKind::Up, 0, 12, 22, 2, "", 7},          {EKind::Type, 0, 0, 0, 0, "你好 world", 8},
        {EKind::Shot, 0, 0, 0, 0, "lobby.png", 9}, {EKind::Quit, 0, 0, 0, 0, "", 10},
    };
    EXPECT_EQ(steps, expected);
}

TEST(InputScript, ABadLineNamesItsFileAndLine) {
    for (const std::string bad : {"wait", "wait -1", "wait x", "tap", "down 1", "down 1 2 3 4", "down a b", "up 1 2 -1",
                                  "shot picture", "quit now", "jump 1"}) {
        try {
            ParseInputScript("wait 1\n" + bad + "\n", "play.txt");
            ADD_FAILURE() << "accepted " << bad;
        } catch (const InputScriptError& error) {
            EXPECT_EQ(std::string(error.what()).rfind("play.txt:2: ", 0), 0u) << error.what();
        }
    }
}

}  // namespace
}  // namespace korvane
