#include "net/ProtoBufSerializer.h"

#include "core/Logger.h"
#include "net/FieldAccessor.h"
#include "net/MemoryStream.h"
#include "net/MessageType.h"
#include "net/ProtoError.h"
#include "net/ProtoFactory.h"
#include "net/WireText.h"

#include "net/protocol/frame.pb.h"

#include <google/protobuf/stubs/logging.h>

#include <limits>

namespace korvane {

namespace gpb = google::protobuf;

namespace {

const FrameCmdDataDecorator kFrameCmdDataDecorator;
const FrameDataDecorator kFrameDataDecorator;
const SendFrameDataReqDecorator kSendFrameDataReqDecorator;
const BroadcastFrameDataRspDecorator kBroadcastFrameDataRspDecorator;

void DropUnknown(gpb::Message& a_message) {
    const gpb::Reflection& reflection = *a_message.GetReflection();
    if (!reflection.GetUnknownFields(a_message).empty())
        reflection.MutableUnknownFields(&a_message)->Clear();
}

void DropUnknown(pb::FrameData& a_frame) {
    DropUnknown(static_cast<gpb::Message&>(a_frame));
    for (auto& cmd : *a_frame.mutable_framecmddata())
        DropUnknown(cmd);
}

/// Unknown fields are kept by the runtime and would be written back; the frame messages are walked by
/// hand, which is much quicker than reflection on every battle frame.
void DropUnknownFields(gpb::Message& a_message) {
    if (auto* broadcast = dynamic_cast<pb::BroadcastFrameDataRsp*>(&a_message)) {
        DropUnknown(static_cast<gpb::Message&>(*broadcast));
        for (auto& frame : *broadcast->mutable_framedata())
            DropUnknown(frame);
    } else if (auto* frame = dynamic_cast<pb::FrameData*>(&a_message)) {
        DropUnknown(*frame);
    } else if (auto* request = dynamic_cast<pb::SendFrameDataReq*>(&a_message)) {
        DropUnknown(*request);
        if (request->has_framecmddata())
            DropUnknown(*request->mutable_framecmddata());
    } else {
        a_message.DiscardUnknownFields();
    }
}

/// A message read from all of the bytes, or null when the runtime refuses them. A refusal is told
/// by the caller, not by the runtime's own log.
MessageRef ParseWhole(const gpb::Descriptor& a_type, std::string_view a_bytes) {
    // Decoded records take roughly as much room as their bytes, a little more for the small ones.
    MessageRef message = MessageRef::Create(a_type, a_bytes.size() * 2 + 256);
    if (!message)
        throw ProtoError(a_type.full_name() + " is not a message the runtime knows");
    const gpb::LogSilencer quiet;
    if (!message->ParseFromArray(a_bytes.data(), static_cast<int>(a_bytes.size())))
        return {};
    return message;
}

}  // namespace

void ProtoBufSerializer::Init() {
    AddCustomSerializer();
    AddProtoPool();
}

void ProtoBufSerializer::Dispose() {
    ClearCustomSerializer();
    ClearProtoPool();
}

void ProtoBufSerializer::AddCustomSerializer() {
    MessageType::SetAccessor(*pb::FrameCmdData::descriptor(), &kFrameCmdDataDecorator);
    MessageType::SetAccessor(*pb::FrameData::descriptor(), &kFrameDataDecorator);
    MessageType::SetAccessor(*pb::SendFrameDataReq::descriptor(), &kSendFrameDataReqDecorator);
    MessageType::SetAccessor(*pb::BroadcastFrameDataRsp::descriptor(), &kBroadcastFrameDataRspDecorator);
    Logger::LogEx("net", "自定义Serializer以避免ProtoBuf反射");
}

void ProtoBufSerializer::ClearCustomSerializer() {
    for (const auto* type : {pb::FrameCmdData::descriptor(), pb::FrameData::descriptor(),
                             pb::SendFrameDataReq::descriptor(), pb::BroadcastFrameDataRsp::descriptor()})
        MessageType::SetAccessor(*type, nullptr);
}

void ProtoBufSerializer::AddProtoPool() {
    ProtoFactory::AddProtoPool(*pb::FrameData::descriptor(), std::make_shared<FrameDataPool>());
    ProtoFactory::AddProtoPool(*pb::SendFrameDataReq::descriptor(), std::make_shared<SendFrameDataReqPool>());
    ProtoFactory::AddProtoPool(*pb::BroadcastFrameDataRsp::descriptor(), std::make_shared<BroadcastFrameDataRspPool>());
    Logger::LogEx("net", "自定义缓存池以避免ProtoBuf创建实例");
}

void ProtoBufSerializer::ClearProtoPool() {
    ProtoFactory::ClearProtoPool();
}

void ProtoBufSerializer::Serialize(MemoryStream& a_dest, const MessageRef& a_instance) {
    GetInstance();
    if (!a_instance)
        throw ProtoError("there is no message to write");
    const size_t size = a_instance->ByteSizeLong();
    if (size > static_cast<size_t>(std::numeric_limits<int>::max()))
        throw ProtoError(a_instance.Type()->name() + " is too large to write");
    a_instance->SerializeWithCachedSizesToArray(a_dest.WriteSpace(size));
}

MessageRef ProtoBufSerializer::Deserialize(MemoryStream& a_source, const MessageType& a_type, int a_length) {
    if (a_length < 0 || static_cast<size_t>(a_length) > a_source.Remaining())
        throw ProtoError("cannot read " + std::to_string(a_length) + " bytes of " + a_type.Name() + ": " +
                         std::to_string(a_source.Remaining()) + " remain in the stream");
    const size_t start = a_source.Position();
    const std::string_view bytes = a_source.Read(static_cast<size_t>(a_length));
    try {
        return Parse(a_type.Descriptor(), bytes);
    } catch (...) {
        a_source.SetPosition(start);
        throw;
    }
}

MessageRef ProtoBufSerializer::Parse(const gpb::Descriptor& a_type, std::string_view a_bytes) {
    GetInstance();
    if (a_bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        throw ProtoError(a_type.name() + " is too large to read");
    MessageRef message = ParseWhole(a_type, a_bytes);
    if (!message) {
        // The runtime refuses a whole message for one text that is not UTF-8, as from a server that
        // cut a name in the middle of a character. Such a text is read with U+FFFD in place of what
        // is broken, and everything else is kept.
        std::string repaired;
        if (ReplaceInvalidText(a_type, a_bytes, repaired) &&
            repaired.size() <= static_cast<size_t>(std::numeric_limits<int>::max()))
            message = ParseWhole(a_type, repaired);
    }
    if (!message)
        throw ProtoError("damaged " + a_type.name() + " message of " + std::to_string(a_bytes.size()) + " bytes");
    DropUnknownFields(*message);
    return message;
}

}  // namespace korvane
