#pragma once

#include "net/MessageRef.h"

#include <deque>
#include <mutex>
#include <unordered_set>

namespace korvane {

/// A pool of idle instances of one message type, so that messages made every battle frame are not
/// allocated anew. `Get` and `Recycle` may be called from any thread.
class IProtoPool {
public:
    virtual ~IProtoPool() = default;
    virtual MessageRef Get() = 0;
    virtual void Recycle(const MessageRef& a_data) = 0;
    virtual void ClearData(const MessageRef& a_data) = 0;
    virtual MessageRef DeepCopy(const MessageRef& a_data) = 0;
    virtual void Dispose() = 0;
};

/// The common pool: a queue of idle instances under the pool's own lock. A message type's pool says how
/// its children are given back (`RecycleChildren`) and how an instance is emptied (`ClearNetData`).
///
/// Whoever still holds a recycled instance keeps valid memory (see `MessageRef`), but the pool hands the
/// instance out again: recycle only what you are done with.
class ProtoPoolBase : public IProtoPool {
public:
    /// The most idle instances kept.
    static constexpr int POOL_SIZE_LIMIT = 1000;

    explicit ProtoPoolBase(const google::protobuf::Descriptor& a_type);

    /// An idle instance, or a new one when none is idle.
    MessageRef Get() override;
    /// Gives back the children, clears `a_data` and keeps it idle, unless 1000 are idle already. An
    /// instance of another type, or one that is idle already, is ignored.
    void Recycle(const MessageRef& a_data) override;
    void ClearData(const MessageRef& a_data) override;
    /// No pool copies messages: throws `ProtoError`.
    MessageRef DeepCopy(const MessageRef& a_data) override;
    /// Drops the idle instances.
    void Dispose() override;

    int IdleCount() const;
    const google::protobuf::Descriptor& Type() const { return *m_type; }

protected:
    virtual void RecycleChildren(const MessageRef& a_data);
    virtual void ClearNetData(const MessageRef& a_data);

private:
    const google::protobuf::Descriptor* m_type;
    mutable std::mutex m_mutex;
    std::deque<MessageRef> m_pool;
    std::unordered_set<const google::protobuf::Message*> m_idle;
};

/// `FrameData`: its commands are offered to `ProtoFactory::Recycle`, then it is emptied with frame id 0.
class FrameDataPool final : public ProtoPoolBase {
public:
    FrameDataPool();

protected:
    void RecycleChildren(const MessageRef& a_data) override;
    void ClearNetData(const MessageRef& a_data) override;
};

/// `SendFrameDataReq`: its command is offered to `ProtoFactory::Recycle`; room id and command are reset.
class SendFrameDataReqPool final : public ProtoPoolBase {
public:
    SendFrameDataReqPool();

protected:
    void RecycleChildren(const MessageRef& a_data) override;
    void ClearNetData(const MessageRef& a_data) override;
};

/// `BroadcastFrameDataRsp`: its frames are dropped from the list and left to whoever holds them; the
/// script often still reads them after giving the broadcast back.
class BroadcastFrameDataRspPool final : public ProtoPoolBase {
public:
    BroadcastFrameDataRspPool();

protected:
    void ClearNetData(const MessageRef& a_data) override;
};

}  // namespace korvane
