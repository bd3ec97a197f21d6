/*
 * Routes each message operation to the pool registered for the message's descriptor. All calls
 * share one process-wide map, whose mutex guards only the map itself. Pool methods run after that
 * lock is released, on a shared pointer that keeps the pool alive even if it is removed meanwhile.
 */
#include "net/ProtoFactory.h"

#include <google/protobuf/message.h>

#include <map>
#include <vector>

namespace korvane {

namespace {

struct Pools {
    std::mutex mutex;
    // Keyed by descriptor address, so a lookup matches by identity and not by type name.
    std::map<const google::protobuf::Descriptor*, std::shared_ptr<IProtoPool>> byType;
};

Pools& GetPools() {
    static Pools pools;
    return pools;
}

/// The pool outside the map's lock, so that a pool may call back into the factory.
std::shared_ptr<IProtoPool> FindPool(const google::protobuf::Descriptor* a_type) {
    Pools& pools = GetPools();
    std::lock_guard lock(pools.mutex);
    auto it = pools.byType.find(a_type);
    return it != pools.byType.end() ? it->second : nullptr;
}

}  // namespace

void ProtoFactory::AddProtoPool(const google::protobuf::Descriptor& a_type, std::shared_ptr<IProtoPool> a_pool) {
    if (a_pool == nullptr)
        return;
    Pools& pools = GetPools();
    std::lock_guard lock(pools.mutex);
    pools.byType.emplace(&a_type, std::move(a_pool));
}

void ProtoFactory::RemoveProtoPool(const google::protobuf::Descriptor& a_type) {
    Pools& pools = GetPools();
    std::lock_guard lock(pools.mutex);
    // A call that has already fetched this pool still finishes on it.
    pools.byType.erase(&a_type);
}

bool ProtoFactory::HasPool(const google::protobuf::Descriptor& a_type) {
    return FindPool(&a_type) != nullptr;
}

MessageRef ProtoFactory::Get(const google::protobuf::Descriptor& a_type) {
    auto pool = FindPool(&a_type);
    return pool != nullptr ? pool->Get() : MessageRef{};
}

void ProtoFactory::Recycle(const MessageRef& a_protoData) {
    if (!a_protoData)
        return;
    // This can re-enter: recycling a `FrameData` calls `HasPool` and then `Recycle` for its
    // commands, which would deadlock if the map's mutex were still held.
    if (auto pool = FindPool(a_protoData.Type()))
        pool->Recycle(a_protoData);
}

MessageRef ProtoFactory::DeepCopy(const MessageRef& a_protoData) {
    if (!a_protoData)
        return {};
    auto pool = FindPool(a_protoData.Type());
    return pool != nullptr ? pool->DeepCopy(a_protoData) : MessageRef{};
}

void ProtoFactory::Dispose() {
    // Copied under the lock, disposed after it, for the same reason.
    std::vector<std::shared_ptr<IProtoPool>> all;
    {
        Pools& pools = GetPools();
        std::lock_guard lock(pools.mutex);
        for (auto& [type, pool] : pools.byType)
            all.push_back(pool);
    }
    for (auto& pool : all)
        pool->Dispose();
}

void ProtoFactory::ClearProtoPool() {
    // Must come before the lock below, since `Dispose` takes the same non-recursive mutex.
    Dispose();
    Pools& pools = GetPools();
    std::lock_guard lock(pools.mutex);
    pools.byType.clear();
}

}  // namespace korvane
