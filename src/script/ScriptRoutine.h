#pragma once

#include <optional>

#include "engine/scene/Routine.h"
#include "script/ScriptValue.h"

namespace korvane {

/// A Lua coroutine run as a stepwise routine. Each step resumes it up to its next
/// `coroutine.yield(w)`, and `w` says what it waits for:
///
///   nothing or nil      the next frame
///   a number            that many scaled seconds
///   a `Wait`            what it says (`Wait.Frames(3)`, `Wait.RealSeconds(1)`, `Wait.Until(f)`...)
///   a `Routine`         until that routine has ended
///   an asset request or a scene load   until it is done
///   a function          until it returns true (asked once a frame)
///
/// An error ends the routine; it is thrown as a `ScriptError` with the coroutine's own traceback,
/// which the frame loop logs.
class ScriptRoutine final : public IRoutineBody {
public:
    /// Takes the function at `a_index` of `a_L` and the `a_argCount` values above it as its first
    /// step's arguments; a suspended coroutine there is taken as it is.
    ScriptRoutine(lua_State* a_L, int a_index, int a_argCount);
    /// The coroutine itself, already started: its first resume continues after its yield.
    static std::unique_ptr<ScriptRoutine> Continuing(lua_State* a_L, int a_threadIndex);

    std::optional<Wait> Resume() override;

private:
    ScriptRoutine() = default;

    ScriptValue m_thread;
    int m_argCount = 0;
};

/// Runs a script function that the host calls as a callback without arguments as a routine: its
/// first step at once, so that an error there reaches the caller, and the rest, if it waits, as a
/// routine of the persistent object "ScriptRoutines", logged when it fails. Throws `ScriptError`
/// when it waits while no engine runs.
void RunAsRoutine(lua_State* a_L, const ScriptValue& a_function);

/// What the yielded value at `a_index` of `a_L` waits for; throws `ScriptError` for a value that
/// is none of those above.
Wait WaitOf(lua_State* a_L, int a_index);

}  // namespace korvane
