#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/Component.h"

namespace korvane {

class AssetRequest;

/// What a director does at the end of its timeline: keep the last frame and stay playing, start
/// over, or stop itself.
enum class EDirectorWrapMode { Hold, Loop, None };
/// Whether the director advances by itself on the scaled or the unscaled clock, or only when its
/// time is set.
enum class EDirectorUpdateMode { GameTime, UnscaledGameTime, Manual };
enum class EPlayState { Paused, Playing };

/// Which scene object a track of the timeline animates.
struct TrackBinding {
    static constexpr const char* kTypeName = "TrackBinding";
    static void Describe(Type<TrackBinding>& a_type);

    std::string track;
    Handle<GameObject> object;
};

/// Plays a timeline on the objects bound to its tracks. Playing builds the graph; stopping takes it
/// down. A playing director advances in the animation phase unless its update mode is manual; a
/// manual one moves only when its time is set and it is evaluated.
class PlayableDirector final : public Component {
public:
    static constexpr const char* kTypeName = "PlayableDirector";
    static void Describe(Type<PlayableDirector>& a_type);

    /// The timeline's path; setting it loads it through the asset loader (a failure is logged,
    /// naming the file, and leaves none).
    const std::string& GetPlayableAssetPath() const { return m_assetPath; }
    void SetPlayableAssetPath(std::string a_path);
    /// A timeline someone else loaded, or null for none. A playing director stops first.
    void SetPlayableAsset(std::shared_ptr<const TimelineAsset> a_timeline);
    const TimelineAsset* GetPlayableAsset() const { return m_timeline.get(); }

    void Play();
    /// Takes the graph down; the time stays where it is.
    void Stop();
    void Pause();
    void Resume();
    /// Poses the bound objects at the current time. While playing, events between the last
    /// evaluated time and this one are sent, when time went forward.
    void Evaluate();
    /// Builds the graph again from the timeline and the bindings, keeping time and state.
    void RebuildGraph();

    EPlayState GetState() const { return m_state; }
    bool IsGraphValid() const { return m_graphValid; }
    /// True once a director without wrap has reached its end.
    bool IsGraphDone() const { return m_done; }
    double GetDuration() const { return m_timeline ? m_timeline->GetDuration() : 0; }
    double GetTime() const { return m_time; }
    void SetTime(double a_time);
    double GetInitialTime() const { return m_initialTime; }
    void SetInitialTime(double a_time) { m_initialTime = a_time < 0 ? 0 : a_time; }
    EDirectorWrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(EDirectorWrapMode a_mode) { m_wrapMode = a_mode; }
    EDirectorUpdateMode GetUpdateMode() const { return m_updateMode; }
    void SetUpdateMode(EDirectorUpdateMode a_mode) { m_updateMode = a_mode; }
    bool GetPlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool a_play) { m_playOnAwake = a_play; }

    /// The track names, in order.
    std::vector<std::string> GetOutputs() const;
    /// Binds a track by name; null unbinds it.
    void SetGenericBinding(std::string_view a_track, GameObject* a_object);
    GameObject* GetGenericBinding(std::string_view a_track) const;
    void ClearGenericBindings() { m_bindings.clear(); }

    /// Called as the director starts playing, pauses and stops (also when it stops itself at the end).
    Callback<void(PlayableDirector&)> played;
    Callback<void(PlayableDirector&)> paused;
    Callback<void(PlayableDirector&)> stopped;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The animation phase's step.
    void Advance(double a_scaledDelta, double a_unscaledDelta);

protected:
    bool TakesSteps() const override { return false; }

private:
    void EvaluateAt(double a_time, double a_eventsFrom);
    void Notify(const Callback<void(PlayableDirector&)>& a_event);
    std::vector<Handle<GameObject>> Bound() const;

    std::string m_assetPath;
    std::shared_ptr<const TimelineAsset> m_timeline;
    std::vector<TrackBinding> m_bindings;
    EDirectorWrapMode m_wrapMode = EDirectorWrapMode::Hold;
    EDirectorUpdateMode m_updateMode = EDirectorUpdateMode::GameTime;
    EPlayState m_state = EPlayState::Paused;
    double m_initialTime = 0;
    double m_time = 0;
    // Events up to this time have been sent.
    double m_eventsDone = 0;
    bool m_playOnAwake = true;
    bool m_graphValid = false;
    bool m_done = false;
};

}  // namespace korvane
