#pragma once

#include "net/DynamicBuffer.h"

namespace korvane {

/// One received frame: its command id and its body. Pooled, so the body is valid only while the
/// frame is being handled.
struct SocketMessage {
    int cmd = 0;
    DynamicBuffer data;
};

}  // namespace korvane
