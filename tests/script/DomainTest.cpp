/*
 * Runs short Lua chunks against a domain prepared with the fixture bindings and checks both sides
 * of the boundary: what a script sees of C++ objects, and what C++ gets back as results, callbacks
 * or ScriptError. Tests usually define global Lua functions with Run, then fetch them with
 * Function and call them with C++ values. Expected failures mostly go through a helper that turns
 * a thrown error into its text. Each test gets its own domain, so globals and late bindings do not
 * carry over. The last test walks the registry and calls the listed members with unsuitable
 * arguments.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "Fixtures.h"

namespace korvane {
namespace {

using fixture::Animal;
using fixture::Node;

// Gives the message of a ScriptError, or "no error" when the chunk runs through, so a chunk made
// of asserts can be compared like any other. Other exception types are not caught and fail the
// test. The default chunk name is what puts "case.lua:1:" in front of the expected messages.
std::string ErrorOf(ScriptDomain& a_domain, std::string_view a_source, const std::string& a_chunk = "case.lua") {
    try {
        a_domain.Run(a_source, a_chunk);
    } catch (const ScriptError& error) {
        return error.what();
    }
    return "no error";
}

class Domain : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the bindings are registered afresh
    // every time.
    Domain() { fixture::Bind(domain); }
    // Whatever a test did, errors included, leaves nothing behind on the main stack.
    void TearDown() override {
        // Two tests close the domain themselves, and the stack is inspected only while it is open.
        if (domain.IsOpen()) {
            EXPECT_EQ(lua_gettop(domain.State()), 0);
        }
    }
    ScriptDomain domain;
};

TEST_F(Domain, DestroyedEngineObjectIsALuaErrorNamingTheMember) {
    auto node = std::make_unique<Node>();
    // Keep stores the node and its list in globals, so later chunks can reach both after C++ has
    // destroyed the node. rawequal bypasses any __eq metamethod, so Same tells whether two values
    // are the very same Lua object.
    domain.Run(
        "function Keep(n) kept = n; path = n.path; return n:Hit() end "
        "function Same(n) return rawequal(n, kept) end",
        "keep.lua");
    EXPECT_EQ(domain.Function<int(Node*)>("Keep")(node.get()), 1);
    EXPECT_TRUE(domain.Function<bool(Node*)>("Same")(node.get()));
    // The list is a live view: adding 3 from the script must show up in node->path on the C++
    // side.
    domain.Run("kept.name = 'hero'; path:Add(3)", "use.lua");
    EXPECT_EQ(node->GetName(), "hero");
    EXPECT_EQ(node->path, std::vector<int>{3});

    node.reset();
    // Created after the reset so the allocator can hand out the freed memory again. Same must
    // still answer false, so a proxy cannot be matched by address alone.
    const auto reused = std::make_unique<Node>();  // likely the same slot, a new generation
    EXPECT_FALSE(domain.Function<bool(Node*)>("Same")(reused.get()));
    EXPECT_EQ(ErrorOf(domain, "kept:Hit()"), "case.lua:1: Node.Hit: the Node has been destroyed");
    EXPECT_EQ(ErrorOf(domain, "return kept.hits"), "case.lua:1: Node.hits: the Node has been destroyed");
    EXPECT_EQ(ErrorOf(domain, "kept.name = 'x'"), "case.lua:1: Node.name: the Node has been destroyed");
    // The list was reached through the node, so it must fail together with its owner. Here only
    // the wording is checked, not the full message.
    EXPECT_NE(ErrorOf(domain, "return #path").find("has been destroyed"), std::string::npos);
    EXPECT_NE(ErrorOf(domain, "path:Add(1)").find("has been destroyed"), std::string::npos);
}

TEST_F(Domain, ErrorsCarryTheScriptsFileLineAndTraceback) {
    const std::string source = "local function inner()\n  error('bad thing')\nend\nfunction Outer() inner() end\n";
    domain.Run(source, "Scripts/Game.lua");
    try {
        domain.Function<void()>("Outer")();
        FAIL() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "Scripts/Game.lua:2: bad thing");
        EXPECT_NE(error.Traceback().find("Scripts/Game.lua:2: in upvalue 'inner'"), std::string::npos)
            << error.Traceback();
        EXPECT_NE(error.Traceback().find("Scripts/Game.lua:4: in function 'Outer'"), std::string::npos)
            << error.Traceback();
    }
    // A syntax error is found before anything runs, yet it reaches the caller as the same
    // exception type with chunk name and line.
    EXPECT_EQ(ErrorOf(domain, "local x = = 1", "Broken.lua"), "Broken.lua:1: unexpected symbol near '='");
}

TEST_F(Domain, ErrorRaisedAgainThroughTheHostKeepsItsFirstTraceback) {
    // The error from Deep crosses the C++ call in Service.Call before it reaches Top. By then
    // Deep's frame has been unwound, so its traceback has to be the one taken when the error was
    // first raised.
    domain.Run(
        "function Deep()\n  error('from deep')\nend\n"
        "function Top() Service.Call(Deep) end\n",
        "nest.lua");
    try {
        domain.Function<void()>("Top")();
        FAIL() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "nest.lua:2: from deep");
        EXPECT_NE(error.Traceback().find("nest.lua:2: in function 'Deep'"), std::string::npos) << error.Traceback();
    }
}

TEST_F(Domain, AnErrorObjectWhoseTextFailsIsStillReported) {
    // The error value is a table, and its text comes from __tostring, here a C++ callback.
    // Building the message therefore runs host code that can fail itself.
    domain.Run("function Raise(how) error(setmetatable({}, {__tostring = how})) end", "obj.lua");
    const auto raise = domain.Function<void(Callback<std::string()>)>("Raise");
    try {
        raise([] { return std::string("custom text"); });
        FAIL() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "custom text");
    }
    // The exception thrown while making the text must not replace the script error, so the caller
    // still gets a ScriptError. Its wording is left open.
    EXPECT_THROW(raise([]() -> std::string { throw std::runtime_error("no text"); }), ScriptError);
}

TEST_F(Domain, ForeignExceptionsBecomeLuaErrorsThatNameTheMember) {
    // Naming a class that the fixture has already bound adds to it. The thrown int does not derive
    // from std::exception and has no what(), hence the generic text in the expected message.
    domain.Class<Node>("Node").Method("Throw", [](Node&) -> int { throw 42; });
    Node node;
    domain.Run("function Throw(n) return n:Throw() end", "t.lua");
    try {
        domain.Function<int(Node*)>("Throw")(&node);
        FAIL() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "t.lua:1: Node.Throw: unknown C++ exception");
    }
}

TEST_F(Domain, ClosingTheDomainMakesWhatItLeftBehindInert) {
    domain.Run("function Twice(v) return v * 2 end kept = {}", "c.lua");
    // This handle is fetched before Close and used again after it.
    const auto twice = domain.Function<int(int)>("Twice");
    EXPECT_EQ(twice(4), 8);
    auto service = std::make_shared<fixture::Service>();
    domain.Run("function Listen(s) s:On(function(v) kept[#kept + 1] = v end) end", "l.lua");
    domain.Function<void(std::shared_ptr<fixture::Service>)>("Listen")(service);
    EXPECT_EQ(service->Fire(1), 1);

    domain.Close();
    // With the domain closed the call gives the default int, 0, where it gave 8 before, and it
    // does not throw.
    EXPECT_EQ(twice(4), 0);
    // The service outlives the domain and still holds the script's listener. Firing gives 1 as
    // before, and the listener must not touch the closed Lua state.
    EXPECT_EQ(service->Fire(2), 1);
    // After closing, CallStatic answers false while Run throws.
    EXPECT_FALSE(domain.CallStatic("HotUpdateScripts.Program", "RunGame"));
    EXPECT_THROW(domain.Run("x = 1", "late.lua"), ScriptError);
}

TEST_F(Domain, ObjectsAreReleasedWhenTheScriptDropsThem) {
    auto animal = std::make_shared<Animal>("kept");
    // The weak pointer observes the animal without owning it, so it expires exactly when the last
    // owner lets go.
    const std::weak_ptr<Animal> watch = animal;
    domain.Run("function Hold(a) held = a end", "h.lua");
    domain.Function<void(std::shared_ptr<Animal>)>("Hold")(animal);
    // From here on the script's global is what keeps the animal alive.
    animal.reset();
    EXPECT_FALSE(watch.expired());
    // Lua calls an object's finalizer in one collection cycle and frees its memory in a later one,
    // so two full passes leave nothing pending.
    domain.Run("held = nil collectgarbage() collectgarbage()", "drop.lua");
    EXPECT_TRUE(watch.expired());

    domain.Function<void(std::shared_ptr<Animal>)>("Hold")(std::make_shared<Animal>("again"));
    // Counted while the script still holds the second animal; closing the domain must not change
    // the number.
    const auto live = Object::LiveCount();
    domain.Close();
    EXPECT_EQ(Object::LiveCount(), live);
}

TEST_F(Domain, AReferenceWithNothingToKeepItAliveIsAnErrorNotADanglingProxy) {
    // The object is static and stays valid, but the binding receives a bare reference and cannot
    // know that. It has to refuse instead of handing out a proxy that might dangle.
    static fixture::Address shared{"Quay", 3};
    domain.Class<fixture::Address>("Pb.Address").Static("Shared", []() -> fixture::Address& { return shared; });
    // rfind with position 0 can match only at the start, so this is a prefix test and the rest of
    // the message may vary.
    EXPECT_EQ(
        ErrorOf(domain, "return Pb.Address.Shared()")
            .rfind("case.lua:1: Pb.Address.Shared: returns a reference to Pb.Address that nothing keeps alive", 0),
        0u);
}

TEST_F(Domain, AClassGainingItsFirstPropertyLateStillFindsEverything) {
    // Types local to the test are unknown to the fixture bindings, so both classes start out
    // without a property or field.
    struct Clock {
        int now = 5;
        int Now() const { return now; }
    };
    struct Alarm : Clock {
        int Ring() const { return now * 2; }
    };
    domain.Class<Clock>("Clock").Constructor<>().Method("Now", &Clock::Now);
    domain.Class<Alarm, Clock>("Alarm").Constructor<>().Method("Ring", &Alarm::Ring);
    // The asserts come first, so reaching the error about 'later' proves that the inherited Now
    // (5) and Alarm's own Ring (5 * 2 = 10) were found.
    const char* const check = "local a = Alarm() assert(a:Now() == 5 and a:Ring() == 10) return a.later";
    EXPECT_EQ(ErrorOf(domain, check), "case.lua:1: 'later' is not a member of Alarm");
    // The field goes to the base after the derived class was bound, and Alarm must see it too.
    domain.Class<Clock>("Clock").Field("later", &Clock::now);
    EXPECT_EQ(ErrorOf(domain, "local a = Alarm() assert(a:Ring() == 10 and a.later == 5 and Clock().later == 5)"),
              "no error");
    // Unknown names must still be errors once the class has a field.
    EXPECT_EQ(ErrorOf(domain, "return Alarm().other"), "case.lua:1: 'other' is not a member of Alarm");
}

TEST_F(Domain, NestedTypesStayReachableWhicheverIsDeclaredFirst) {
    struct Outer {
        struct Inner {
            int depth = 2;
        };
        int size = 1;
    };
    // The inner type comes first, so its dotted name needs a place under Outer before Outer itself
    // is bound. Binding Outer afterwards must not discard what is already there.
    domain.Value<Outer::Inner>("Outer.Inner").Constructor<>().Field("depth", &Outer::Inner::depth);
    domain.Class<Outer>("Outer").Constructor<>().Field("size", &Outer::size);
    EXPECT_EQ(ErrorOf(domain, "assert(Outer().size == 1) assert(Outer.Inner().depth == 2)"), "no error");
}

TEST_F(Domain, AScriptCallbackHandedBackIsTheSameFunction) {
    struct Holder {
        Callback<void(int)> callback;
    };
    domain.Class<Holder>("Holder").Constructor<>().Field("callback", &Holder::callback);
    // Reading the field back has to give the original Lua function, not a new wrapper around it.
    // Assigning nil empties the callback, and an empty callback reads as nil.
    domain.Run(
        "local h = Holder() local f = function() end h.callback = f assert(rawequal(h.callback, f)) "
        "h.callback = nil assert(h.callback == nil)",
        "same.lua");

    // A callback made in C++ is a callable function in the script.
    int got = 0;
    auto holder = std::make_shared<Holder>();
    holder->callback = [&](int a_value) { got = a_value; };
    domain.Run("function Use(h) h.callback(7) end", "use.lua");
    domain.Function<void(std::shared_ptr<Holder>)>("Use")(holder);
    EXPECT_EQ(got, 7);
}

TEST_F(Domain, CallbacksFromOneFunctionAreEqualAndFromTwoAreNot) {
    domain.Run("function F() end function G() end", "f.lua");
    // The two lookups produce separate handles, so equality has to compare the Lua functions
    // behind them.
    EXPECT_EQ(domain.Function<void()>("F"), domain.Function<void()>("F"));
    EXPECT_FALSE(domain.Function<void()>("F") == domain.Function<void()>("G"));
    // Looking up a missing global is not an error; it gives an empty callback that compares equal
    // to nullptr.
    EXPECT_EQ(domain.Function<void()>("Missing"), nullptr);
}

TEST_F(Domain, ChunksAreLoadedAsTextOnly) {
    // string.dump yields precompiled code, which gives the test a real binary chunk to offer.
    domain.Run("bytes = string.dump(function() return 1 end)", "dump.lua");
    domain.Run("function Bytes() return bytes end", "get.lua");
    const std::string bytecode = domain.Function<std::string()>("Bytes")();
    // Precompiled Lua chunks begin with the escape byte. Without this check the refusals below
    // could pass for an unrelated reason.
    ASSERT_EQ(bytecode[0], '\x1b');
    EXPECT_NE(ErrorOf(domain, bytecode).find("attempt to load a binary chunk"), std::string::npos);
    // The script's own load must refuse it as well, although standard Lua accepts binary chunks
    // there by default. load returns nil and a message, and assert turns that into an error.
    EXPECT_NE(ErrorOf(domain, "local f, e = load(bytes) assert(f, e)").find("attempt to load a binary chunk"),
              std::string::npos);
}

TEST_F(Domain, CallStaticReportsAMissingFunction) {
    domain.Run(
        "HotUpdateScripts = { Program = { value = 1 } } "
        "function HotUpdateScripts.Program.RunGame() HotUpdateScripts.ran = true end",
        "main.lua");
    EXPECT_TRUE(domain.CallStatic("HotUpdateScripts.Program", "RunGame"));
    // The flag set inside RunGame shows that the function really ran and was not merely found.
    EXPECT_EQ(ErrorOf(domain, "assert(HotUpdateScripts.ran)"), "no error");
    EXPECT_FALSE(domain.CallStatic("HotUpdateScripts.Program", "QuitGame"));
    // The name exists but holds the number 1, which counts as no function.
    EXPECT_FALSE(domain.CallStatic("HotUpdateScripts.Program", "value"));
    EXPECT_FALSE(domain.CallStatic("Nowhere.Program", "RunGame"));
    // Here the path itself leads into a number, and the lookup must stop there without raising a
    // Lua error.
    EXPECT_FALSE(domain.CallStatic("HotUpdateScripts.Program.value", "RunGame"));
    domain.Run("function HotUpdateScripts.Program.QuitGame() error('no quit') end", "quit.lua");
    // A function that is found but fails throws, so false is not used to report script failures.
    EXPECT_THROW(domain.CallStatic("HotUpdateScripts.Program", "QuitGame"), ScriptError);
}

TEST_F(Domain, TypeErasedAccessorsMakeAProperty) {
    struct Mover {
        float speed = 1.5f;
    };
    // The accessors pass std::any, so the typeid is what tells the binding which type to convert
    // to. any_cast needs an exact float: the script's integer 3 has to become 3.0f before the
    // setter runs, or the cast would throw.
    domain.Class<Mover>("Mover").Constructor<>().Property(
        "speed", typeid(float), [](const Mover& a_mover) -> std::any { return a_mover.speed; },
        [](Mover& a_mover, const std::any& a_value) { a_mover.speed = std::any_cast<float>(a_value); });
    EXPECT_EQ(ErrorOf(domain, "local m = Mover() assert(m.speed == 1.5) m.speed = 3 assert(m.speed == 3.0)"),
              "no error");
    EXPECT_EQ(ErrorOf(domain, "Mover().speed = 'fast'"), "case.lua:1: Mover.speed: value: float expected, got string");
}

TEST_F(Domain, BindingsDescribeThemselves) {
    const ScriptRegistry& registry = domain.Registry();
    const script::ClassInfo* fixed = registry.Find<fixture::Fixed>();
    ASSERT_NE(fixed, nullptr);
    std::vector<std::string> lines;
    // Signature gives just the type for a field, so a space is put after the name. For callables
    // it starts with the parenthesis and joins on directly.
    for (const MemberInfo& member : fixed->listed)
        lines.push_back(member.name +
                        (member.kind == EMemberKind::Field || member.kind == EMemberKind::StaticField ? " " : "") +
                        member.Signature(registry));
    const std::vector<std::string> expected{"Fixed(bool, int) -> Fixed", "Fixed(int) -> Fixed", "_val int",
                                            "half Fixed, read-only",     "Sin(Fixed) -> Fixed", "ToFloat() -> float"};
    // Only the first six entries are compared, so members listed after them do not affect the
    // test.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);

    const script::ClassInfo* service = registry.Find<fixture::Service>();
    ASSERT_NE(service, nullptr);
    std::vector<std::string> picks;
    for (const MemberInfo& member : service->listed)
        if (member.name == "Pick" || member.name == "On" || member.name == "TryParse")
            picks.push_back(member.name + member.Signature(registry));
    // Each overload has an entry of its own, hence five for Pick. Two results, as in TryParse, are
    // written in parentheses.
    EXPECT_EQ(picks, (std::vector<std::string>{"On(function(int))", "Pick(int) -> string", "Pick(long) -> string",
                                               "Pick(float) -> string", "Pick(string) -> string",
                                               "Pick(int, int) -> string", "TryParse(string) -> (bool, int)"}));
    ASSERT_EQ(registry.Enums().size(), 1u);
    EXPECT_EQ(registry.Enums().front().name, "EColor");
    EXPECT_EQ(registry.Enums().front().values.size(), 3u);
}

// Every bound member, called with wrong arguments and on a destroyed object: each call ends in a
// result or in a Lua error that names the member, never in a crash (run it under the sanitizers).
TEST_F(Domain, EveryMemberSurvivesWrongArguments) {
    // Each call runs under pcall. A success is accepted as it is, while a failure must contain the
    // label, such as "Fixed.new" for a constructor of Fixed. The search is plain because the dot
    // would otherwise match any character. Operators go through the ops table, since they are
    // reached by syntax and not by a field of the class, and binary ones are tried with the
    // subject on either side.
    constexpr const char* kWalker = R"lua(
local wrong = {false, {}, "x", 1.5, 1 << 40, -1, function() end, Fixed(1), dead}
local ops = {
  __add = function(a, b) return a + b end, __sub = function(a, b) return a - b end,
  __mul = function(a, b) return a * b end, __div = function(a, b) return a / b end,
  __unm = function(a) return -a end, __lt = function(a, b) return a < b end,
  __le = function(a, b) return a <= b end, __eq = function(a, b) return a == b end,
  __tostring = function(a) return tostring(a) end, __len = function(a) return #a end,
}
local function check(label, ok, message)
  if not ok and not tostring(message):find(label, 1, true) then
    error("an error of " .. label .. " does not name it: " .. tostring(message), 0)
  end
end
function Walk(path, member, kind, subject)
  local T = _G
  for part in path:gmatch("[^.]+") do T = rawget(T, part) end
  local label = path .. "." .. (kind == "Constructor" and "new" or member)
  for _, a in ipairs(wrong) do
    for _, b in ipairs(wrong) do
      if kind == "Method" then
        check(label, pcall(T[member], subject, a))
        check(label, pcall(T[member], subject, a, b))
        check(label, pcall(T[member], a))
        check(label, pcall(T[member], dead, a))
      elseif kind == "Static" then
        check(label, pcall(T[member], a, b))
        check(label, pcall(T[member], a))
      elseif kind == "Constructor" then
        check(label, pcall(T, a, b))
        check(label, pcall(T, a))
      elseif kind == "Property" or kind == "Field" then
        check(label, pcall(function() subject[member] = a end))
        check(label, pcall(function() return subject[member] end))
        if path == "Node" then check(label, pcall(function() return dead[member] end)) end
      elseif kind == "StaticField" or kind == "StaticProperty" then
        check(label, pcall(function() T[member] = a end))
      elseif kind == "Operator" then
        check(label, pcall(ops[member], subject, a))
        if member ~= "__unm" and member ~= "__len" and member ~= "__tostring" then
          check(label, pcall(ops[member], a, subject))
        end
      end
    end
  end
end
)lua";
    domain.Run(kWalker, "walker.lua");
    // Holds one live object per class under its registered name; dotted names need the bracket
    // form. Nodes belong to C++, so SetNodes supplies them separately.
    domain.Run(
        "subjects = { Fixed = Fixed(2), Vec2 = Vec2(), Animal = Animal('a'), Dog = Dog('d'), "
        "['Pb.Address'] = Pb.Address(), ['Pb.Person'] = Pb.Person(), Zoo = Zoo(), Service = Service() } "
        "function SetNodes(alive, gone) subjects.Node = alive; dead = gone end "
        "function Walking(path, member, kind) Walk(path, member, kind, subjects[path]) end",
        "subjects.lua");
    Node alive;
    auto gone = std::make_unique<Node>();
    domain.Function<void(Node*, Node*)>("SetNodes")(&alive, gone.get());
    // Destroyed only after the script has stored it, which turns the global dead into a proxy for
    // an object that no longer exists.
    gone.reset();
    const auto walk = domain.Function<void(std::string, std::string, std::string)>("Walking");
    // Indexed by the numeric value of EMemberKind, so the order must match the enum, and the names
    // must match those compared in Walk. A new kind needs an entry here and a branch there.
    const char* const kinds[] = {"Constructor", "Method",      "Static",         "Property",
                                 "Field",       "StaticField", "StaticProperty", "Operator"};
    // Listed first: a call may bind a list class, and binding one changes the registry.
    std::vector<std::array<std::string, 3>> members;
    // The names are copied, so the walk does not depend on registry storage. Classes whose name
    // starts with "List<" are skipped, as no subject is prepared for them.
    for (const script::ClassInfo& info : domain.Registry().Classes())
        if (info.name.rfind("List<", 0) != 0)
            for (const MemberInfo& member : info.listed)
                members.push_back({info.name, member.name, kinds[static_cast<int>(member.kind)]});
    // Guards against an empty or shortened list, with which the loop below would pass without
    // testing much.
    EXPECT_GT(members.size(), 60u);
    for (const auto& [path, member, kind] : members) {
        // Caught per member, so one failure is recorded and the remaining members are still
        // walked.
        try {
            walk(path, member, kind);
        } catch (const ScriptError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace
}  // namespace korvane
