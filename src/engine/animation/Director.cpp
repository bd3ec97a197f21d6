/*
 * Runs a timeline against a clock of its own. Advance moves `m_time`, and EvaluateAt poses the
 * bound objects there, sending the events between `m_eventsDone` and that time while the director
 * plays. `m_graphValid` tells a stopped director from a paused one, and `m_done` marks a run that
 * reached its end without wrapping. Timeline events and the director's callbacks can call back
 * into it or destroy it, so Play and Advance test a handle before they go on.
 */
#include "engine/animation/Director.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/animation/AnimationSystem.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/FieldOwner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"

namespace korvane {

namespace {

// Just before `a_time`, so that events at the very start are sent too.
double Before(double a_time) {
    // For 0 this is a tiny negative number. EvaluateAt sends events only when the span's start
    // lies below its end, so starting at 0 itself would send nothing.
    return std::nextafter(a_time, -std::numeric_limits<double>::infinity());
}

}  // namespace

void TrackBinding::Describe(Type<TrackBinding>& a_type) {
    a_type.Field("track", &TrackBinding::track).Field("object", &TrackBinding::object);
}

void PlayableDirector::Describe(Type<PlayableDirector>& a_type) {
    TypeRegistry& types = TypeRegistry::Get();
    types.RegisterEnum<EDirectorWrapMode>("DirectorWrapMode", {{"Hold", 0}, {"Loop", 1}, {"None", 2}});
    types.RegisterEnum<EDirectorUpdateMode>("DirectorUpdateMode",
                                            {{"GameTime", 0}, {"UnscaledGameTime", 1}, {"Manual", 2}});
    a_type.Property("playableAsset", &PlayableDirector::GetPlayableAssetPath, &PlayableDirector::SetPlayableAssetPath)
        .Property("playOnAwake", &PlayableDirector::GetPlayOnAwake, &PlayableDirector::SetPlayOnAwake)
        .Property("wrapMode", &PlayableDirector::GetWrapMode, &PlayableDirector::SetWrapMode)
        .Property("timeUpdateMode", &PlayableDirector::GetUpdateMode, &PlayableDirector::SetUpdateMode)
        .Property("initialTime", &PlayableDirector::GetInitialTime, &PlayableDirector::SetInitialTime)
        .Field("bindings", &PlayableDirector::m_bindings)
        .Method("Play", &PlayableDirector::Play)
        .Method("Stop", &PlayableDirector::Stop)
        .Method("Pause", &PlayableDirector::Pause)
        .Method("Resume", &PlayableDirector::Resume);
}

void PlayableDirector::SetPlayableAssetPath(std::string a_path) {
    m_assetPath = std::move(a_path);
    std::shared_ptr<const TimelineAsset> timeline;
    if (!m_assetPath.empty()) {
        if (AssetLoader* loader = AssetLoader::TryCurrent()) {
            std::shared_ptr<AssetRequest> request = loader->Load(m_assetPath, TimelineAsset::kAssetKind);
            // The pointer shares ownership of the request while pointing at the asset inside, so
            // the request lives as long as the timeline is held.
            if (const TimelineAsset* loaded = request->GetAsset<TimelineAsset>())
                timeline = std::shared_ptr<const TimelineAsset>(request, loaded);
            else
                EngineLog::Error(
                    FieldOwner(*this, "playableAsset") + ": " +
                    (request->GetError().empty() ? m_assetPath + ": not a timeline" : request->GetError()));
        } else {
            EngineLog::Error(m_assetPath + ": no asset loader to load the timeline with");
        }
    }
    // SetPlayableAsset replaces `m_assetPath` with the timeline's own path, or empties it for
    // null. Putting the path back lets the getter still name a file that failed to load.
    const std::string path = m_assetPath;
    SetPlayableAsset(std::move(timeline));
    m_assetPath = path;
}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> a_timeline) {
    // Stopped first, so that a `stopped` handler still sees the old timeline.
    if (m_graphValid)
        Stop();
    m_timeline = std::move(a_timeline);
    m_assetPath = m_timeline ? m_timeline->GetPath() : std::string();
}

void PlayableDirector::Awake() {
    if (m_playOnAwake && m_timeline)
        Play();
}

void PlayableDirector::OnEnable() {
    AnimationSystem::Get().Add(*this);
}

void PlayableDirector::OnDisable() {
    if (World* world = World::TryCurrent())
        if (AnimationSystem* system = world->TryGetService<AnimationSystem>())
            system->Remove(*this);
}

void PlayableDirector::OnDestroy() {
    played = nullptr;
    paused = nullptr;
    stopped = nullptr;
}

void PlayableDirector::Play() {
    if (!m_timeline)
        return;
    // A director that was stopped or ran to its end starts over at the initial time; one that is
    // only paused goes on. Paused at 3.5 with an initial time of 2, it continues from 3.5; after
    // Stop it starts at 2.
    if (!m_graphValid || m_done) {
        m_graphValid = true;
        m_done = false;
        m_time = m_initialTime;
        m_eventsDone = Before(m_time);
    }
    if (m_state == EPlayState::Playing)
        return;
    // Set before evaluating, because EvaluateAt sends events only while playing.
    m_state = EPlayState::Playing;
    const Handle<Component> self(this);
    EvaluateAt(m_time, m_eventsDone);
    if (self)
        Notify(played);
}

void PlayableDirector::Stop() {
    const bool wasLive = m_graphValid;
    // Cleared before the callback, so a handler that calls Stop again finds nothing live and
    // `stopped` is not sent twice.
    m_graphValid = false;
    m_state = EPlayState::Paused;
    if (wasLive)
        Notify(stopped);
}

void PlayableDirector::Pause() {
    if (m_state != EPlayState::Playing)
        return;
    m_state = EPlayState::Paused;
    Notify(paused);
}

void PlayableDirector::Resume() {
    if (m_state == EPlayState::Playing || !m_graphValid)
        return;
    m_state = EPlayState::Playing;
    Notify(played);
}

void PlayableDirector::Evaluate() {
    EvaluateAt(m_time, m_eventsDone);
}

void PlayableDirector::RebuildGraph() {
    // The flag is all there is to build: EvaluateAt looks the bindings up afresh each time.
    if (m_timeline)
        m_graphValid = true;
}

void PlayableDirector::SetTime(double a_time) {
    m_time = std::isfinite(a_time) ? a_time : 0;
    // Setting time by hand moves past events without sending them, unless it moves forward later.
    if (m_time < m_eventsDone)
        m_eventsDone = Before(m_time);
}

std::vector<std::string> PlayableDirector::GetOutputs() const {
    std::vector<std::string> names;
    if (m_timeline)
        for (const TimelineTrack& track : m_timeline->GetTracks())
            names.push_back(track.name);
    return names;
}

void PlayableDirector::SetGenericBinding(std::string_view a_track, GameObject* a_object) {
    for (TrackBinding& binding : m_bindings)
        if (binding.track == a_track) {
            binding.object = Handle<GameObject>(a_object);
            return;
        }
    m_bindings.push_back({std::string(a_track), Handle<GameObject>(a_object)});
}

GameObject* PlayableDirector::GetGenericBinding(std::string_view a_track) const {
    for (const TrackBinding& binding : m_bindings)
        if (binding.track == a_track)
            return binding.object.Get();
    return nullptr;
}

std::vector<Handle<GameObject>> PlayableDirector::Bound() const {
    // One entry for each track, in track order and empty where nothing is bound, so that positions
    // match the timeline's tracks.
    std::vector<Handle<GameObject>> bound;
    if (m_timeline)
        for (const TimelineTrack& track : m_timeline->GetTracks())
            bound.emplace_back(GetGenericBinding(track.name));
    return bound;
}

void PlayableDirector::EvaluateAt(double a_time, double a_eventsFrom) {
    if (!m_timeline)
        return;
    // The timeline stays alive through its own events, even if one of them replaces it.
    const std::shared_ptr<const TimelineAsset> timeline = m_timeline;
    const bool sendEvents = m_state == EPlayState::Playing && a_eventsFrom < a_time;
    // Moved before any event runs, so an event that evaluates the director again does not send the
    // same span twice.
    if (sendEvents)
        m_eventsDone = a_time;
    timeline->Evaluate(Bound(), a_time, sendEvents ? a_eventsFrom : a_time);
}

void PlayableDirector::Advance(double a_scaledDelta, double a_unscaledDelta) {
    if (m_state != EPlayState::Playing || !m_graphValid || !m_timeline || m_updateMode == EDirectorUpdateMode::Manual)
        return;
    const double duration = m_timeline->GetDuration();
    m_time += m_updateMode == EDirectorUpdateMode::UnscaledGameTime ? a_unscaledDelta : a_scaledDelta;
    if (m_time < duration) {
        EvaluateAt(m_time, m_eventsDone);
        return;
    }
    const Handle<Component> self(this);
    switch (m_wrapMode) {
        case EDirectorWrapMode::Hold:
            // Later steps end here too. With a length of 2, a time of 2.1 becomes 2, and once the
            // events up to 2 are sent the steps after it only pose.
            m_time = duration;
            EvaluateAt(m_time, m_eventsDone);
            break;
        case EDirectorWrapMode::Loop: {
            // Worked out before the end is evaluated, since events there may change the time. At
            // 2.3 with a length of 2, the events up to 2 go first, then those from 0 to 0.3. A
            // length of 0 is kept away from fmod, which would give NaN.
            const double wrapped = duration > 0 ? std::fmod(m_time, duration) : 0;
            EvaluateAt(duration, m_eventsDone);
            if (!self || m_state != EPlayState::Playing || !m_graphValid)
                return;
            m_time = wrapped;
            m_eventsDone = Before(0);
            EvaluateAt(m_time, m_eventsDone);
            break;
        }
        case EDirectorWrapMode::None:
            m_time = duration;
            EvaluateAt(m_time, m_eventsDone);
            if (!self || !m_graphValid)
                return;
            // Set before Stop, so that a `stopped` handler already reads IsGraphDone as true.
            m_done = true;
            Stop();
            break;
    }
}

void PlayableDirector::Notify(const Callback<void(PlayableDirector&)>& a_event) {
    if (!a_event)
        return;
    // The copy keeps the running function alive when the handler replaces the member or destroys
    // the director.
    const Callback<void(PlayableDirector&)> event = a_event;
    try {
        event(*this);
    } catch (const std::exception& error) {
        EngineLog::Escaped("a director's event", error);
    }
}

}  // namespace korvane
