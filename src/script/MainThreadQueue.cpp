#include "script/MainThreadQueue.h"

#include "engine/scene/EngineLog.h"
#include "script/ScriptDomain.h"

namespace korvane {

MainThreadQueue& MainThreadQueue::Get() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(Callback<void()> a_action, double a_delay) {
    if (!a_action)
        return;
    std::lock_guard lock(m_lock);
    m_pending.push_back({std::move(a_action), a_delay > 0 ? a_delay : 0, -1});
}

void MainThreadQueue::RunAsync(std::function<void()> a_work, Callback<void()> a_done) {
    std::lock_guard lock(m_lock);
    std::erase_if(m_workers, [](const std::future<void>& a_worker) {
        return a_worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    m_workers.push_back(std::async(std::launch::async, [this, work = std::move(a_work), done = std::move(a_done)] {
        try {
            if (work)
                work();
        } catch (const std::exception& error) {
            Post(Callback<void()>(
                [text = std::string(error.what())] { EngineLog::Error("a worker's task failed: " + text); }));
            return;
        }
        Post(done);
    }));
}

void MainThreadQueue::Drain(double a_now) {
    std::vector<Pending> due;
    {
        std::lock_guard lock(m_lock);
        m_now = a_now;
        // A delay counts from the first drain that sees the action, the clock's own time.
        for (Pending& pending : m_pending)
            if (pending.due < 0)
                pending.due = a_now + pending.delay;
        auto split = std::stable_partition(m_pending.begin(), m_pending.end(),
                                           [a_now](const Pending& a_pending) { return a_pending.due > a_now + 1e-9; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(m_pending.end()));
        m_pending.erase(split, m_pending.end());
    }
    for (const Pending& pending : due) {
        try {
            pending.action();
        } catch (const std::exception& error) {
            EngineLog::Escaped("queued action", error);
        }
    }
}

void MainThreadQueue::Clear() {
    std::vector<std::future<void>> workers;
    {
        std::lock_guard lock(m_lock);
        workers.swap(m_workers);
    }
    for (std::future<void>& worker : workers)
        worker.wait();
    std::lock_guard lock(m_lock);
    m_pending.clear();
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(m_lock);
    return m_pending.size();
}

void MainThreadQueue::Bind(ScriptDomain& a_domain) {
    struct MainThreadStatics {};
    if (a_domain.Registry().Find<MainThreadStatics>())
        return;
    a_domain.Class<MainThreadStatics>("MainThread")
        .Static("Queue", [](Callback<void()> a_action) { Get().Post(std::move(a_action)); })
        .Static("Queue", [](Callback<void()> a_action, double a_delay) { Get().Post(std::move(a_action), a_delay); })
        // The work is Lua, which runs on the main thread only: it is queued there, and the
        // completion after it.
        .Static("RunAsync",
                [](Callback<void()> a_work, std::optional<Callback<void()>> a_done) {
                    Get().Post(std::move(a_work));
                    if (a_done)
                        Get().Post(std::move(*a_done));
                })
        .StaticProperty("pendingCount", [] { return static_cast<int>(Get().PendingCount()); });
}

}  // namespace korvane
