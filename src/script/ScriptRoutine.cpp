/*
 * Runs Lua functions and coroutines as engine routines. Each resume lets the Lua thread run to its
 * next yield, and the first value yielded is turned into the `Wait` that says when to go on. A
 * function started from a callback takes its first step at once and is handed to a lasting host
 * component only if it yields. Lua errors come out as `ScriptError` with the traceback of the
 * coroutine.
 */
#include "script/ScriptRoutine.h"

#include "engine/assets/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "script/ScriptDomain.h"
#include "script/ScriptError.h"

namespace korvane {
namespace {

/// The text of an error value, without running any of the script's code.
std::string ErrorText(lua_State* a_L, int a_index) {
    // Other values are described by type and not converted, since a `__tostring` would be script
    // code: `error({code = 5})` gives "(error object is a table value)".
    if (lua_type(a_L, a_index) == LUA_TSTRING)
        return lua_tostring(a_L, a_index);
    return std::string("(error object is a ") + luaL_typename(a_L, a_index) + " value)";
}

/// The owner of the routines that callbacks start: it outlives scene loads.
class RoutineHost final : public Component {
public:
    static Component& Ensure() {
        // The host is made on first use, and made again if the handle no longer yields a
        // component.
        if (Component* host = ms_host.Get())
            return *host;
        GameObject* object = GameObject::Create("ScriptRoutines");
        DontDestroyOnLoad(object);
        Component* host = object->AddComponent(std::make_unique<RoutineHost>());
        ms_host = host;
        return *host;
    }

private:
    static inline Handle<Component> ms_host;
};

/// A routine whose first step has already run: it starts by waiting for what that step asked.
class AfterFirstStep final : public IRoutineBody {
public:
    AfterFirstStep(Wait a_first, std::unique_ptr<ScriptRoutine> a_rest)
        : m_first(std::move(a_first)), m_rest(std::move(a_rest)) {}
    std::optional<Wait> Resume() override {
        // The first call hands out the stored wait and empties it; later calls go to the routine.
        // For a function that yields 2, the first call returns the two-second wait and the second
        // runs the code after the yield.
        if (m_first)
            return std::exchange(m_first, std::nullopt);
        return m_rest->Resume();
    }

private:
    std::optional<Wait> m_first;
    std::unique_ptr<ScriptRoutine> m_rest;
};

}  // namespace

void RunAsRoutine(lua_State* a_L, const ScriptValue& a_function) {
    a_function.Push(a_L);
    std::unique_ptr<ScriptRoutine> routine;
    try {
        // The constructor copies the function into its own thread, so the pushed one is popped on
        // success and on failure alike.
        routine = std::make_unique<ScriptRoutine>(a_L, -1, 0);
    } catch (...) {
        lua_pop(a_L, 1);
        throw;
    }
    lua_pop(a_L, 1);
    // Runs inside the caller, so an error before the first yield is thrown straight to it. A
    // function that never yields needs neither a world nor the host.
    std::optional<Wait> wait = routine->Resume();
    if (!wait)
        return;
    if (!World::TryCurrent())
        throw ScriptError("a callback can wait only while the engine runs");
    RoutineHost::Ensure().StartRoutine(std::make_unique<AfterFirstStep>(std::move(*wait), std::move(routine)));
}

// The arguments lie directly above the function, at `index + 1` to `index + a_argCount`. The
// caller's stack ends as it began.
ScriptRoutine::ScriptRoutine(lua_State* a_L, int a_index, int a_argCount) {
    const int index = lua_absindex(a_L, a_index);
    // A coroutine is taken over as it stands, and `a_argCount` is not used for it.
    if (lua_type(a_L, index) == LUA_TTHREAD) {
        m_thread = ScriptValue(a_L, index);
        return;
    }
    if (lua_type(a_L, index) != LUA_TFUNCTION)
        throw ScriptError(std::string("a routine is a function or a coroutine, not a ") + luaL_typename(a_L, index));
    lua_State* thread = lua_newthread(a_L);
    // Held before the pop, because a thread that nothing refers to could be collected while it is
    // being filled.
    m_thread = ScriptValue(a_L, -1);
    lua_pop(a_L, 1);
    luaL_checkstack(thread, a_argCount + 1, "routine");
    lua_pushvalue(a_L, index);
    for (int i = 1; i <= a_argCount; ++i)
        lua_pushvalue(a_L, index + i);
    // Moves the copies over with the function lowest and its arguments above it, the layout
    // `lua_resume` expects for a first start.
    lua_xmove(a_L, thread, a_argCount + 1);
    m_argCount = a_argCount;
}

// The value at the index must be a coroutine: the type is not checked here, and `Resume` uses its
// thread directly.
std::unique_ptr<ScriptRoutine> ScriptRoutine::Continuing(lua_State* a_L, int a_threadIndex) {
    std::unique_ptr<ScriptRoutine> routine(new ScriptRoutine());
    routine->m_thread = ScriptValue(a_L, a_threadIndex);
    return routine;
}

std::optional<Wait> ScriptRoutine::Resume() {
    lua_State* L = m_thread.MainState();
    if (!L)
        return std::nullopt;  // the domain is gone: nothing is left to run
    m_thread.Push(L);
    lua_State* thread = lua_tothread(L, -1);
    lua_pop(L, 1);
    const int status = lua_status(thread);
    // A thread can go on if it has yielded, or if its status is OK and a function still waits on
    // its stack. One that has finished also reports OK but has an empty stack, so resuming it
    // again just ends the routine.
    if (status != LUA_YIELD && (status != LUA_OK || lua_gettop(thread) == 0))
        return std::nullopt;
    int results = 0;
    // The arguments count for the first start alone; the exchange leaves 0 for every later resume.
    const int resumed = lua_resume(thread, L, std::exchange(m_argCount, 0), &results);
    if (resumed == LUA_OK) {
        lua_settop(thread, 0);
        return std::nullopt;
    }
    if (resumed != LUA_YIELD) {
        // Message, traceback and error value are all read before `lua_resetthread`, which unwinds
        // the calls and clears the stack they come from.
        std::string message = ErrorText(thread, -1);
        luaL_traceback(L, thread, nullptr, 0);
        std::string traceback = lua_tostring(L, -1);
        lua_pop(L, 1);
        auto value = std::make_shared<const ScriptValue>(thread, -1);
        lua_resetthread(thread);
        throw ScriptError(message, std::move(traceback), std::move(value));
    }
    // The yielded values are the topmost ones: with 5 slots in use and 2 results, the first is at
    // 4. Any after the first are ignored, and a bare yield waits for the next frame.
    const int first = lua_gettop(thread) - results + 1;
    Wait wait = Wait::NextFrame();
    try {
        if (results > 0)
            wait = WaitOf(thread, first);
    } catch (...) {
        lua_settop(thread, 0);
        throw;
    }
    // `lua_resume` wants the yielded values gone before the thread is continued, hence the
    // clearing here and in the handler above.
    lua_settop(thread, 0);
    return wait;
}

Wait WaitOf(lua_State* a_L, int a_index) {
    const int index = lua_absindex(a_L, a_index);
    switch (lua_type(a_L, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
            return Wait::NextFrame();
        // Goes by the actual type, so 1.5 waits a second and a half while the string "1.5" is not
        // read as a number.
        case LUA_TNUMBER:
            return Wait::Seconds(lua_tonumber(a_L, index));
        case LUA_TFUNCTION:
            return Wait::Until(script::Stack<Callback<bool()>>::Get(a_L, index, script::Where{}));
        default:
            break;
    }
    const script::Where where{nullptr, 1, "the yielded value"};
    // Each class is tested before it is read, so a mismatch moves on to the next candidate. A
    // `Wait` is returned as a copy, leaving the script's own object as it was.
    if (script::ScoreObject<Wait>(a_L, index))
        return *script::ToObject<Wait>(a_L, index, where);
    if (script::ScoreObject<Routine>(a_L, index))
        return Wait::For(Handle<Routine>(script::ToObject<Routine>(a_L, index, where)));
    if (script::ScoreObject<AssetRequest>(a_L, index))
        return Wait::For(script::Arg<std::shared_ptr<AssetRequest>>::Get(a_L, index, where));
    if (script::ScoreObject<SceneLoadOperation>(a_L, index))
        return Wait::For(script::Arg<std::shared_ptr<SceneLoadOperation>>::Get(a_L, index, where));
    throw ScriptError(std::string("a routine cannot wait for a ") + script::TypeAt(a_L, index));
}

}  // namespace korvane
