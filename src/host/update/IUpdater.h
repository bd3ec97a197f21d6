#pragma once

#include <cstdint>
#include <string>

namespace korvane {

/// What the update screen hears from `Updater`: messages, progress and the resource version.
class IUpdater {
public:
    virtual ~IUpdater() = default;
    virtual void OnStart() = 0;
    virtual void OnMessage(const std::string& a_msg) = 0;
    /// 0 to 1.
    virtual void OnProgress(float a_progress) = 0;
    virtual void OnVersion(const std::string& a_ver) = 0;
    virtual void OnClear() = 0;
    /// While downloading, every half second: the bytes done and in all, and the bytes a second,
    /// for a screen that shows them apart from the message.
    virtual void OnDownload(std::int64_t /*a_done*/, std::int64_t /*a_size*/, float /*a_speed*/) {}
};

}  // namespace korvane
