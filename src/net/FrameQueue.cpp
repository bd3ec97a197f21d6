/*
 * Moves owned messages between the queue, the consumer's batch and the pool. TakeAll and GiveBack
 * bracket the handling of a batch, and each holds the lock only for itself, so new frames can be
 * queued in between.
 */
#include "net/FrameQueue.h"

#include <iterator>

namespace korvane {

void FrameQueue::Push(std::uint16_t a_cmd, std::span<const std::uint8_t> a_body) {
    Writer(*this).Push(a_cmd, a_body);
}

// The caller must hold m_lockerForMsgQueue, as Writer does for its whole lifetime; the mutex is
// not recursive.
void FrameQueue::PushLocked(std::uint16_t a_cmd, std::span<const std::uint8_t> a_body) {
    std::unique_ptr<SocketMessage> message;
    if (m_messagePool.empty()) {
        message = std::make_unique<SocketMessage>();
    } else {
        message = std::move(m_messagePool.back());
        m_messagePool.pop_back();
    }
    message->cmd = a_cmd;
    message->data.Clear();
    message->data.AddData(a_body);
    m_queueMessages.push_back(std::move(message));
}

void FrameQueue::TakeAll(Batch& a_batch) {
    std::lock_guard lock(m_lockerForMsgQueue);
    a_batch.swap(m_queueMessages);
}

void FrameQueue::GiveBack(Batch& a_batch, std::size_t a_nHandled) {
    std::lock_guard lock(m_lockerForMsgQueue);
    const auto handledEnd = a_batch.begin() + static_cast<std::ptrdiff_t>(std::min(a_nHandled, a_batch.size()));
    if (handledEnd != a_batch.end()) {
        // Unhandled frames are older than those pushed since TakeAll, so they go in front: with 5
        // taken and 2 handled, the last 3 precede newer ones.
        m_queueMessages.insert(m_queueMessages.begin(), std::make_move_iterator(handledEnd),
                               std::make_move_iterator(a_batch.end()));
    }
    m_messagePool.insert(m_messagePool.end(), std::make_move_iterator(a_batch.begin()),
                         std::make_move_iterator(handledEnd));
    a_batch.clear();
}

void FrameQueue::Clear() {
    std::lock_guard lock(m_lockerForMsgQueue);
    m_messagePool.insert(m_messagePool.end(), std::make_move_iterator(m_queueMessages.begin()),
                         std::make_move_iterator(m_queueMessages.end()));
    m_queueMessages.clear();
}

bool FrameQueue::IsEmpty() const {
    std::lock_guard lock(m_lockerForMsgQueue);
    return m_queueMessages.empty();
}

}  // namespace korvane
