#pragma once

#include <memory>
#include <string>

#include "base/Callback.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/Type.h"

namespace korvane {

/// Called with the effect's name.
using GuiEffectCallback = Callback<void(const std::string&)>;

/// One timeline that a screen or a widget plays on itself, by name. In a template:
/// `{"strName": "pop", "timelineAsset": "UI/Fx/pop"}`.
struct GuiEffect {
    static constexpr const char* kTypeName = "GuiEffect";
    static void Describe(Type<GuiEffect>& a_type);

    /// Has a timeline and a name.
    bool IsValid() const { return timelineAsset && !strName.empty(); }

    const std::string& GetTimelineAssetPath() const { return m_strTimelinePath; }
    /// Loads the timeline through the asset loader; a failure is logged and leaves none.
    void SetTimelineAssetPath(std::string a_path);

    std::string strName;
    std::shared_ptr<const TimelineAsset> timelineAsset;
    /// One-shot: set by each play, cleared when the effect ends or is stopped.
    GuiEffectCallback onFinished;
    /// Called when the effect is cut short; cleared with `onFinished`.
    GuiEffectCallback onStopped;

private:
    std::string m_strTimelinePath;
};

}  // namespace korvane
