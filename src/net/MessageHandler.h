#pragma once

#include "base/Callback.h"

#include <cstdint>
#include <string_view>

namespace korvane {

/// What the socket manager calls for one command id: a one-shot wait for a reply, or a
/// listener for server pushes that stays.
class MessageHandlerBase {
public:
    virtual ~MessageHandlerBase() = default;

    /// `a_data` is the body, `a_nLength` bytes; it is valid only during the call.
    virtual void HandleMessageReceived(std::string_view a_data, int a_nLength) = 0;
    virtual void HandleMessageTimeout() = 0;

    void Clear() {
        cmd = -1;
        timeLimit = 0;
        currentWaitTime = 0;
        groupID = 0;
        _OnClear();
    }

    int cmd = -1;
    /// Seconds; 0 or less never times out.
    float timeLimit = 0;
    float currentWaitTime = 0;
    int groupID = 0;
    /// Stays registered after a reply or a time-out.
    bool keepWait = false;
    /// Shows the waiting display while registered.
    bool isModal = false;
    /// Which registration this is; a pooled handler registered again is a new registration.
    std::uint64_t registration = 0;

protected:
    virtual void _OnClear() = 0;
};

class MessageHandlerNormal final : public MessageHandlerBase {
public:
    using OnReceived = Callback<void(std::string_view, int)>;
    using OnTimeout = Callback<void(int)>;

    void HandleMessageReceived(std::string_view a_data, int a_nLength) override {
        if (auto callback = onMsgReceived)
            callback(a_data, a_nLength);
    }
    void HandleMessageTimeout() override {
        if (auto callback = onMsgTimeout)
            callback(cmd);
    }

    OnReceived onMsgReceived;
    OnTimeout onMsgTimeout;

protected:
    void _OnClear() override {
        onMsgReceived = nullptr;
        onMsgTimeout = nullptr;
    }
};

}  // namespace korvane
