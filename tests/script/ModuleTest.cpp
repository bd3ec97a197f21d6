/*
 * Checks how several Lua sources are joined into one module text, split again, and loaded into a
 * ScriptDomain. Most tests join kSources, sometimes with a change, load the result into a domain
 * of their own and then look at script globals or at the ScriptError thrown. Line numbers inside
 * the sources are part of what is checked, so moving a line in them changes the expected messages.
 */
#include <gtest/gtest.h>

#include "script/ScriptDomain.h"
#include "script/ScriptModule.h"

namespace korvane {
namespace {

const std::vector<ScriptSource> kSources{
    {"Program", "Scripts/Program.lua",
     "local Battle = require('Game.Battle')\n"
     "HotUpdateScripts = { Program = {} }\n"
     "function HotUpdateScripts.Program.RunGame() result = Battle.Damage(3) end\n"
     "function HotUpdateScripts.Program.Fail() Battle.Broken() end\n"},
    {"Game.Battle", "Scripts/Game/Battle.lua",
     "local M = {}\n"
     "function M.Damage(x) return x * 7 end\n"
     "function M.Broken()\n"
     "  error('battle broke')\n"
     "end\n"
     "loaded = (loaded or 0) + 1\n"
     "return M\n"},
};

TEST(ScriptModule, SplitGivesBackWhatWasJoined) {
    std::vector<ScriptSource> sources = kSources;
    sources.push_back({"Empty", "Scripts/Empty.lua", ""});
    // The path holds a space and the text holds lines that look like record headers, so splitting
    // must go by the stored length and not by searching for "-- file".
    sources.push_back({"Tricky", "Scripts/My Tricky.lua", "-- file Fake 3 x.lua\nreturn '\n-- file'\n"});
    EXPECT_EQ(SplitModule(JoinModule(sources)), sources);
}

TEST(ScriptModule, RequireWorksBetweenFilesAndEachLoadsOnce) {
    ScriptDomain domain;
    domain.LoadModule(JoinModule(kSources));
    EXPECT_TRUE(domain.CallStatic("HotUpdateScripts.Program", "RunGame"));
    // RunGame left 3 * 7 = 21 in result, and loaded is 1 if Battle ran a single time.
    domain.Run("assert(result == 21) assert(loaded == 1)", "check.lua");
}

TEST(ScriptModule, TracebackNamesTheOriginalFileAndLine) {
    ScriptDomain domain;
    domain.LoadModule(JoinModule(kSources));
    try {
        domain.CallStatic("HotUpdateScripts.Program", "Fail");
        FAIL() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "Scripts/Game/Battle.lua:4: battle broke");
        EXPECT_NE(error.Traceback().find("Scripts/Program.lua:4:"), std::string::npos) << error.Traceback();
    }
}

TEST(ScriptModule, ACompileErrorNamesItsFile) {
    ScriptDomain domain;
    std::vector<ScriptSource> sources = kSources;
    sources[1].text = "local M = {}\nfunction M.Damage(\nreturn M\n";
    try {
        domain.LoadModule(JoinModule(sources));
        FAIL() << "no error";
    } catch (const ScriptError& error) {
        // Searching backwards from position 0 can match only at the start, so this tests a prefix
        // and leaves the parser's own wording free.
        EXPECT_EQ(std::string(error.what()).rfind("Scripts/Game/Battle.lua:3:", 0), 0u) << error.what();
    }
}

TEST(ScriptModule, DamagedModulesAreRejectedWithTheRecordAtFault) {
    const std::string good = JoinModule(kSources);
    const std::string header = "-- korvane module 1\n";
    // The name appears in brackets once it has been read and accepted; before that the message has
    // just the record's number. In the last case the three bytes are there, but an X follows where
    // the line should end, and that too is reported as cut short.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {good.substr(0, good.size() - 5), "module record 2 (Game.Battle): the text is cut short"},
        {header + "-- file A x a.lua\nabc\n", "module record 1 (A): bad length"},
        {header + "-- file A -1 a.lua\na\n", "module record 1 (A): bad length"},
        {header + "-- file A 99999999999999999999999 a.lua\n", "module record 1 (A): bad length"},
        {header + "-- file A/B 1 a.lua\na\n", "module record 1: bad module name 'A/B'"},
        {header + "-- file A 1\na\n", "module record 1: expected a module name, a length and a path"},
        {header + "-- file A 1 \na\n", "module record 1 (A): no path"},
        {header + "garbage\n", "module record 1: no file line"},
        {header + "-- file A 3 a.lua\nabcX", "module record 1 (A): the text is cut short"},
    };
    for (const auto& c : cases) {
        ScriptDomain domain;
        try {
            domain.LoadModule(c.text, "HotUpdateScripts");
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.what(), "HotUpdateScripts: " + c.error);
        }
    }
}

TEST(ScriptModule, AFileOfTheModuleIsLoadedAsTextOnly) {
    ScriptDomain domain;
    domain.Run("function Dump() return string.dump(function() end) end", "d.lua");
    // string.dump gives compiled Lua, which must be refused both inside a record and as a whole
    // chunk.
    const std::string bytecode = domain.Function<std::string()>("Dump")();
    EXPECT_THROW(domain.LoadModule(JoinModule({{"Bad", "Bad.lua", bytecode}})), ScriptError);
    EXPECT_THROW(domain.LoadModule(bytecode), ScriptError);
}

TEST(ScriptModule, APlainChunkIsAModuleToo) {
    ScriptDomain domain;
    // Text without the module header runs as one ordinary Lua chunk under the given name.
    domain.LoadModule("HotUpdateScripts = { Program = { RunGame = function() ran = true end } }", "main.lua");
    EXPECT_TRUE(domain.CallStatic("HotUpdateScripts.Program", "RunGame"));
}

}  // namespace
}  // namespace korvane
