#pragma once

#include "net/MessageRef.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>

namespace korvane {

class MemoryStream;
class MessageType;

/// A lazily made single instance: `Init` runs when it is first made, `Dispose` when it is released.
template <class T>
class GlobalSingleton {
public:
    static T& Get() {
        if (T* instance = ms_instance.load(std::memory_order_acquire))
            return *instance;
        std::lock_guard lock(ms_mutex);
        if (ms_instance.load(std::memory_order_relaxed) == nullptr) {
            auto* instance = new T();
            instance->Init();
            ms_instance.store(instance, std::memory_order_release);
        }
        return *ms_instance.load(std::memory_order_relaxed);
    }

    static void Release() {
        std::lock_guard lock(ms_mutex);
        std::unique_ptr<T> instance(ms_instance.exchange(nullptr));
        if (instance != nullptr)
            instance->Dispose();
    }

    virtual void Init() {}
    virtual void Dispose() = 0;

protected:
    GlobalSingleton() = default;
    virtual ~GlobalSingleton() = default;

private:
    static inline std::atomic<T*> ms_instance{nullptr};
    static inline std::mutex ms_mutex;
};

/// Writes and reads every protocol message. When first used it registers the frame messages' field
/// accessors and their pools, which every battle frame goes through.
///
/// Reading always makes a new message: nothing is merged into an existing one. Fields that a message
/// does not know are skipped and not written back. Damaged bytes throw `ProtoError`.
class ProtoBufSerializer final : public GlobalSingleton<ProtoBufSerializer> {
public:
    void Init() override;
    void Dispose() override;

    /// Registers the four frame messages' accessors with the property layer.
    void AddCustomSerializer();
    void ClearCustomSerializer();
    /// Adds the pools of `FrameData`, `SendFrameDataReq` and `BroadcastFrameDataRsp`.
    void AddProtoPool();
    void ClearProtoPool();

    /// Writes the message at the stream's position.
    static void Serialize(MemoryStream& a_dest, const MessageRef& a_instance);
    /// Reads a message of the type from the next `a_length` bytes of the stream, which must be there,
    /// and moves past them. A read that fails leaves the position where it was.
    static MessageRef Deserialize(MemoryStream& a_source, const MessageType& a_type, int a_length);
    /// Reads a message of the type from the bytes.
    static MessageRef Parse(const google::protobuf::Descriptor& a_type, std::string_view a_bytes);
};

}  // namespace korvane
