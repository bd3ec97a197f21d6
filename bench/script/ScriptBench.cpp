/*
 * Times three uses of a bound C++ class from Lua, a method call, a property read and write, and an
 * operator, once through ScriptDomain and once through hand-written C functions. Bound and Hand
 * each set up a Lua state that knows Body and Fixed. A benchmark has one of them make a subject,
 * compiles a loop with LoopRef, and passes both registry references to RunLoop, which calls the
 * loop once per iteration. Setup therefore stays outside the timed part, and a subject keeps its
 * state from one iteration to the next.
 */
#include <benchmark/benchmark.h>

#include <climits>
#include <cstring>
#include <memory>

#include "script/ScriptDomain.h"

// Each iteration runs one Lua loop of kLoop uses of the member, so the loop's own cost is the same
// on both sides; the baselines bind the same C++ members by hand, with every check a binder makes.

namespace korvane {
namespace {

// Must equal the literal 1000 in the three Lua sources below; RunLoop multiplies by it to report
// items, so a mismatch would skew the rate without any error.
constexpr int kLoop = 1000;

struct Body {
    int total = 0;
    int speed = 0;
    int Add(int a_amount) { return total += a_amount; }
    int GetSpeed() const { return speed; }
    void SetSpeed(int a_speed) { speed = a_speed; }
};

struct Fixed {
    int raw = 0;
    friend Fixed operator+(Fixed a_left, Fixed a_right) { return Fixed{a_left.raw + a_right.raw}; }
};

constexpr const char* kCall = "return function(b) for i = 1, 1000 do b:Add(1) end end";
// One pass is a read and a write, yet counts as a single item.
constexpr const char* kProperty = "return function(b) for i = 1, 1000 do b.speed = b.speed + 1 end end";
// Each addition makes a new userdata, so allocation and collection are part of the time. With raw
// 1 in the subject, x ends at 1001.
constexpr const char* kOperator = "return function(a) local x = a for i = 1, 1000 do x = x + a end return x end";

/// Compiles `a_source`, which returns the loop; leaves the loop and `a_subject`'s value in the registry.
int LoopRef(lua_State* a_L, const char* a_source) {
    // The load pushes the compiled chunk and the call replaces it with its one result; if either
    // fails, the error message is on top instead.
    if (luaL_loadstring(a_L, a_source) != LUA_OK || lua_pcall(a_L, 0, 1, 0) != LUA_OK)
        throw std::runtime_error(lua_tostring(a_L, -1));
    return luaL_ref(a_L, LUA_REGISTRYINDEX);
}

void RunLoop(benchmark::State& a_state, lua_State* a_L, int a_loop, int a_subject) {
    for (auto _ : a_state) {
        lua_rawgeti(a_L, LUA_REGISTRYINDEX, a_loop);
        lua_rawgeti(a_L, LUA_REGISTRYINDEX, a_subject);
        // The call pops the function and its argument and keeps no results, not even the operator
        // loop's x, so the stack is level again for the next iteration.
        if (lua_pcall(a_L, 1, 0, 0) != LUA_OK) {
            a_state.SkipWithError(lua_tostring(a_L, -1));
            // SkipWithError does not leave a ranged for loop by itself.
            break;
        }
    }
    a_state.SetItemsProcessed(a_state.iterations() * kLoop);
}

// --- The binder ---------------------------------------------------------------------------------

struct Bound {
    ScriptDomain domain;
    // A registry reference, which also keeps the subject from being collected while the loop runs.
    int subject = LUA_NOREF;

    Bound() {
        domain.Class<Body>("Body")
            .Constructor<>()
            .Method("Add", &Body::Add)
            .Property("speed", &Body::GetSpeed, &Body::SetSpeed);
        domain.Value<Fixed>("Fixed").Constructor<>().Field("raw", &Fixed::raw).Arithmetic();
    }
    lua_State* L() { return domain.State(); }
    void Subject(const char* a_source) { subject = LoopRef(L(), a_source); }
};

void BoundCall(benchmark::State& a_state) {
    Bound bound;
    bound.Subject("return Body()");
    RunLoop(a_state, bound.L(), LoopRef(bound.L(), kCall), bound.subject);
}
void BoundProperty(benchmark::State& a_state) {
    Bound bound;
    bound.Subject("return Body()");
    RunLoop(a_state, bound.L(), LoopRef(bound.L(), kProperty), bound.subject);
}
void BoundOperator(benchmark::State& a_state) {
    Bound bound;
    // A default Fixed has raw 0; setting it to 1 matches what HandNewFixed makes.
    bound.Subject("local f = Fixed() f.raw = 1 return f");
    RunLoop(a_state, bound.L(), LoopRef(bound.L(), kOperator), bound.subject);
}

// --- By hand --------------------------------------------------------------------------------------

int CheckInt(lua_State* a_L, int a_index) {
    const lua_Integer value = luaL_checkinteger(a_L, a_index);
    // The test comes before the cast, as lua_Integer is normally wider than int: 2147483648 raises
    // a Lua error here and is not cut down to a negative number. luaL_argerror does not return.
    if (value < INT_MIN || value > INT_MAX)
        luaL_argerror(a_L, a_index, "number out of range");
    return static_cast<int>(value);
}

Body& CheckBody(lua_State* a_L, int a_index) {
    // The userdata holds a shared_ptr, not a Body, hence two dereferences. A value with another
    // metatable raises a Lua error before the cast result is used.
    return **static_cast<std::shared_ptr<Body>*>(luaL_checkudata(a_L, a_index, "Body"));
}

int HandNewBody(lua_State* a_L) {
    new (lua_newuserdatauv(a_L, sizeof(std::shared_ptr<Body>), 0)) std::shared_ptr<Body>(std::make_shared<Body>());
    // Set after the shared_ptr is built, so that __gc can only meet a constructed one.
    luaL_setmetatable(a_L, "Body");
    return 1;
}
int HandBodyGc(lua_State* a_L) {
    // Only the destructor runs, since Lua frees the block itself.
    static_cast<std::shared_ptr<Body>*>(luaL_checkudata(a_L, 1, "Body"))->~shared_ptr();
    return 0;
}
int HandAdd(lua_State* a_L) {
    Body& body = CheckBody(a_L, 1);
    lua_pushinteger(a_L, body.Add(CheckInt(a_L, 2)));
    return 1;
}
int HandIndex(lua_State* a_L) {
    Body& body = CheckBody(a_L, 1);
    const char* key = luaL_checkstring(a_L, 2);
    // "speed" is compared first, so finding Add costs two comparisons.
    if (std::strcmp(key, "speed") == 0) {
        lua_pushinteger(a_L, body.GetSpeed());
        return 1;
    }
    if (std::strcmp(key, "Add") == 0) {
        // A C function without upvalues needs no allocation, so pushing it at each lookup is
        // cheap.
        lua_pushcfunction(a_L, &HandAdd);
        return 1;
    }
    return luaL_error(a_L, "no member %s", key);
}
int HandNewIndex(lua_State* a_L) {
    Body& body = CheckBody(a_L, 1);
    const char* key = luaL_checkstring(a_L, 2);
    if (std::strcmp(key, "speed") == 0) {
        body.SetSpeed(CheckInt(a_L, 3));
        return 0;
    }
    return luaL_error(a_L, "no member %s", key);
}

int HandNewFixed(lua_State* a_L) {
    static_cast<Fixed*>(lua_newuserdatauv(a_L, sizeof(Fixed), 0))->raw = 1;
    luaL_setmetatable(a_L, "Fixed");
    return 1;
}
int HandFixedAdd(lua_State* a_L) {
    // Lua calls __add when either operand has it, so both are checked: f + 1 gets here and fails
    // on the second.
    const Fixed left = *static_cast<Fixed*>(luaL_checkudata(a_L, 1, "Fixed"));
    const Fixed right = *static_cast<Fixed*>(luaL_checkudata(a_L, 2, "Fixed"));
    *static_cast<Fixed*>(lua_newuserdatauv(a_L, sizeof(Fixed), 0)) = left + right;
    luaL_setmetatable(a_L, "Fixed");
    return 1;
}

struct Hand {
    lua_State* L = luaL_newstate();
    int subject = LUA_NOREF;

    /// `a_methodsTable`: methods found through a table, the quickest hand-made form for calls;
    /// otherwise through the `__index` function, as a class with properties needs.
    explicit Hand(bool a_methodsTable) {
        luaL_openlibs(L);
        // Stored in the registry under this name, where luaL_setmetatable and luaL_checkudata look
        // it up.
        luaL_newmetatable(L, "Body");
        lua_pushcfunction(L, &HandBodyGc);
        // Lua marks an object for finalisation only if __gc is already present when the metatable
        // is set, so this must precede the first Body.
        lua_setfield(L, -2, "__gc");
        if (a_methodsTable) {
            lua_newtable(L);
            lua_pushcfunction(L, &HandAdd);
            // Puts HandAdd into the new table; the next call then pops that table into the
            // metatable. This form has no speed, so it suits kCall but not kProperty.
            lua_setfield(L, -2, "Add");
            lua_setfield(L, -2, "__index");
        } else {
            lua_pushcfunction(L, &HandIndex);
            lua_setfield(L, -2, "__index");
            lua_pushcfunction(L, &HandNewIndex);
            lua_setfield(L, -2, "__newindex");
        }
        lua_pop(L, 1);
        lua_register(L, "Body", &HandNewBody);
        luaL_newmetatable(L, "Fixed");
        lua_pushcfunction(L, &HandFixedAdd);
        lua_setfield(L, -2, "__add");
        lua_pop(L, 1);
        lua_register(L, "Fixed", &HandNewFixed);
    }
    // Closing the state runs __gc on the bodies still alive, which releases their shared_ptrs.
    ~Hand() { lua_close(L); }
    void Subject(const char* a_source) { subject = LoopRef(L, a_source); }
};

void HandCall(benchmark::State& a_state) {
    Hand hand(false);
    hand.Subject("return Body()");
    RunLoop(a_state, hand.L, LoopRef(hand.L, kCall), hand.subject);
}
// Not a goal: a class with methods alone may find them through a table, with no `__index` call.
void HandCallTable(benchmark::State& a_state) {
    Hand hand(true);
    hand.Subject("return Body()");
    RunLoop(a_state, hand.L, LoopRef(hand.L, kCall), hand.subject);
}
void HandProperty(benchmark::State& a_state) {
    Hand hand(false);
    hand.Subject("return Body()");
    RunLoop(a_state, hand.L, LoopRef(hand.L, kProperty), hand.subject);
}
void HandOperator(benchmark::State& a_state) {
    // The flag shapes Body's metatable alone, so it makes no difference to Fixed.
    Hand hand(false);
    hand.Subject("return Fixed()");
    RunLoop(a_state, hand.L, LoopRef(hand.L, kOperator), hand.subject);
}

BENCHMARK(BoundCall)->Name("Script/Call");
BENCHMARK(HandCall)->Name("Script/Call/baseline");
BENCHMARK(HandCallTable)->Name("Script/CallThroughTable/handmade");
BENCHMARK(BoundProperty)->Name("Script/Property");
BENCHMARK(HandProperty)->Name("Script/Property/baseline");
BENCHMARK(BoundOperator)->Name("Script/Operator");
BENCHMARK(HandOperator)->Name("Script/Operator/baseline");

}  // namespace
}  // namespace korvane
