/*
 * Reads a broadcast message from a slice of a frame body, or takes a pooled one when there is no
 * body.
 */
#include "net/NetPacket.h"

#include "net/ProtoBufSerializer.h"
#include "net/ProtoError.h"
#include "net/ProtoFactory.h"

#include "net/protocol/frame.pb.h"

namespace korvane {

MessageRef NetPacket::DeserializeBroadcastFrameDataRsp(std::optional<std::string_view> a_message, int a_nStart,
                                                       int a_nLength) {
    // The pool used below is registered on the serializer's first use.
    ProtoBufSerializer::GetInstance();
    if (!a_message)
        return ProtoFactory::Get<pb::BroadcastFrameDataRsp>();
    // Subtracting avoids an overflowing sum: with 10 bytes, 8+3 throws since 3 > 2, while 10+0
    // passes as an empty range.
    if (a_nStart < 0 || a_nLength < 0 || static_cast<size_t>(a_nStart) > a_message->size() ||
        static_cast<size_t>(a_nLength) > a_message->size() - static_cast<size_t>(a_nStart))
        throw ProtoError("frame body of " + std::to_string(a_message->size()) + " bytes has no range " +
                         std::to_string(a_nStart) + "+" + std::to_string(a_nLength));
    return ProtoBufSerializer::Parse(*pb::BroadcastFrameDataRsp::descriptor(),
                                     a_message->substr(static_cast<size_t>(a_nStart), static_cast<size_t>(a_nLength)));
}

}  // namespace korvane
