#include "host/tools/ScriptApiDoc.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace korvane {
namespace {

TEST(ScriptApiDoc, TheCommittedReferenceMatchesTheBindings) {
    std::ifstream file(std::string(KORVANE_SOURCE_DIR) + "/docs/script-api.md", std::ios::binary);
    std::ostringstream committed;
    committed << file.rdbuf();
    EXPECT_TRUE(committed.str() == WriteHostScriptApi())
        << "docs/script-api.md is stale: run build/bin/korvane-editor script-api";
}

TEST(ScriptApiDoc, EveryTypeHasItsHeadingAndItsMembers) {
    const std::string text = WriteHostScriptApi();
    for (const char* expected :
         {"## TimerManager\n", "- `CreateTimer` method: `(float, int, function(int)) -> int`", "## EEventID\n",
          "- `WaitServerGuiOpen` = 2", "## InitKorvane\n",
          // Methods bound as functions that take the object first.
          "- `ToAngleAxis` method: `() -> (LFloat, LVector3)`", "- `SetCaremaTargetTexture` method: `(Texture)`"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

// What the name and types leave open is said once, beside the binding, on the line after the member.
TEST(ScriptApiDoc, NotesFollowTheMembersTheyDescribe) {
    const std::string text = WriteHostScriptApi();
    for (const char* expected :
         {"- `CreateTimer` method: `(float, int, function(int)) -> int`\n  `delay` is seconds of real time",
          "- `LFloat` constructor: `(int) -> LFloat`\n  A whole number: `LFloat(3)` is 3, raw 3000.\n",
          "- `onTick` property: `function(int)`\n  Called each frame"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

// A server's writer needs every message's fields with their wire numbers, as the schema gives them.
TEST(ScriptApiDoc, EveryMessageIsListedWithItsFieldsNumbersAndTypes) {
    const std::string text = WriteHostScriptApi();
    std::size_t messages = 0;
    std::size_t fields = 0;
    for (std::size_t at = text.find("\n## Pb."); at != std::string::npos; at = text.find("\n## Pb.", at + 1))
        ++messages;
    for (std::size_t at = text.find("` field "); at != std::string::npos; at = text.find("` field ", at + 1))
        ++fields;
    EXPECT_EQ(messages, 268u);
    EXPECT_EQ(fields, 775u);
    for (const char* expected :
         {"## Pb.LoginReq\n", "- `Cmd` field 1: `int32`\n", "- `officialGame` field 5: `Pb.OfficialGame`\n",
          "- `taskIds` field 2: `list of int32`, `nil` while it is empty\n"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

}  // namespace
}  // namespace korvane
