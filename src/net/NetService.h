#pragma once

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

#include <thread>
#include <vector>

namespace korvane {

/// The worker threads on which sockets connect, receive and complete their sends. Everything a
/// socket shows the game is handed over to the main thread; nothing here calls game code.
class NetService {
public:
    explicit NetService(int a_nThreads = 2);
    ~NetService();
    NetService(const NetService&) = delete;
    NetService& operator=(const NetService&) = delete;

    asio::io_context& GetContext() { return m_context; }

private:
    asio::io_context m_context;
    asio::executor_work_guard<asio::io_context::executor_type> m_work;
    std::vector<std::thread> m_threads;
};

}  // namespace korvane
