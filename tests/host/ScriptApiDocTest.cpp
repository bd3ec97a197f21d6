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

}  // namespace
}  // namespace korvane
