#pragma once

#include "net/MessageRef.h"

#include <optional>
#include <string_view>

namespace korvane {

/// Reads the battle-frame broadcast straight from a received frame body.
class NetPacket {
public:
    /// Without a body, an instance from the `BroadcastFrameDataRsp` pool. Otherwise a new message read
    /// from the `a_nLength` bytes of `a_message` that start at `a_nStart`. Throws `ProtoError` when that
    /// range does not lie inside the body, or when the bytes are damaged.
    static MessageRef DeserializeBroadcastFrameDataRsp(std::optional<std::string_view> a_message, int a_nStart,
                                                       int a_nLength);
};

}  // namespace korvane
