/*
 * Reads animation clips from JSON, writes their curve values into component fields and sends their
 * timed events. Parsing checks the whole clip and throws AssetError at the first mistake, so the
 * playing code can rely on ordered keys, one value width per curve and events sorted by time.
 * Sampling evaluates each curve, finds its field by path, component and name, and sets it. Events
 * are sent separately for a span of time, looping included, and their receivers may destroy the
 * animated object. A clip can be given inline or as the path of a clip file.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetLoader.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace korvane {

namespace {

using nlohmann::json;

float Number(const json& a_value, const std::string& a_where) {
    if (!a_value.is_number())
        throw AssetError(a_where + ": expected a number");
    const float value = a_value.get<float>();
    // A number too large for a float, such as 1e39, would be infinite here and spoil every value
    // interpolated from it.
    if (!std::isfinite(value))
        throw AssetError(a_where + ": not a finite number");
    return value;
}

std::string Text(const json& a_object, const char* a_key, const std::string& a_where, bool a_required) {
    const auto found = a_object.find(a_key);
    if (found == a_object.end()) {
        if (a_required)
            throw AssetError(a_where + "." + a_key + ": missing");
        return {};
    }
    // An optional text may be absent, but one that is present must still be a string.
    if (!found->is_string())
        throw AssetError(a_where + "." + a_key + ": expected a string");
    return found->get<std::string>();
}

AnimationCurve ParseCurve(const json& a_json, const std::string& a_where) {
    if (!a_json.is_object())
        throw AssetError(a_where + ": expected an object");
    AnimationCurve curve;
    curve.path = Text(a_json, "path", a_where, false);
    curve.component = Text(a_json, "component", a_where, true);
    curve.field = Text(a_json, "field", a_where, true);
    const auto keys = a_json.find("keys");
    // At least one key is required: FromJson reads the last key's time and Evaluate copies a first
    // or last key without checking.
    if (keys == a_json.end() || !keys->is_array() || keys->empty())
        throw AssetError(a_where + ".keys: expected a list of [time, value]");
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const std::string where = a_where + ".keys[" + std::to_string(i) + "]";
        const json& key = (*keys)[i];
        if (!key.is_array() || key.size() != 2)
            throw AssetError(where + ": expected [time, value]");
        const float time = Number(key[0], where);
        // Equal times are allowed and make the value jump at that moment.
        if (!curve.times.empty() && time < curve.times.back())
            throw AssetError(where + ": keys must come in time order");
        const json& value = key[1];
        const int width = value.is_array() ? static_cast<int>(value.size()) : 1;
        // The upper limit matches the four floats that Sample sets aside for a curve's value.
        if (width < 1 || width > 4)
            throw AssetError(where + ": a value is a number or a list of 2 to 4 numbers");
        if (i == 0)
            curve.width = width;
        else if (width != curve.width)
            throw AssetError(where + ": every key of a curve has the same number of values");
        // Values lie flat, key after key: with a width of 2, the key at index 2 starts at
        // values[4].
        curve.times.push_back(time);
        if (value.is_array())
            for (const json& item : value)
                curve.values.push_back(Number(item, where));
        else
            curve.values.push_back(Number(value, where));
    }
    return curve;
}

FieldValue ToFieldValue(EFieldKind a_kind, const float* a_v, int a_width) {
    // Supplies a default for each component that the curve does not have.
    const auto at = [&](int a_index, float a_default) { return a_index < a_width ? a_v[a_index] : a_default; };
    switch (a_kind) {
        case EFieldKind::Bool:
            return FieldValue(a_v[0] > 0.5f);
        case EFieldKind::Int:
        case EFieldKind::UInt:
        case EFieldKind::Long:
        case EFieldKind::Enum:
            // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5
            // gives -3.
            return FieldValue(static_cast<std::int64_t>(std::lround(a_v[0])));
        case EFieldKind::Vector2:
            return FieldValue(Vector2(at(0, 0), at(1, 0)));
        case EFieldKind::Vector3:
            return FieldValue(Vector3(at(0, 0), at(1, 0), at(2, 0)));
        case EFieldKind::Vector4:
            return FieldValue(Vector4(at(0, 0), at(1, 0), at(2, 0), at(3, 0)));
        case EFieldKind::Color:
            // A curve of three numbers leaves alpha at 1, so the color is opaque.
            return FieldValue(Color{at(0, 0), at(1, 0), at(2, 0), at(3, 1)});
        case EFieldKind::Quaternion:
            // Four numbers are the quaternion itself. Blending them one by one shortens it,
            // halfway between two perpendicular unit values to about 0.71, so it is normalized.
            // Fewer numbers are Euler angles.
            return a_width == 4 ? FieldValue(Quaternion{a_v[0], a_v[1], a_v[2], a_v[3]}.Normalized())
                                : FieldValue(Quaternion::Euler(at(0, 0), at(1, 0), at(2, 0)));
        default:
            // Kinds that cannot take a number come here too; Write catches the FieldError when the
            // field refuses it.
            return FieldValue(static_cast<double>(a_v[0]));
    }
}

}  // namespace

// The caller provides room for `width` floats. Times before the first key give the first value,
// and times from the last key on give the last.
void AnimationCurve::Evaluate(float a_time, float* a_out) const {
    // Finds the first key later than the time, so where keys share a time the last of them takes
    // over. With 10 at time 0 and 20 at time 2, time 0.5 has a share of 0.25 and gives 12.5.
    const auto upper = std::upper_bound(times.begin(), times.end(), a_time);
    const std::size_t next = static_cast<std::size_t>(upper - times.begin());
    if (next == 0 || next == times.size()) {
        const std::size_t key = next == 0 ? 0 : times.size() - 1;
        std::copy_n(values.begin() + static_cast<std::ptrdiff_t>(key * width), width, a_out);
        return;
    }
    const std::size_t previous = next - 1;
    const float span = times[next] - times[previous];
    const float share = span > 0 ? (a_time - times[previous]) / span : 1.f;
    for (int i = 0; i < width; ++i) {
        const float from = values[previous * width + i];
        const float to = values[next * width + i];
        a_out[i] = from + (to - from) * share;
    }
}

std::unique_ptr<AnimationClip> AnimationClip::Parse(const std::string& a_path, std::string_view a_bytes) {
    // The false turns off the parser's own exceptions; bad text comes back as a discarded value
    // and is reported as an AssetError like the other mistakes.
    json parsed = json::parse(a_bytes, nullptr, false);
    if (parsed.is_discarded())
        throw AssetError(a_path + ": not valid JSON");
    return FromJson(a_path, parsed);
}

std::unique_ptr<AnimationClip> AnimationClip::FromJson(const std::string& a_path, const json& a_json) {
    if (!a_json.is_object())
        throw AssetError(a_path + ": a clip is a JSON object");
    auto clip = std::make_unique<AnimationClip>();
    clip->SetPath(a_path);
    clip->SetName(a_path);
    if (const auto loop = a_json.find("loop"); loop != a_json.end()) {
        if (!loop->is_boolean())
            throw AssetError(a_path + ".loop: expected true or false");
        clip->m_loop = loop->get<bool>();
    }
    // Tracks the latest key or event, which becomes the length when the clip gives none.
    float end = 0;
    if (const auto curves = a_json.find("curves"); curves != a_json.end()) {
        if (!curves->is_array())
            throw AssetError(a_path + ".curves: expected a list");
        for (std::size_t i = 0; i < curves->size(); ++i) {
            clip->m_curves.push_back(ParseCurve((*curves)[i], a_path + ".curves[" + std::to_string(i) + "]"));
            end = std::max(end, clip->m_curves.back().times.back());
        }
    }
    if (const auto events = a_json.find("events"); events != a_json.end()) {
        if (!events->is_array())
            throw AssetError(a_path + ".events: expected a list");
        for (std::size_t i = 0; i < events->size(); ++i) {
            const std::string where = a_path + ".events[" + std::to_string(i) + "]";
            const json& item = (*events)[i];
            // The time must be known to exist before it is read below, as indexing a const json
            // object with a missing key is undefined.
            if (!item.is_object() || !item.contains("time"))
                throw AssetError(where + ": expected {\"time\": seconds, \"method\": name}");
            AnimationEvent event{Number(item["time"], where + ".time"), Text(item, "method", where, true),
                                 Text(item, "argument", where, false)};
            end = std::max(end, event.time);
            clip->m_events.push_back(std::move(event));
        }
        // FireEvents sends in list order, so the list is put in time order; the stable sort keeps
        // events of the same time as the clip lists them.
        std::stable_sort(clip->m_events.begin(), clip->m_events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    clip->m_length = end;
    if (const auto length = a_json.find("length"); length != a_json.end()) {
        const float given = Number(*length, a_path + ".length");
        if (given < 0)
            throw AssetError(a_path + ".length: must not be negative");
        // A given length can extend the clip but not cut it: 1 with a last key at 2 gives 2.
        clip->m_length = std::max(given, end);
    }
    return clip;
}

void AnimationClip::RegisterKind(AssetLoader& a_loader) {
    a_loader.RegisterKind(kAssetKind, {".anim"},
                          [](const std::string& a_path, std::string a_bytes, AssetLoader&) -> std::unique_ptr<Asset> {
                              return Parse(a_path, a_bytes);
                          });
}

// Gives an empty target when the child, component or field is missing or the field is read-only.
// Write calls this for each curve and sample, so no pointer is kept that a change in the scene
// could leave dangling.
AnimationClip::Target AnimationClip::Resolve(GameObject& a_root, const AnimationCurve& a_curve) {
    Transform* transform = a_curve.path.empty() ? a_root.GetTransform() : a_root.GetTransform()->Find(a_curve.path);
    if (!transform)
        return {};
    Component* component = transform->GetGameObject()->GetComponent(a_curve.component);
    if (!component)
        return {};
    const TypeInfo* type = component->GetTypeInfo();
    const FieldInfo* field = type ? type->FindField(a_curve.field) : nullptr;
    if (!field || field->readOnly)
        return {};
    return {component, type, field};
}

void AnimationClip::Write(GameObject& a_root, const AnimationCurve& a_curve, const float* a_values) {
    const Target target = Resolve(a_root, a_curve);
    if (!target.component)
        return;
    try {
        target.type->SetField(*target.component, *target.field,
                              ToFieldValue(target.field->shape.kind, a_values, a_curve.width));
    } catch (const FieldError&) {
        // A curve that does not fit its field (a text, a reference) animates nothing.
    }
}

void AnimationClip::Sample(GameObject& a_root, float a_time) const {
    float values[4];
    for (const AnimationCurve& curve : m_curves) {
        curve.Evaluate(a_time, values);
        Write(a_root, curve, values);
    }
}

void AnimationClip::FireEvents(GameObject& a_root, float a_from, float a_to) const {
    // A receiver may destroy the root, so it is held by a handle and looked up again before each
    // event.
    const Handle<GameObject> root(&a_root);
    for (const AnimationEvent& event : m_events) {
        // The start is left out and the end included, so an event at 0.5 is sent once across the
        // steps 0 to 0.5 and 0.5 to 1.
        if (event.time <= a_from || event.time > a_to)
            continue;
        GameObject* target = root.Get();
        if (!target || target->IsDestroying())
            return;
        SendAnimationEvent(*target, event);
    }
}

void AnimationClip::FirePassedEvents(GameObject& a_root, float a_from, float a_to) const {
    if (m_events.empty() || a_to <= a_from)
        return;
    // Without looping, the span ends at the clip's length and a step starting at or past it sends
    // nothing more. An event at time 0 needs a negative start, as the start itself is left out.
    if (!m_loop || m_length <= 0) {
        if (a_from < m_length || (m_length <= 0 && a_from <= 0))
            FireEvents(a_root, a_from, std::min(a_to, m_length));
        return;
    }
    // Pass by pass, so that a long step through a looping clip sends each pass's events; a step
    // longer than a few passes sends only the last few.
    const Handle<GameObject> target(&a_root);
    float from = std::max(a_from, a_to - 4 * m_length);
    // A window of four lengths can touch five passes, hence the limit. With length 2, a step from
    // 1.5 to 4.5 sends 1.5 to 2, then 0 to 2, then 0 to 0.5.
    for (int pass = 0; pass < 5 && from < a_to && target; ++pass) {
        const float start = from < 0 ? 0.f : std::floor(from / m_length) * m_length;
        // Times are made relative to the pass. A pass entered at its very start begins just below
        // 0, or its events at time 0 would be left out.
        FireEvents(*target, from - start - (from == start ? 1e-6f : 0.f), std::min(a_to - start, m_length));
        from = start + m_length;
    }
}

void SendAnimationEvent(GameObject& a_target, const AnimationEvent& a_event) {
    try {
        a_target.SendMessage(a_event.method, a_event.argument.empty() ? FieldValue() : FieldValue(a_event.argument),
                             ESendMessageOptions::DontRequireReceiver);
    } catch (const std::exception& error) {
        // The exception stops here, so one failing receiver does not keep the later events from
        // being sent.
        EngineLog::Escaped("an animation event " + a_event.method, error);
    }
}

// An inline object is parsed under the holder's path; a string is loaded as a clip file. A failed
// load throws with the loader's message, or "not found" when it gave none, so the returned pointer
// is not null.
std::shared_ptr<const AnimationClip> LoadClipReference(const std::string& a_path, const nlohmann::json& a_value,
                                                       AssetLoader& a_loader) {
    if (a_value.is_object())
        return AnimationClip::FromJson(a_path, a_value);
    if (!a_value.is_string())
        throw AssetError(a_path + ": a clip is an object or the path of a clip file");
    std::shared_ptr<AssetRequest> request = a_loader.Load(a_value.get<std::string>(), AnimationClip::kAssetKind);
    const AnimationClip* clip = request->GetAsset<AnimationClip>();
    if (!clip)
        throw AssetError(
            a_path + ": " +
            (request->GetError().empty() ? a_value.get<std::string>() + ": not found" : request->GetError()));
    // The clip stays loaded for as long as the holder keeps the pointer.
    return std::shared_ptr<const AnimationClip>(request, clip);
}

}  // namespace korvane
