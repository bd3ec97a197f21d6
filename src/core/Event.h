#pragma once

#include <any>
#include <memory>
#include <string>

namespace korvane {

class EventDefine;

/// One raised event as its handlers see it. Events are pooled: the fields are this event's only
/// while its handlers run. A script that keeps one longer keeps a valid object whose contents
/// are stale.
class Event final : public std::enable_shared_from_this<Event> {
public:
    /// Which payload field is meaningful.
    enum class EParamType { Invalid = -1, Int = 0, String = 1, Var = 2 };

    std::shared_ptr<EventDefine> eventDefine;
    EParamType eParamType = EParamType::Invalid;
    /// Frames still to wait before delivery.
    int nDelayFrames = 0;
    int intParam = 0;
    std::string stringParam;
    std::any varParam1;
    std::any varParam2;
    std::any varParam3;
    std::any varParam4;

    /// Both reset every field; the pool calls the first on handing out and the second on taking back.
    void Initialize();
    void Clear() { Initialize(); }
};

}  // namespace korvane
