#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Asset.h"

namespace korvane {

enum class ETrackKind { Animation, Activation, Event };

/// One stretch of a track: it starts and lasts this long. An animation stretch plays its clip from
/// `clipIn` seconds into it at `speed`.
struct TimelineClip {
    float start = 0;
    float duration = 0;
    std::shared_ptr<const AnimationClip> clip;
    float clipIn = 0;
    float speed = 1;
};

/// A row of a timeline, bound by its name to one scene object when played: an animation track poses
/// that object with its clips (holding the last pose once a clip is over) and sends it their events as
/// they pass, an activation track keeps it active during its stretches only, and an event track sends it
/// its messages as they pass.
struct TimelineTrack {
    std::string name;
    ETrackKind kind = ETrackKind::Animation;
    std::vector<TimelineClip> clips;
    std::vector<AnimationEvent> events;
};

/// Tracks over time, as a ".timeline" file:
///
///     {"duration": 1.5, "tracks": [
///       {"name": "Fade", "kind": "animation",
///        "clips": [{"start": 0, "duration": 1, "clip": "Anim/fade"}]},
///       {"name": "Badge", "kind": "activation", "clips": [{"start": 0.5, "duration": 1}]},
///       {"name": "Cues", "kind": "event", "events": [{"time": 0.75, "method": "OnCue", "argument": "hit"}]}]}
///
/// Without a duration the timeline lasts to the end of its last stretch or event.
class TimelineAsset final : public Asset {
public:
    static constexpr const char* kAssetKind = "TimelineAsset";

    /// Throws `AssetError` naming `a_path` and the place of the fault.
    static std::unique_ptr<TimelineAsset> Parse(const std::string& a_path, std::string_view a_bytes,
                                                AssetLoader& a_loader);
    static void RegisterKind(AssetLoader& a_loader);

    float GetDuration() const { return m_duration; }
    const std::vector<TimelineTrack>& GetTracks() const { return m_tracks; }
    const TimelineTrack* FindTrack(std::string_view a_name) const;

    /// Poses the bound objects at `a_time`, and with `a_eventsFrom` below `a_time`, sends the events in
    /// (`a_eventsFrom`, `a_time`]. `a_bindings` holds one object per track, null for an unbound one.
    void Evaluate(const std::vector<Handle<GameObject>>& a_bindings, double a_time, double a_eventsFrom) const;

private:
    float m_duration = 0;
    std::vector<TimelineTrack> m_tracks;
};

}  // namespace korvane
