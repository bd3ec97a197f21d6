#include "net/ProtoPool.h"

#include "net/ProtoError.h"
#include "net/ProtoFactory.h"

#include "net/protocol/frame.pb.h"

namespace korvane {

namespace {

// An arena never frees single records: a cleared record field, or a record that a handle still held when
// its list was emptied, keeps its room until the whole tree goes. An instance that has piled up this much
// is let go rather than kept, so that a long session does not grow without end.
constexpr size_t kMaxIdleArenaBytes = 64 * 1024;

}  // namespace

ProtoPoolBase::ProtoPoolBase(const google::protobuf::Descriptor& a_type) : m_type(&a_type) {}

MessageRef ProtoPoolBase::Get() {
    {
        std::lock_guard lock(m_mutex);
        if (!m_pool.empty()) {
            MessageRef data = std::move(m_pool.front());
            m_pool.pop_front();
            m_idle.erase(data.Get());
            return data;
        }
    }
    return MessageRef::Create(*m_type);
}

void ProtoPoolBase::Recycle(const MessageRef& a_data) {
    if (a_data.Type() != m_type)
        return;
    {
        std::lock_guard lock(m_mutex);
        if (m_idle.contains(a_data.Get()))
            return;
    }
    RecycleChildren(a_data);
    ClearData(a_data);
    if (a_data.ArenaSpaceUsed() > kMaxIdleArenaBytes)
        return;
    std::lock_guard lock(m_mutex);
    if (m_pool.size() < static_cast<size_t>(POOL_SIZE_LIMIT) && m_idle.insert(a_data.Get()).second)
        m_pool.push_back(a_data);
}

void ProtoPoolBase::ClearData(const MessageRef& a_data) {
    if (a_data.Type() == m_type)
        ClearNetData(a_data);
}

MessageRef ProtoPoolBase::DeepCopy(const MessageRef&) {
    throw ProtoError("the pool of " + m_type->name() + " does not copy messages");
}

void ProtoPoolBase::Dispose() {
    std::lock_guard lock(m_mutex);
    m_pool.clear();
    m_idle.clear();
}

int ProtoPoolBase::IdleCount() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_pool.size());
}

void ProtoPoolBase::RecycleChildren(const MessageRef&) {}

void ProtoPoolBase::ClearNetData(const MessageRef&) {}

FrameDataPool::FrameDataPool() : ProtoPoolBase(*pb::FrameData::descriptor()) {}

void FrameDataPool::RecycleChildren(const MessageRef& a_data) {
    // Commands have no pool of their own; only make handles for them when one has been added.
    if (!ProtoFactory::HasPool(*pb::FrameCmdData::descriptor()))
        return;
    auto& frame = *a_data.As<pb::FrameData>();
    for (auto& cmd : *frame.mutable_framecmddata())
        ProtoFactory::Recycle(a_data.Child(cmd));
}

void FrameDataPool::ClearNetData(const MessageRef& a_data) {
    ClearRecords(a_data, *pb::FrameData::descriptor()->FindFieldByNumber(2));
    a_data.As<pb::FrameData>()->set_frameid(0);
}

SendFrameDataReqPool::SendFrameDataReqPool() : ProtoPoolBase(*pb::SendFrameDataReq::descriptor()) {}

void SendFrameDataReqPool::RecycleChildren(const MessageRef& a_data) {
    auto& request = *a_data.As<pb::SendFrameDataReq>();
    if (request.has_framecmddata() && ProtoFactory::HasPool(*pb::FrameCmdData::descriptor()))
        ProtoFactory::Recycle(a_data.Child(*request.mutable_framecmddata()));
}

void SendFrameDataReqPool::ClearNetData(const MessageRef& a_data) {
    a_data.As<pb::SendFrameDataReq>()->clear_roomid();
    ClearRecords(a_data, *pb::SendFrameDataReq::descriptor()->FindFieldByNumber(2));
}

BroadcastFrameDataRspPool::BroadcastFrameDataRspPool() : ProtoPoolBase(*pb::BroadcastFrameDataRsp::descriptor()) {}

void BroadcastFrameDataRspPool::ClearNetData(const MessageRef& a_data) {
    ClearRecords(a_data, *pb::BroadcastFrameDataRsp::descriptor()->FindFieldByNumber(1));
}

}  // namespace korvane
