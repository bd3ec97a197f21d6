/*
 * Reads timeline files into tracks and plays them onto bound objects. Parsing checks each track,
 * sorts its stretches by start and works out a total length; Evaluate relies on that sorting and
 * changes nothing in the asset. The caller keeps the clock and passes the current time with the
 * time up to which events were already sent. Events can run code that destroys objects, so bound
 * objects are looked up again through their handles around each send.
 */
#include "engine/animation/Timeline.h"
#include "engine/assets/JsonObject.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetLoader.h"
#include "engine/scene/GameObject.h"

namespace korvane {

namespace {

using nlohmann::json;

// Also reads `speed`, which is why a stretch cannot play backwards. A missing key gives the
// default; a negative, infinite or non-numeric value throws.
float Seconds(const json& a_object, const char* a_key, const std::string& a_where, float a_default) {
    const auto found = a_object.find(a_key);
    if (found == a_object.end())
        return a_default;
    if (!found->is_number() || !std::isfinite(found->get<float>()) || found->get<float>() < 0)
        throw AssetError(a_where + "." + a_key + ": expected a number of seconds, not below 0");
    return found->get<float>();
}

TimelineTrack ParseTrack(const json& a_json, const std::string& a_where, AssetLoader& a_loader) {
    if (!a_json.is_object() || !a_json.contains("name") || !a_json["name"].is_string())
        throw AssetError(a_where + ": a track is an object with a name");
    TimelineTrack track;
    track.name = a_json["name"].get<std::string>();
    const std::string kind = a_json.value("kind", std::string("animation"));
    if (kind == "animation")
        track.kind = ETrackKind::Animation;
    else if (kind == "activation")
        track.kind = ETrackKind::Activation;
    else if (kind == "event")
        track.kind = ETrackKind::Event;
    else
        throw AssetError(a_where + ".kind: " + kind + " is not animation, activation or event");

    if (const auto clips = a_json.find("clips"); clips != a_json.end()) {
        if (!clips->is_array())
            throw AssetError(a_where + ".clips: expected a list");
        for (std::size_t i = 0; i < clips->size(); ++i) {
            const std::string where = a_where + ".clips[" + std::to_string(i) + "]";
            const json& item = (*clips)[i];
            if (!item.is_object())
                throw AssetError(where + ": expected an object");
            TimelineClip clip;
            clip.start = Seconds(item, "start", where, 0);
            clip.clipIn = Seconds(item, "clipIn", where, 0);
            clip.speed = Seconds(item, "speed", where, 1);
            if (track.kind == ETrackKind::Animation) {
                if (!item.contains("clip"))
                    throw AssetError(where + ".clip: missing");
                clip.clip = LoadClipReference(where + ".clip", item["clip"], a_loader);
            }
            // Without a duration the stretch lasts until its clip runs out: a 2 second clip
            // entered at 0.5 and played at speed 1.5 gives 1 second. This is why `clipIn` and
            // `speed` are read first. A `clipIn` past the clip's end would give a negative length,
            // which becomes 0. Stretches on other tracks default to 0, and an activation stretch
            // of length 0 is not active at any moment.
            const float natural = clip.clip && clip.speed > 0 ? (clip.clip->GetLength() - clip.clipIn) / clip.speed : 0;
            clip.duration = Seconds(item, "duration", where, std::max(natural, 0.f));
            track.clips.push_back(std::move(clip));
        }
        // Evaluate takes the last stretch in the list that has begun, so the order matters. A
        // stable sort keeps file order for equal starts, and the one listed later wins.
        std::stable_sort(track.clips.begin(), track.clips.end(),
                         [](const TimelineClip& a, const TimelineClip& b) { return a.start < b.start; });
    }
    if (const auto events = a_json.find("events"); events != a_json.end()) {
        // The events are wrapped as a small clip of their own so that the clip parser checks and
        // reads them; only its event list is kept.
        json wrapper = {{"events", *events}};
        track.events = AnimationClip::FromJson(a_where, wrapper)->GetEvents();
    }
    return track;
}

}  // namespace

std::unique_ptr<TimelineAsset> TimelineAsset::Parse(const std::string& a_path, std::string_view a_bytes,
                                                    AssetLoader& a_loader) {
    std::string why;
    const json parsed = ParseJsonObject(a_bytes, why);
    if (parsed.is_null())
        throw AssetError(a_path + ": " + why);
    auto timeline = std::make_unique<TimelineAsset>();
    timeline->SetPath(a_path);
    timeline->SetName(a_path);
    float end = 0;
    if (const auto tracks = parsed.find("tracks"); tracks != parsed.end()) {
        if (!tracks->is_array())
            throw AssetError(a_path + ": tracks: expected a list");
        for (std::size_t i = 0; i < tracks->size(); ++i) {
            TimelineTrack track = ParseTrack((*tracks)[i], a_path + ": tracks[" + std::to_string(i) + "]", a_loader);
            for (const TimelineClip& clip : track.clips)
                end = std::max(end, clip.start + clip.duration);
            for (const AnimationEvent& event : track.events)
                end = std::max(end, event.time);
            timeline->m_tracks.push_back(std::move(track));
        }
    }
    // A duration in the file wins even when it is shorter than the content. Evaluate does not cut
    // off at it, so stopping there is up to the caller.
    timeline->m_duration = Seconds(parsed, "duration", a_path + ":", end);
    return timeline;
}

void TimelineAsset::RegisterKind(AssetLoader& a_loader) {
    a_loader.RegisterKind(kAssetKind, {".timeline"},
                          [](const std::string& a_path, std::string a_bytes, AssetLoader& a_loader) {
                              return std::unique_ptr<Asset>(Parse(a_path, a_bytes, a_loader));
                          });
}

namespace {

// The events of the track's clips whose times the stretch (`a_from`, `a_to`] of the timeline passes, in
// clip order: a clip's own time runs from `clipIn` at its start, at its speed, to the end of its stretch.
void SendClipEvents(const TimelineTrack& a_track, const Handle<GameObject>& a_bound, double a_from, double a_to) {
    for (const TimelineClip& stretch : a_track.clips) {
        const double end = static_cast<double>(stretch.start) + stretch.duration;
        // A stretch at speed 0 stays at one moment of its clip and so passes no events. One that
        // ended at or before `a_from` is skipped because the step that reached its end covered
        // that end.
        if (!stretch.clip || stretch.clip->GetEvents().empty() || stretch.speed <= 0 || a_to < stretch.start ||
            a_from >= end)
            continue;
        GameObject* target = a_bound.Get();
        // The stretches share one object, so once it is gone the rest have nobody to send to.
        if (!target || target->IsDestroying())
            return;
        // From timeline time to clip time: with start 1, `clipIn` 0.5 and speed 2, a step from 1.2
        // to 1.4 covers 0.9 to 1.3 of the clip.
        const auto local = [&](double a_time) {
            return static_cast<float>(stretch.clipIn + (a_time - stretch.start) * stretch.speed);
        };
        // From before the clip's first moment when the stretch begins within this step, so that an
        // event at that moment is sent too.
        const float from = a_from < stretch.start ? std::nextafter(stretch.clipIn, -1.f) : local(a_from);
        stretch.clip->FirePassedEvents(*target, from, local(std::min(a_to, end)));
    }
}

}  // namespace

// With duplicate names the first track is found. The pointer is into the asset and lives no longer
// than it.
const TimelineTrack* TimelineAsset::FindTrack(std::string_view a_name) const {
    for (const TimelineTrack& track : m_tracks)
        if (track.name == a_name)
            return &track;
    return nullptr;
}

void TimelineAsset::Evaluate(const std::vector<Handle<GameObject>>& a_bindings, double a_time,
                             double a_eventsFrom) const {
    const float time = static_cast<float>(a_time);
    // Bindings match tracks by index. With fewer bindings than tracks, the remaining tracks are
    // left out.
    for (std::size_t i = 0; i < m_tracks.size() && i < a_bindings.size(); ++i) {
        // A handle each time: an earlier track's event may have destroyed this object.
        const Handle<GameObject>& bound = a_bindings[i];
        GameObject* object = bound.Get();
        if (!object || object->IsDestroying())
            continue;
        const TimelineTrack& track = m_tracks[i];
        switch (track.kind) {
            case ETrackKind::Animation: {
                // The last stretch that has begun poses the object; after its end it holds its last pose.
                const TimelineClip* playing = nullptr;
                for (const TimelineClip& clip : track.clips)
                    if (clip.start <= time)
                        playing = &clip;
                if (playing && playing->clip) {
                    // Capping the time at the duration is what holds the last pose. With start 1,
                    // duration 2, `clipIn` 0.5 and speed 2, time 4 gives 0.5 + 2 * 2 = 4.5; a
                    // looping clip of length 2 then samples 0.5. Exactly one length is not
                    // wrapped, so it shows the end and not the start.
                    float local = playing->clipIn + std::min(time - playing->start, playing->duration) * playing->speed;
                    const float length = playing->clip->GetLength();
                    if (playing->clip->GetLoop() && length > 0 && local > length)
                        local = std::fmod(local, length);
                    playing->clip->Sample(*object, local);
                }
                // Sent after posing, so receivers see the object in its new pose. This goes
                // through the track's stretches, not just the one that poses, so an overlapped
                // stretch still sends its events.
                if (a_eventsFrom < a_time)
                    SendClipEvents(track, bound, a_eventsFrom, a_time);
                break;
            }
            case ETrackKind::Activation: {
                // The end is excluded, so at the end of a stretch the object is inactive unless
                // another stretch begins there; two that touch give no gap.
                const bool active = std::any_of(track.clips.begin(), track.clips.end(), [time](const TimelineClip& c) {
                    return time >= c.start && time < c.start + c.duration;
                });
                if (object->GetActiveSelf() != active)
                    object->SetActive(active);
                break;
            }
            case ETrackKind::Event:
                if (a_eventsFrom < a_time)
                    for (const AnimationEvent& event : track.events) {
                        // The open lower end keeps an event from being sent twice: one at 0.75
                        // goes out in the step from 0.5 to 0.75 and not in the next. An event at
                        // time 0 needs an `a_eventsFrom` below 0.
                        if (event.time <= a_eventsFrom || event.time > a_time)
                            continue;
                        GameObject* target = bound.Get();
                        // Leaves this track's events only; later tracks still run.
                        if (!target || target->IsDestroying())
                            break;
                        SendAnimationEvent(*target, event);
                    }
                break;
        }
    }
}

}  // namespace korvane
