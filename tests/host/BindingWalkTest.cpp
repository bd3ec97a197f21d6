/*
 * Initialises a script domain as the host does, then takes its registered classes one by one and
 * calls their listed members from Lua with wrong arguments. The C++ test picks the class, member
 * and access kind and passes them to the Lua function `Walk`, which makes the calls under pcall. A
 * call passes if it returns or if its error text contains the member's name; `Walk` returns the
 * others as lines of text, so an empty string is a pass. The two left-out sets must cover whatever
 * would touch something outside the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "core/EventSystem.h"
#include "core/TimerManager.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "host/LoadKiptar.h"
#include "script/BinderState.h"
#include "script/MainThreadQueue.h"
#include "script/ScriptDomain.h"
#include "script/ScriptError.h"
#include "support/MemberAccess.h"

namespace korvane {
namespace {

// Members that reach the network, write files, end the run, load the script module or talk to the
// platform's stores are left out; everything else is called.
const std::set<std::string> kLeftOutClasses{"HttpManager", "SocketManager", "Socket", "KcpClient",   "Preferences",
                                            "Utility",     "Application",   "Ads",    "IJavaObject", "InitKorvane"};
// Entries are spelled `Class.member`, the form in which the loop joins the two names for its
// lookup. An entry in the set above drops a whole class instead.
const std::set<std::string> kLeftOutMembers{"Logger.LogToFile"};

// Calls `Class.member` with each set of wrong arguments, and a method also on a destroyed object
// of its class where it has one. Returns the calls that neither returned nor failed naming the member.
constexpr const char* kWalker = R"lua(
local seeds = {
  {}, {nil}, {1}, {-1, -1, -1}, {1.5}, {"x"}, {""}, {{}}, {true}, {function() end},
  {1, "x", {}, false}, {Vector3(1, 2, 3)}, {GameObject}, {math.huge}, {0/0},
}
local function resolve(path)
  local at = _G
  for part in path:gmatch("[^.]+") do
    if type(at) ~= "table" and type(at) ~= "userdata" then return nil end
    local ok, value = pcall(function() return at[part] end)
    if not ok then return nil end
    at = value
  end
  return at
end
local function destroyedOf(class)
  local holder = GameObject.Create("walked")
  local ok, made = pcall(function() return class == GameObject and holder or holder:AddComponent(class) end)
  Object.DestroyImmediate(holder)
  return ok and made or nil
end
-- Classes that have no global of their own, reached through an object of theirs.
local samples = { list = Pb.LoginDataGetRsp().emailLists }
function Walk(className, member, kind)
  local sample = samples[className]
  local class = resolve(className) or sample
  if class == nil then return "unresolved" end
  local bad = {}
  local function try(description, body)
    local ok, message = pcall(body)
    if not ok and not tostring(message):find(member, 1, true) then
      bad[#bad + 1] = className .. "." .. member .. " " .. description .. ": " .. tostring(message)
    end
  end
  local destroyed = (kind == "method" or kind == "property") and destroyedOf(class) or nil
  for i, args in ipairs(seeds) do
    if kind == "static" then
      try("seed " .. i, function() return class[member](table.unpack(args, 1, 4)) end)
    elseif kind == "method" then
      try("seed " .. i, function() return class[member](table.unpack(args, 1, 4)) end)
      if sample ~= nil then
        try("on an object, seed " .. i, function() return sample[member](sample, table.unpack(args, 1, 4)) end)
      end
      if destroyed ~= nil then
        try("destroyed, seed " .. i, function() return destroyed[member](destroyed, table.unpack(args, 1, 4)) end)
      end
    elseif kind == "property" then
      if destroyed ~= nil then
        try("read destroyed", function() return destroyed[member] end)
        try("write destroyed, seed " .. i, function() destroyed[member] = args[1] end)
      end
    elseif kind == "static property" then
      try("write seed " .. i, function() class[member] = args[1] end)
    elseif kind == "constructor" then
      try("seed " .. i, function() return class(table.unpack(args, 1, 4)) end)
    end
  end
  return table.concat(bad, "\n")
end
)lua";

TEST(BindingWalk, EveryMemberGivesAResultOrAnErrorNamingItForWrongArgumentsAndDestroyedObjects) {
    const auto root = std::filesystem::temp_directory_path() / "korvane-binding-walk";
    std::filesystem::create_directories(root);
    {
        // These objects live in a scope of their own so that the loader and its file source are
        // gone before the folder they read is removed.
        World world;
        world.SetFixedFrameTime(0.1);
        AssetLoader loader(std::make_unique<FolderFileSource>(root));
        SceneManager scenes(world, loader);
        // The timers' real-time source stands still at 0, so the length of the run does not reach
        // them through it.
        TimerManager::SetRealTimeSource([] { return 0.0; });
        ScriptDomain domain;
        LoadKiptar::InitializeKiptar(domain);
        domain.Run(kWalker, "walker");
        const auto walk = domain.Function<std::string(std::string, std::string, std::string)>("Walk");
        int walked = 0;
        std::set<std::string> unresolved;
        // By index: a walked member may bind a class on first use, and a growing deque keeps its
        // elements in place but not its iterators.
        for (std::size_t next = 0; next < domain.Registry().Classes().size(); ++next) {
            // The size is read again on each pass, so classes bound during the walk are visited
            // too. The reference stays valid across the calls below because a deque that grows at
            // its end does not move its elements.
            const script::ClassInfo& info = domain.Registry().Classes()[next];
            // A script cannot write a name containing `<` as a plain identifier, so such classes
            // are skipped here instead of being reported as unresolved.
            if (kLeftOutClasses.count(info.name) || info.name.find('<') != std::string::npos)
                continue;
            for (const MemberInfo& member : info.listed) {
                // The text has to match one of the branches in `Walk`, such as `static` or
                // `constructor`. A kind without a branch there would make no call, return an empty
                // string and still be counted as walked, so a new kind needs a branch as well.
                const std::string kind = test::AccessOf(member.kind);
                if (kind.empty() || kLeftOutMembers.count(info.name + "." + member.name))
                    continue;
                // One call here covers all the seeds. Each seed is unpacked to exactly four
                // values: `{}` passes four nils and `{1, "x", {}, false}` passes 1, "x", a table
                // and false. For a method the first of them lands where the object belongs; on a
                // destroyed object the object itself goes first and the four follow.
                const std::string failures = walk(info.name, member.name, kind);
                // `Walk` gives this answer before it makes a call, so the member is not counted.
                // It comes back for each walked member of the class, and the set keeps the name
                // once.
                if (failures == "unresolved") {
                    unresolved.insert(info.name);
                    continue;
                }
                EXPECT_EQ(failures, "") << info.name << "." << member.name;
                ++walked;
            }
            // A frame after each walked class lets work that its members put off until a frame run
            // before the next class is reached.
            world.RunFrame();
        }
        // Without a floor the test would also pass if the registry were empty or its members were
        // all skipped.
        EXPECT_GT(walked, 500);
        // The message is built only when the expectation fails, which is when the set has a first
        // element to dereference.
        EXPECT_TRUE(unresolved.empty()) << "classes that scripts cannot reach by name: " << *unresolved.begin();
        // Actions still queued by the walk are dropped before the domain closes, so that none is
        // left waiting to call into it.
        MainThreadQueue::Get().Clear();
        domain.Close();
        EventSystem::Destroy();
        TimerManager::Destroy();
        // The source is set through a static function and outlives this test unless it is taken
        // back.
        TimerManager::SetRealTimeSource(nullptr);
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace korvane
