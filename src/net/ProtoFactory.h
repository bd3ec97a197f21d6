#pragma once

#include "net/ProtoPool.h"

#include <memory>

namespace korvane {

/// The message pools by message type. A type without a pool yields null from `Get`, and its instances
/// are ignored by `Recycle`.
class ProtoFactory {
public:
    ProtoFactory() = delete;

    /// Adds the pool unless the type has one already; the first one stays.
    static void AddProtoPool(const google::protobuf::Descriptor& a_type, std::shared_ptr<IProtoPool> a_pool);
    static void RemoveProtoPool(const google::protobuf::Descriptor& a_type);
    static bool HasPool(const google::protobuf::Descriptor& a_type);

    static MessageRef Get(const google::protobuf::Descriptor& a_type);
    template <class T>
    static MessageRef Get() {
        return Get(*T::descriptor());
    }
    /// Gives the message to the pool of its exact type; an empty handle or a type without pool: nothing.
    static void Recycle(const MessageRef& a_protoData);
    /// The pool's copy; null when the type has no pool. No pool of the game copies: they throw.
    static MessageRef DeepCopy(const MessageRef& a_protoData);

    /// Every pool drops its idle instances; the pools stay.
    static void Dispose();
    /// `Dispose`, then forgets the pools.
    static void ClearProtoPool();
};

}  // namespace korvane
