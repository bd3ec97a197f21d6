/*
 * Plays animations on numbered tracks and blends them into one skeleton pose. Update moves the
 * clocks, starts queued entries and runs the blends between entries; Apply then poses a skeleton
 * from those clocks without changing them. Starts, events, completions and ends are not told where
 * they happen but queued as notices, which Drain hands to the callbacks once Update has stepped
 * every track. Callbacks may therefore change tracks or listeners freely, and what they cause is
 * told in the same pass. An entry lives in its track's slot, in the queue behind another entry, or
 * as the one being blended out.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/EngineLog.h"
#include "engine/skeleton/Skeleton.h"

namespace korvane {
namespace {

// A pass is counted once a hundred times a step at most: a huge step on a tiny animation would
// otherwise flood the callbacks.
constexpr long kMaxPassesPerStep = 100;

/// The pose that blending mixes: each bone's local values and each slot's colour.
struct Pose {
    struct BonePose {
        float x, y, rotation, scaleX, scaleY;
    };
    // Matched to the skeleton by index, so a pose fits only the skeleton it was taken from or one
    // with the same bones and slots. Attachments and draw order are not held here: they switch
    // rather than blend.
    std::vector<BonePose> bones;
    std::vector<Color> colors;

    static Pose Of(const Skeleton& a_skeleton) {
        Pose pose;
        for (const auto& bone : a_skeleton.GetBones())
            pose.bones.push_back({bone->x, bone->y, bone->rotation, bone->scaleX, bone->scaleY});
        for (const auto& slot : a_skeleton.GetSlots())
            pose.colors.push_back(slot->color);
        return pose;
    }
    void Restore(Skeleton& a_skeleton) const {
        const auto& skeletonBones = a_skeleton.GetBones();
        for (std::size_t i = 0; i < bones.size(); ++i) {
            Bone& bone = *skeletonBones[i];
            bone.x = bones[i].x;
            bone.y = bones[i].y;
            bone.rotation = bones[i].rotation;
            bone.scaleX = bones[i].scaleX;
            bone.scaleY = bones[i].scaleY;
        }
        const auto& slots = a_skeleton.GetSlots();
        for (std::size_t i = 0; i < colors.size(); ++i)
            slots[i]->color = colors[i];
    }
    /// Moves the skeleton from how it stands `a_share` of the way back toward this pose.
    void BlendToward(Skeleton& a_skeleton, float a_share) const {
        const auto mix = [a_share](float a_from, float a_to) { return a_from + (a_to - a_from) * a_share; };
        const auto& skeletonBones = a_skeleton.GetBones();
        for (std::size_t i = 0; i < bones.size(); ++i) {
            Bone& bone = *skeletonBones[i];
            bone.x = mix(bone.x, bones[i].x);
            bone.y = mix(bone.y, bones[i].y);
            // Takes the shorter way round, as Turn does for timelines: from 350 toward 10 is a
            // turn of 20, not -340.
            float turn = std::fmod(bones[i].rotation - bone.rotation, 360.0f);
            turn += turn > 180 ? -360.0f : turn < -180 ? 360.0f : 0.0f;
            bone.rotation += turn * a_share;
            bone.scaleX = mix(bone.scaleX, bones[i].scaleX);
            bone.scaleY = mix(bone.scaleY, bones[i].scaleY);
        }
        const auto& slots = a_skeleton.GetSlots();
        for (std::size_t i = 0; i < colors.size(); ++i)
            slots[i]->color = Color::Lerp(slots[i]->color, colors[i], a_share);
    }
};

}  // namespace

// Maps the running track time, which may pass the duration or fall below zero, to a time inside
// the animation. With a duration of 2, a loop at 5 gives 1 and at -0.5 gives 1.5; a one-shot at 5
// stays at 2.
float TrackEntry::GetAnimationTime() const {
    const float duration = m_animation->GetDuration();
    if (duration <= 0)
        return 0;
    if (m_bLoop) {
        const float wrapped = std::fmod(m_fTrackTime, duration);
        return wrapped < 0 ? wrapped + duration : wrapped;
    }
    // Played backwards, a one-shot runs from its end toward its start.
    return m_fTrackTime >= 0 ? std::min(m_fTrackTime, duration) : std::max(duration + m_fTrackTime, 0.0f);
}

bool TrackEntry::IsComplete() const {
    // The size of the time counts, so playing backwards completes too. A loop stays complete from
    // the end of its first pass while it runs on in the same direction.
    return std::fabs(m_fTrackTime) >= m_animation->GetDuration();
}

// The empty animation has no timelines, so posing it leaves whatever the lower tracks made;
// blending to it fades a track out.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> a_data)
    : m_data(std::move(a_data)),
      m_empty(std::make_shared<Animation>("<empty>", 0.0f, std::vector<std::unique_ptr<Timeline>>{},
                                          std::vector<SkeletonEvent>{})) {}

bool AnimationState::IsTrackIndex(int a_track) {
    return a_track >= 0 && a_track < kMaxTracks;
}

std::shared_ptr<TrackEntry>& AnimationState::Track(int a_track) {
    const std::size_t index = static_cast<std::size_t>(std::max(a_track, 0));
    // Growing may move the slots, so a reference returned earlier must not be used after a call
    // with a higher index.
    if (index >= m_tracks.size())
        m_tracks.resize(index + 1);
    return m_tracks[index];
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int a_track) const {
    return a_track >= 0 && static_cast<std::size_t>(a_track) < m_tracks.size()
               ? m_tracks[static_cast<std::size_t>(a_track)]
               : nullptr;
}

void AnimationState::SetMix(const std::string& a_from, const std::string& a_to, float a_seconds) {
    m_mixes[{a_from, a_to}] = std::max(a_seconds, 0.0f);
}

float AnimationState::GetMix(const std::string& a_from, const std::string& a_to) const {
    const auto found = m_mixes.find({a_from, a_to});
    return found == m_mixes.end() ? defaultMix : found->second;
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int a_track, std::shared_ptr<const Animation> a_animation,
                                                      bool a_loop, const std::shared_ptr<TrackEntry>& a_last) {
    auto entry = std::make_shared<TrackEntry>(std::move(a_animation), std::max(a_track, 0), a_loop);
    // The mix time is looked up by the pair of names and fixed now; a later SetMix does not change
    // entries already made. Without a predecessor the entry keeps its initial mix duration.
    if (a_last)
        entry->m_fMixDuration = GetMix(a_last->GetAnimationName(), entry->GetAnimationName());
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int a_track, std::string_view a_name, bool a_loop) {
    std::shared_ptr<const Animation> animation = m_data->FindAnimation(a_name);
    if (!animation || !IsTrackIndex(a_track)) {
        EngineLog::Error(animation ? "AnimationState: no track " + std::to_string(a_track)
                                   : "AnimationState: the skeleton has no animation \"" + std::string(a_name) + "\"");
        return nullptr;
    }
    std::shared_ptr<TrackEntry> current = GetCurrent(a_track);
    auto entry = MakeEntry(a_track, std::move(animation), a_loop, current);
    // The Start notice is only queued here, so a callback set on the returned entry straight away
    // still hears it.
    SetCurrent(a_track, entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int a_track, std::string_view a_name, bool a_loop,
                                                         float a_delay) {
    std::shared_ptr<const Animation> animation = m_data->FindAnimation(a_name);
    if (!animation || !IsTrackIndex(a_track)) {
        EngineLog::Error(animation ? "AnimationState: no track " + std::to_string(a_track)
                                   : "AnimationState: the skeleton has no animation \"" + std::string(a_name) + "\"");
        return nullptr;
    }
    std::shared_ptr<TrackEntry> last = GetCurrent(a_track);
    // The new entry goes behind the last one queued, and its mix time is chosen for that one, not
    // for the entry now playing.
    while (last && last->m_next)
        last = last->m_next;
    auto entry = MakeEntry(a_track, std::move(animation), a_loop, last);
    if (!last) {
        entry->m_fDelay = std::max(a_delay, 0.0f);
        SetCurrent(a_track, entry);
        return entry;
    }
    // A positive delay is the predecessor's track time at which this entry starts. Zero or less
    // counts back from the end of its first pass: a duration of 2 with a delay of -0.25 starts at
    // 1.75.
    entry->m_fDelay = a_delay > 0 ? a_delay : std::max(last->GetAnimation().GetDuration() + a_delay, 0.0f);
    last->m_next = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int a_track, float a_mixDuration) {
    if (!IsTrackIndex(a_track)) {
        EngineLog::Error("AnimationState: no track " + std::to_string(a_track));
        return nullptr;
    }
    // No predecessor is passed because the caller's mix duration is used in place of the table's.
    auto entry = MakeEntry(a_track, m_empty, false, nullptr);
    entry->m_fMixDuration = std::max(a_mixDuration, 0.0f);
    SetCurrent(a_track, entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int a_track, float a_mixDuration, float a_delay) {
    if (!IsTrackIndex(a_track)) {
        EngineLog::Error("AnimationState: no track " + std::to_string(a_track));
        return nullptr;
    }
    std::shared_ptr<TrackEntry> last = GetCurrent(a_track);
    while (last && last->m_next)
        last = last->m_next;
    auto entry = MakeEntry(a_track, m_empty, false, nullptr);
    entry->m_fMixDuration = std::max(a_mixDuration, 0.0f);
    if (!last) {
        entry->m_fDelay = std::max(a_delay, 0.0f);
        SetCurrent(a_track, entry);
        return entry;
    }
    // The same rule as in AddAnimation: a delay of zero or less counts from the predecessor's
    // duration.
    entry->m_fDelay = a_delay > 0 ? a_delay : std::max(last->GetAnimation().GetDuration() + a_delay, 0.0f);
    last->m_next = entry;
    return entry;
}

void AnimationState::SetCurrent(int a_track, std::shared_ptr<TrackEntry> a_entry) {
    std::shared_ptr<TrackEntry>& slot = Track(a_track);
    if (std::shared_ptr<TrackEntry> old = std::move(slot)) {
        // What was queued after the replaced entry never starts.
        if (old->m_next != a_entry)
            old->m_next = nullptr;
        // An entry that never posed the skeleton has nothing to blend from.
        const bool shown = old->m_fLastAnimationTime >= 0 && old->m_fDelay <= 0;
        if (a_entry->m_fMixDuration > 0 && shown) {
            // Blending from an entry that was itself blending keeps only the newest of those.
            if (old->m_mixingFrom) {
                EndChain(old->m_mixingFrom);
                old->m_mixingFrom = nullptr;
            }
            // When the new entry comes from the queue, the old one still points to it. With
            // m_mixingFrom pointing back, the two shared pointers would keep each other alive, so
            // this link has to go first.
            old->m_next = nullptr;
            a_entry->m_mixingFrom = std::move(old);
        } else {
            old->m_next = nullptr;
            // Without a blend the old entry's End is queued before the new one's Start; with one,
            // End waits until the blend is over.
            EndChain(old);
        }
    }
    slot = a_entry;
    m_notices.push_back({ENotice::Start, a_entry, {}});
}

void AnimationState::EndChain(const std::shared_ptr<TrackEntry>& a_entry) {
    for (std::shared_ptr<TrackEntry> entry = a_entry; entry; entry = entry->m_mixingFrom)
        EndEntry(entry);
}

void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& a_entry) {
    // An entry can be reached both by a replacement and by a chain, and this mark makes sure its
    // End is told once.
    if (a_entry->m_bEnded)
        return;
    a_entry->m_bEnded = true;
    m_notices.push_back({ENotice::End, a_entry, {}});
}

// Drops the entry, its queue and its blend at once with no fade; the End notices wait for the next
// Drain. The empty slot stays, so the other tracks keep their numbers.
void AnimationState::ClearTrack(int a_track) {
    std::shared_ptr<TrackEntry> current = GetCurrent(a_track);
    if (!current)
        return;
    m_tracks[static_cast<std::size_t>(a_track)] = nullptr;
    current->m_next = nullptr;
    EndChain(current);
}

void AnimationState::ClearTracks() {
    for (std::size_t i = 0; i < m_tracks.size(); ++i)
        ClearTrack(static_cast<int>(i));
}

void AnimationState::Advance(TrackEntry& a_entry, float a_seconds) {
    // Notices hold shared ownership, so the entry is still there when its callbacks run even if
    // its track has dropped it by then.
    const std::shared_ptr<TrackEntry> self = a_entry.shared_from_this();
    const Animation& animation = a_entry.GetAnimation();
    const float duration = animation.GetDuration();
    const float before = a_entry.m_fTrackTime;
    // A step that would make the time infinite or not a number would spoil the pose for good.
    if (!std::isfinite(before + a_seconds * a_entry.m_fTimeScale))
        return;
    a_entry.m_fTrackTime += a_seconds * a_entry.m_fTimeScale;
    const float after = a_entry.m_fTrackTime;
    const bool backwards = after < before;
    // Before the first step an entry stands just outside its animation, so that keys at its very
    // start (or, backwards, its end) are passed too.
    float from = a_entry.m_fLastAnimationTime;
    // CollectEvents leaves out the start of its span, so -1 lets a key at 0 through, and duration
    // + 1 one at the very end.
    if (from < 0)
        from = backwards ? duration + 1 : -1;
    const float to = a_entry.GetAnimationTime();
    std::vector<SkeletonEvent> events;
    const auto notify = [&] {
        for (SkeletonEvent& event : events)
            m_notices.push_back({ENotice::Event, self, std::move(event)});
        events.clear();
    };

    if (a_entry.m_bLoop && duration > 0) {
        // In doubles: a track time far beyond any pass count that a long can hold is still finite.
        const double passBefore = std::floor(static_cast<double>(before) / duration);
        const double passAfter = std::floor(static_cast<double>(after) / duration);
        // Each boundary crossed is one pass. With a duration of 1, going from 0.9 to 2.2 gives 2:
        // the rest of the first pass, a whole second pass, then the start of the third up to 0.2.
        // The cap limits only what is told; the track time has already moved in full.
        const long passes =
            static_cast<long>(std::min(std::fabs(passAfter - passBefore), static_cast<double>(kMaxPassesPerStep)));
        if (passes == 0) {
            animation.CollectEvents(from, to, events);
            notify();
        }
        for (long pass = 0; pass < passes; ++pass) {
            animation.CollectEvents(pass == 0 ? from : (backwards ? duration + 1 : -1), backwards ? 0 : duration,
                                    events);
            notify();
            // Queued after the events of its pass and before those of the next, so listeners hear
            // them in playing order.
            m_notices.push_back({ENotice::Complete, self, {}});
            if (pass + 1 == passes) {
                animation.CollectEvents(backwards ? duration + 1 : -1, to, events);
                notify();
            }
        }
    } else {
        animation.CollectEvents(from, to, events);
        notify();
        // With a duration of 0 the time test already holds before the first step, so the last
        // animation time is asked too; otherwise an empty animation would never tell its Complete.
        const bool wasComplete = a_entry.m_fLastAnimationTime >= 0 && std::fabs(before) >= duration;
        if (!wasComplete && std::fabs(after) >= duration)
            m_notices.push_back({ENotice::Complete, self, {}});
    }
    // Set last, since the old value decided the span and the first-step tests above.
    a_entry.m_fLastAnimationTime = to;
}

void AnimationState::Update(float a_seconds) {
    const float seconds = a_seconds * timeScale;
    if (!std::isfinite(seconds))
        return;
    // No callback runs inside this loop, because notices are only queued until Drain; the tracks
    // therefore cannot change under it from outside.
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        std::shared_ptr<TrackEntry> entry = m_tracks[i];
        if (!entry)
            continue;
        float step = seconds;
        if (entry->m_fDelay > 0) {
            // Started on an empty track with a delay: it waits before it plays.
            entry->m_fDelay -= std::fabs(step);
            if (entry->m_fDelay > 0)
                continue;
            // What is left after the wait is played at once: a delay of 0.05 and a step of 0.08
            // play 0.03, in the direction of the step.
            step = std::copysign(-entry->m_fDelay, seconds);
            entry->m_fDelay = 0;
        }
        Advance(*entry, step);
        if (std::shared_ptr<TrackEntry> next = entry->m_next;
            next && m_tracks[i] == entry && std::fabs(entry->m_fTrackTime) >= next->m_fDelay) {
            const float leftover = std::fabs(entry->m_fTrackTime) - next->m_fDelay;
            // The delay was a time on the predecessor's clock. Left in place, it would make the
            // entry wait again as if on an empty track, and Apply would skip it.
            next->m_fDelay = 0;
            SetCurrent(static_cast<int>(i), next);
            // The new entry takes over the time by which the old one overran: at 2.1 with a delay
            // of 2 it begins with 0.1. This comes after SetCurrent so that Start is told before
            // the first events. One queued entry at most starts per track in an update.
            Advance(*next, std::copysign(leftover, seconds));
        }
        // Read again because a queued entry may just have taken the slot.
        std::shared_ptr<TrackEntry> current = m_tracks[i];
        if (std::shared_ptr<TrackEntry> from = current ? current->m_mixingFrom : nullptr) {
            // The entry blending out keeps its time running but tells of nothing more.
            from->m_fTrackTime += seconds * from->m_fTimeScale;
            from->m_fLastAnimationTime = from->GetAnimationTime();
            // Blending runs on the state's time, not the entry's time scale, and forward even when
            // playing backwards.
            current->m_fMixTime += std::fabs(seconds);
            if (current->m_fMixTime >= current->m_fMixDuration) {
                current->m_mixingFrom = nullptr;
                EndChain(from);
            }
        }
    }
    Drain();
}

void AnimationState::Drain() {
    // An Update called from a callback ends here; its notices are told by the loop already
    // running.
    if (m_bDraining)
        return;
    // The callbacks may drop the last outside hold on this state.
    const std::shared_ptr<AnimationState> keep = weak_from_this().lock();
    m_bDraining = true;
    // Clears what was told even when a callback throws; the rest stays queued for the next Drain.
    // It is declared after keep and so destroyed before it, while the state is still held.
    struct Reset {
        AnimationState& state;
        std::size_t& done;
        ~Reset() {
            state.m_notices.erase(state.m_notices.begin(), state.m_notices.begin() + static_cast<std::ptrdiff_t>(done));
            state.m_bDraining = false;
        }
    };
    std::size_t done = 0;
    Reset reset{*this, done};
    // By index: a callback may queue more, which are told in this same pass.
    while (done < m_notices.size()) {
        // Copied, since a callback that queues a notice may make the vector move its elements.
        // Counting it as done first means a notice whose callback throws is not told again.
        const Notice notice = m_notices[done++];
        TrackEntry& entry = *notice.entry;
        switch (notice.kind) {
            case ENotice::Start: {
                // The entry's own callback goes before the state's listeners. Both are called from
                // copies, so a callback may replace itself or edit the list; a listener removed
                // meanwhile still hears this notice.
                if (const TrackEntry::Listener call = entry.onStart)
                    call(entry);
                for (const auto& listener : std::vector(m_startListeners))
                    listener(entry);
                break;
            }
            case ENotice::Event: {
                if (const TrackEntry::EventListener call = entry.onEvent)
                    call(entry, notice.event);
                for (const auto& listener : std::vector(m_eventListeners))
                    listener(entry, notice.event);
                break;
            }
            case ENotice::Complete: {
                if (const TrackEntry::Listener call = entry.onComplete)
                    call(entry);
                for (const auto& listener : std::vector(m_completeListeners))
                    listener(entry);
                break;
            }
            case ENotice::End: {
                if (const TrackEntry::Listener call = entry.onEnd)
                    call(entry);
                for (const auto& listener : std::vector(m_endListeners))
                    listener(entry);
                break;
            }
        }
    }
}

void AnimationState::RemoveListener(const TrackEntry::Listener& a_listener) {
    // The three lists share one callback type, so a listener is dropped from whichever of them
    // hold it. Callbacks set on an entry itself stay.
    for (auto* list : {&m_startListeners, &m_completeListeners, &m_endListeners})
        std::erase(*list, a_listener);
}

void AnimationState::RemoveEventListener(const TrackEntry::EventListener& a_listener) {
    std::erase(m_eventListeners, a_listener);
}

void AnimationState::ClearListeners() {
    m_startListeners.clear();
    m_completeListeners.clear();
    m_endListeners.clear();
    m_eventListeners.clear();
}

void AnimationState::ApplyEntry(const TrackEntry& a_entry, Skeleton& a_skeleton, float a_alpha) const {
    // What the lower tracks have made so far: the base for both sides of the blend and for the
    // track's alpha.
    const Pose below = Pose::Of(a_skeleton);
    if (const std::shared_ptr<TrackEntry>& from = a_entry.m_mixingFrom) {
        ApplyEntry(*from, a_skeleton, 1);
        const Pose fromPose = Pose::Of(a_skeleton);
        // Without this, a bone that only the outgoing entry moves would keep that entry's value in
        // both poses and jump when the blend ends instead of fading.
        below.Restore(a_skeleton);
        a_entry.GetAnimation().Apply(a_skeleton, a_entry.GetAnimationTime(), 1);
        const float share =
            a_entry.m_fMixDuration > 0 ? std::min(a_entry.m_fMixTime / a_entry.m_fMixDuration, 1.0f) : 1.0f;
        // At 0.05 of a 0.2 blend the share is 0.25, so the new pose goes 0.75 of the way back
        // toward the outgoing one.
        fromPose.BlendToward(a_skeleton, 1 - share);
    } else {
        a_entry.GetAnimation().Apply(a_skeleton, a_entry.GetAnimationTime(), 1);
    }
    // Alpha is applied after the blend, to its result: at 0.3 the track goes 0.7 of the way back
    // to what lies below.
    if (a_alpha < 1)
        below.BlendToward(a_skeleton, 1 - std::max(a_alpha, 0.0f));
}

void AnimationState::Apply(Skeleton& a_skeleton) const {
    // Track, bone and slot indexes mean something only for the data these animations came from, so
    // a skeleton of other data is left as it is.
    if (&a_skeleton.GetData() != m_data.get())
        return;
    // Timelines write nothing before their first key, and bones without a timeline are never
    // written. Starting from the setup values keeps the last frame's pose from showing through
    // there.
    a_skeleton.SetBonesToSetupPose();
    for (const auto& slot : a_skeleton.GetSlots())
        slot->color = slot->GetData().color;
    // Tracks go in rising order, each over the result of those before it, so at full alpha a
    // higher track wins where both set a value.
    for (const auto& entry : m_tracks)
        if (entry && entry->m_fDelay <= 0)
            ApplyEntry(*entry, a_skeleton, entry->m_fAlpha);
}

}  // namespace korvane
