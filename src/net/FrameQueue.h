#pragma once

#include "net/SocketMessage.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace korvane {

/// Frames cut on a worker thread and waiting for the main thread, with a pool of spent messages
/// so that a warm connection queues frames without allocating.
class FrameQueue {
public:
    using Batch = std::vector<std::unique_ptr<SocketMessage>>;

    /// Worker thread: queues copies of frames under one hold of the lock, as the frames that one read
    /// completes arrive together.
    class Writer {
    public:
        explicit Writer(FrameQueue& a_queue) : m_queue(a_queue), m_lock(a_queue.m_lockerForMsgQueue) {}
        void Push(std::uint16_t a_cmd, std::span<const std::uint8_t> a_body) { m_queue.PushLocked(a_cmd, a_body); }

    private:
        FrameQueue& m_queue;
        std::lock_guard<std::mutex> m_lock;
    };

    /// Worker thread: queues a copy of the frame.
    void Push(std::uint16_t a_cmd, std::span<const std::uint8_t> a_body);
    /// Main thread: moves every queued frame into `a_batch`, which must be empty. The lock is
    /// released before the frames are handled, so handlers may do anything, and receiving goes on.
    void TakeAll(Batch& a_batch);
    /// Gives back a batch handled up to `a_nHandled` frames: those return to the pool, the rest
    /// go back to the front of the queue (a handler threw and the tick stopped there).
    void GiveBack(Batch& a_batch, std::size_t a_nHandled);
    /// Drops every queued frame.
    void Clear();
    bool IsEmpty() const;

private:
    void PushLocked(std::uint16_t a_cmd, std::span<const std::uint8_t> a_body);

    mutable std::mutex m_lockerForMsgQueue;
    Batch m_queueMessages;
    Batch m_messagePool;
};

}  // namespace korvane
