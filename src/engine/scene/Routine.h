#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "base/Callback.h"
#include "engine/scene/Object.h"

namespace korvane {

class Component;
class Routine;

/// Anything a routine can wait for that finishes by itself: an asset request, a scene load.
class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;
    virtual bool IsDone() const = 0;
    /// 0..1; 1 once done.
    virtual float GetProgress() const = 0;
};

/// What a routine waits for before its next step.
struct Wait {
    enum class EKind { Frames, Seconds, RealSeconds, Operation, Routine, Until };

    EKind kind = EKind::Frames;
    int frames = 1;
    double seconds = 0;
    std::shared_ptr<const IAsyncOperation> operation;
    Handle<Routine> routine;
    Callback<bool()> until;

    /// The next frame's routine phase, or the `n`th one from now.
    static Wait NextFrame() { return Frames(1); }
    static Wait Frames(int a_count) {
        Wait wait;
        wait.frames = a_count < 1 ? 1 : a_count;
        return wait;
    }
    /// Scaled seconds: a paused game (time scale 0) waits for ever.
    static Wait Seconds(double a_seconds) {
        Wait wait;
        wait.kind = EKind::Seconds;
        wait.seconds = a_seconds;
        return wait;
    }
    static Wait RealSeconds(double a_seconds) {
        Wait wait;
        wait.kind = EKind::RealSeconds;
        wait.seconds = a_seconds;
        return wait;
    }
    /// Until the operation is done; a null operation counts as done.
    static Wait For(std::shared_ptr<const IAsyncOperation> a_operation) {
        Wait wait;
        wait.kind = EKind::Operation;
        wait.operation = std::move(a_operation);
        return wait;
    }
    /// Until that routine has ended or been stopped.
    static Wait For(Handle<Routine> a_routine) {
        Wait wait;
        wait.kind = EKind::Routine;
        wait.routine = a_routine;
        return wait;
    }
    /// Until the predicate holds; it is asked once a frame.
    static Wait Until(Callback<bool()> a_predicate) {
        Wait wait;
        wait.kind = EKind::Until;
        wait.until = std::move(a_predicate);
        return wait;
    }
};

/// The body of a stepwise routine, whatever drives it: a C++ coroutine (`RoutineTask`) or a script
/// coroutine that the binder adapts. `Resume` runs up to the next wait and returns it, or returns
/// nothing when the body has ended. What it throws ends the routine and is logged.
class IRoutineBody {
public:
    virtual ~IRoutineBody() = default;
    virtual std::optional<Wait> Resume() = 0;
};

/// A running routine. Its owner starts and stops it; it ends with its owner, and when its owner's
/// object is deactivated. A `Handle<Routine>` reads null once it has ended.
class Routine final : public Object {
public:
    Routine(Component& a_owner, std::unique_ptr<IRoutineBody> a_body);

    Component* GetOwner() const;
    bool IsRunning() const { return !m_ended; }

private:
    friend class World;
    friend class Component;

    Handle<Component> m_owner;
    std::unique_ptr<IRoutineBody> m_body;
    Wait m_wait;
    double m_waitStart = 0;
    int m_waitFrame = 0;
    int m_lastStepFrame = -1;
    bool m_ended = false;
    bool m_running = false;
};

/// The C++ form of a routine: a coroutine that yields waits.
///
///     RoutineTask Blink() {
///         for (;;) {
///             Toggle();
///             co_yield Wait::Seconds(0.5);
///         }
///     }
///     StartRoutine(Blink());
class RoutineTask final : public IRoutineBody {
public:
    struct promise_type {
        std::optional<Wait> current;
        std::exception_ptr error;

        RoutineTask get_return_object() {
            return RoutineTask(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait a_wait) {
            current = std::move(a_wait);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    RoutineTask(RoutineTask&& a_other) noexcept : m_handle(std::exchange(a_other.m_handle, {})) {}
    RoutineTask& operator=(RoutineTask&&) = delete;
    ~RoutineTask() override {
        if (m_handle)
            m_handle.destroy();
    }

    std::optional<Wait> Resume() override;

private:
    explicit RoutineTask(std::coroutine_handle<promise_type> a_handle) : m_handle(a_handle) {}

    std::coroutine_handle<promise_type> m_handle;
};

}  // namespace korvane
