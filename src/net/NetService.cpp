/*
 * Runs one asio context on several threads, which the work guard keeps waiting while nothing is
 * queued.
 */
#include "net/NetService.h"

#include "core/Logger.h"

#include <exception>

namespace korvane {

NetService::NetService(int a_nThreads) : m_work(asio::make_work_guard(m_context)) {
    for (int i = 0; i < a_nThreads; ++i) {
        m_threads.emplace_back([this] {
            for (;;) {
                try {
                    // Returns once the context is stopped; after an exception it can be called
                    // again without a restart.
                    m_context.run();
                    return;
                } catch (const std::exception& a_error) {
                    // A completion must never take the worker down with it.
                    Logger::Error("socket worker: {0}", a_error.what());
                }
            }
        });
    }
}

NetService::~NetService() {
    // Stopping abandons queued handlers, and joining must come before the context is destroyed.
    m_work.reset();
    m_context.stop();
    for (auto& thread : m_threads)
        thread.join();
}

}  // namespace korvane
