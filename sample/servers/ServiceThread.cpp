#include "servers/ServiceThread.h"

#include <asio/post.hpp>

#include <future>

namespace korvane::standin {

ServiceThread::~ServiceThread() {
    Stop();
}

void ServiceThread::Start() {
    m_thread = std::thread([this] { m_context.run(); });
}

void ServiceThread::Call(const std::function<void()>& a_work) {
    std::promise<void> done;
    asio::post(m_context, [&] {
        a_work();
        done.set_value();
    });
    done.get_future().wait();
}

void ServiceThread::Stop() {
    m_work.reset();
    m_context.stop();
    if (m_thread.joinable())
        m_thread.join();
}

}  // namespace korvane::standin
