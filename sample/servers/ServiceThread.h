#pragma once

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

#include <functional>
#include <thread>

namespace korvane::standin {

/// The thread a stand-in server's sockets run on. The server opens its sockets on `GetContext()`,
/// starts its first waits, then calls `Start()`; its destructor calls `Stop()` first, so that no
/// handler runs while its members are being destroyed.
class ServiceThread {
public:
    ServiceThread() = default;
    ~ServiceThread();

    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;

    asio::io_context& GetContext() { return m_context; }

    void Start();
    /// Runs `a_work` on the server's thread and returns once it has run, so that the server's
    /// state needs no lock of its own for it.
    void Call(const std::function<void()>& a_work);
    /// Ends the thread; handlers still pending never run.
    void Stop();

private:
    asio::io_context m_context;
    // Keeps the thread alive while no socket has anything pending.
    asio::executor_work_guard<asio::io_context::executor_type> m_work{m_context.get_executor()};
    std::thread m_thread;
};

}  // namespace korvane::standin
