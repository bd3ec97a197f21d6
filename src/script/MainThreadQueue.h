#pragma once

#include <functional>
#include <future>
#include <mutex>
#include <vector>

#include "base/Callback.h"

namespace korvane {

class ScriptDomain;

/// Work that other threads hand to the main thread, and work that the main thread hands to a worker.
/// Lua runs on the main thread only, so a script's action always runs here, at the next frame.
class MainThreadQueue {
public:
    static MainThreadQueue& Get();

    /// From any thread: runs `a_action` on the main thread at the first `Drain` at least `a_delay`
    /// seconds of unscaled time from the one before.
    void Post(Callback<void()> a_action, double a_delay = 0);
    /// Runs `a_work` on a worker thread, then `a_done` (when given) on the main thread.
    void RunAsync(std::function<void()> a_work, Callback<void()> a_done = nullptr);
    /// Main thread, once a frame: runs what is due, in the order it was posted. What an action throws
    /// goes to the engine's error log and the rest still run.
    void Drain(double a_now);
    /// Waits for the workers and forgets what is pending, so nothing reaches a run that has ended.
    void Clear();
    std::size_t PendingCount() const;

    /// Binds `MainThread.Queue(f [, delay])` and `MainThread.RunAsync(f [, done])`.
    static void Bind(ScriptDomain& a_domain);

private:
    struct Pending {
        Callback<void()> action;
        double delay = 0;
        double due = -1;
    };

    mutable std::mutex m_lock;
    std::vector<Pending> m_pending;
    std::vector<std::future<void>> m_workers;
    double m_now = 0;
};

}  // namespace korvane
