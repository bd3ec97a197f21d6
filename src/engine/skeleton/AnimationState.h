#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/skeleton/TrackEntry.h"

namespace korvane {

class Skeleton;
class SkeletonData;

/// Plays animations on numbered tracks and poses a skeleton with them, higher tracks over lower ones.
/// A track plays one entry at a time, with more queued after it; a new entry blends in from the one
/// it replaces over its mix duration. What happens (start, events, completion, end) is told to the
/// entry's callbacks and then to the state's listeners, all inside `Update`, in the order it happened.
/// A callback may set, queue or clear animations, or destroy the state's owner: the state lives until
/// its callbacks return.
class AnimationState : public std::enable_shared_from_this<AnimationState> {
public:
    /// Track indices run from 0 to one below this; the calls that start animations refuse others.
    static constexpr int kMaxTracks = 10000;

    explicit AnimationState(std::shared_ptr<const SkeletonData> a_data);

    /// Plays the animation on the track now, replacing (and blending from) what plays there, and drops
    /// what was queued. Null, changing nothing, for an animation the skeleton does not have.
    std::shared_ptr<TrackEntry> SetAnimation(int a_track, std::string_view a_name, bool a_loop);
    /// Queues the animation after the track's last entry: `a_delay` seconds after that one starts, or
    /// when it first completes plus `a_delay` (usually the negative mix time) for a delay of 0 or less.
    /// On an empty track it starts after `a_delay`.
    std::shared_ptr<TrackEntry> AddAnimation(int a_track, std::string_view a_name, bool a_loop, float a_delay);
    /// Blends the track back to the setup pose over `a_mixDuration` seconds.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int a_track, float a_mixDuration);
    std::shared_ptr<TrackEntry> AddEmptyAnimation(int a_track, float a_mixDuration, float a_delay);
    /// Ends the track's entries at once; the pose goes back to setup on the next apply.
    void ClearTrack(int a_track);
    void ClearTracks();
    /// The entry playing on the track, or null.
    std::shared_ptr<TrackEntry> GetCurrent(int a_track) const;
    /// One place per track index ever used; empty tracks hold null.
    const std::vector<std::shared_ptr<TrackEntry>>& GetTracks() const { return m_tracks; }

    /// Blend time between two animations by name; others use `defaultMix`.
    void SetMix(const std::string& a_from, const std::string& a_to, float a_seconds);
    float GetMix(const std::string& a_from, const std::string& a_to) const;
    float defaultMix = 0;
    /// Multiplies every track's time; negative plays backwards.
    float timeScale = 1;

    /// Moves every track on by `a_seconds` and runs the callbacks of what happened.
    void Update(float a_seconds);
    /// Poses the skeleton: bones and slot colours from their setup, then every track in order.
    void Apply(Skeleton& a_skeleton) const;

    void AddStartListener(TrackEntry::Listener a_listener) { m_startListeners.push_back(std::move(a_listener)); }
    void AddCompleteListener(TrackEntry::Listener a_listener) { m_completeListeners.push_back(std::move(a_listener)); }
    void AddEndListener(TrackEntry::Listener a_listener) { m_endListeners.push_back(std::move(a_listener)); }
    void AddEventListener(TrackEntry::EventListener a_listener) { m_eventListeners.push_back(std::move(a_listener)); }
    /// Each removes that very callback from every list it is in; removing one that is not there does nothing.
    void RemoveListener(const TrackEntry::Listener& a_listener);
    void RemoveEventListener(const TrackEntry::EventListener& a_listener);
    void ClearListeners();

private:
    enum class ENotice { Start, Event, Complete, End };
    struct Notice {
        ENotice kind;
        std::shared_ptr<TrackEntry> entry;
        SkeletonEvent event;
    };

    std::shared_ptr<TrackEntry> MakeEntry(int a_track, std::shared_ptr<const Animation> a_animation, bool a_loop,
                                          const std::shared_ptr<TrackEntry>& a_last);
    void SetCurrent(int a_track, std::shared_ptr<TrackEntry> a_entry);
    void EndChain(const std::shared_ptr<TrackEntry>& a_entry);
    void EndEntry(const std::shared_ptr<TrackEntry>& a_entry);
    void Advance(TrackEntry& a_entry, float a_seconds);
    void ApplyEntry(const TrackEntry& a_entry, Skeleton& a_skeleton, float a_alpha) const;
    static bool IsTrackIndex(int a_track);
    std::shared_ptr<TrackEntry>& Track(int a_track);
    void Drain();

    std::shared_ptr<const SkeletonData> m_data;
    std::shared_ptr<const Animation> m_empty;
    std::vector<std::shared_ptr<TrackEntry>> m_tracks;
    std::map<std::pair<std::string, std::string>, float> m_mixes;
    std::vector<Notice> m_notices;
    bool m_bDraining = false;
    std::vector<TrackEntry::Listener> m_startListeners;
    std::vector<TrackEntry::Listener> m_completeListeners;
    std::vector<TrackEntry::Listener> m_endListeners;
    std::vector<TrackEntry::EventListener> m_eventListeners;
};

}  // namespace korvane
