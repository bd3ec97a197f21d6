#pragma once

#include "core/Singleton.h"
#include "net/MessageRef.h"

#include <memory>
#include <string_view>

namespace korvane {

class MemoryStream;
class MessageType;

/// Writes and reads every protocol message. When first used it registers the frame messages' field
/// accessors and their pools, which every battle frame goes through.
///
/// Reading always makes a new message: nothing is merged into an existing one. Fields that a message
/// does not know are skipped and not written back. A text that is not UTF-8 is read with U+FFFD in place
/// of each broken sequence, and the rest of the message as it came. Damaged bytes throw `ProtoError`.
class ProtoBufSerializer final : public ::Singleton<ProtoBufSerializer> {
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
