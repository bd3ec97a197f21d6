/*
 * Turns keyed values into a skeleton's pose at a given time. An Animation hands the skeleton, time
 * and alpha to its timelines in order; a timeline finds the key in force, moves toward the next
 * key where its values can be blended, and writes the result to a bone, a slot or the draw order.
 * No playing position is kept between calls, so times may be asked for in any order. Events stand
 * apart from posing: CollectEvents picks them from the span of time its caller names.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace korvane {
namespace {

// The last key at or before `a_time`, or -1 before the first.
template <class Key>
int KeyAt(const std::vector<Key>& a_keys, float a_time) {
    // Finds the first key later than a_time and steps back one, so the last of several keys at one
    // time wins: keys at 0, 1, 1 and 2 asked for 1 give index 2. The search needs the keys sorted
    // by time.
    const auto after = std::upper_bound(a_keys.begin(), a_keys.end(), a_time,
                                        [](float a_t, const Key& a_key) { return a_t < a_key.time; });
    return static_cast<int>(after - a_keys.begin()) - 1;
}

// How far from key `a_index` toward the next one `a_time` lies: 0 when stepped or past the last.
template <class Key>
float ShareAt(const std::vector<Key>& a_keys, int a_index, float a_time) {
    const std::size_t next = static_cast<std::size_t>(a_index) + 1;
    if (next >= a_keys.size() || a_keys[static_cast<std::size_t>(a_index)].curve == ECurveType::Stepped)
        return 0;
    const float from = a_keys[static_cast<std::size_t>(a_index)].time;
    const float span = a_keys[next].time - from;
    // Keys at 1 and 3 asked for 1.5 give 0.25.
    return span > 0 ? std::clamp((a_time - from) / span, 0.0f, 1.0f) : 1.0f;
}

// The shorter way round from one angle to another, in degrees.
float Turn(float a_from, float a_to) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: from 350
    // to 10 gives -340, which becomes 20.
    float difference = std::fmod(a_to - a_from, 360.0f);
    if (difference > 180)
        difference -= 360;
    else if (difference < -180)
        difference += 360;
    return difference;
}

}  // namespace

void RotateTimeline::Apply(Skeleton& a_skeleton, float a_time, float a_alpha) const {
    const int index = KeyAt(m_keys, a_time);
    if (index < 0)
        return;
    const Key& key = m_keys[static_cast<std::size_t>(index)];
    float angle = key.angle;
    // Between keys the angle runs straight, not the shorter way round: keys of 0 and 270 turn the
    // bone through 270 degrees.
    if (const float share = ShareAt(m_keys, index, a_time); share > 0)
        angle += (m_keys[static_cast<std::size_t>(index) + 1].angle - key.angle) * share;
    Bone& bone = *a_skeleton.GetBones()[static_cast<std::size_t>(m_bone)];
    const float target = bone.GetData().rotation + angle;
    // Full alpha stores the target itself; a partial one turns the shorter way from where the bone
    // stands.
    bone.rotation = a_alpha >= 1 ? target : bone.rotation + Turn(bone.rotation, target) * a_alpha;
}

void TranslateTimeline::Apply(Skeleton& a_skeleton, float a_time, float a_alpha) const {
    const int index = KeyAt(m_keys, a_time);
    if (index < 0)
        return;
    const Key& key = m_keys[static_cast<std::size_t>(index)];
    float x = key.x;
    float y = key.y;
    if (const float share = ShareAt(m_keys, index, a_time); share > 0) {
        const Key& next = m_keys[static_cast<std::size_t>(index) + 1];
        x += (next.x - key.x) * share;
        y += (next.y - key.y) * share;
    }
    Bone& bone = *a_skeleton.GetBones()[static_cast<std::size_t>(m_bone)];
    const BoneData& setup = bone.GetData();
    float& outX = m_kind == EKind::Translate ? bone.x : bone.scaleX;
    float& outY = m_kind == EKind::Translate ? bone.y : bone.scaleY;
    // A translation key is an offset and a scale key a factor, so the keys that leave the setup
    // pose alone are 0 and 1 respectively.
    const float targetX = m_kind == EKind::Translate ? setup.x + x : setup.scaleX * x;
    const float targetY = m_kind == EKind::Translate ? setup.y + y : setup.scaleY * y;
    outX += (targetX - outX) * std::min(a_alpha, 1.0f);
    outY += (targetY - outY) * std::min(a_alpha, 1.0f);
}

void AttachmentTimeline::Apply(Skeleton& a_skeleton, float a_time, float a_alpha) const {
    // An attachment cannot be shown in part, so any alpha above 0 switches it whole.
    if (a_alpha <= 0)
        return;
    const int index = KeyAt(m_keys, a_time);
    Slot& slot = *a_skeleton.GetSlots()[static_cast<std::size_t>(m_slot)];
    // Before the first key the slot shows its setup attachment: the next pass of a loop starts
    // from there, not from what the last key of the pass before left.
    const std::string& name = index < 0 ? slot.GetData().attachment : m_keys[static_cast<std::size_t>(index)].name;
    slot.SetAttachment(name.empty() ? nullptr : a_skeleton.GetAttachment(m_slot, name));
}

void ColorTimeline::Apply(Skeleton& a_skeleton, float a_time, float a_alpha) const {
    const int index = KeyAt(m_keys, a_time);
    if (index < 0)
        return;
    const Key& key = m_keys[static_cast<std::size_t>(index)];
    Color color = key.color;
    if (const float share = ShareAt(m_keys, index, a_time); share > 0)
        color = Color::Lerp(key.color, m_keys[static_cast<std::size_t>(index) + 1].color, share);
    Slot& slot = *a_skeleton.GetSlots()[static_cast<std::size_t>(m_slot)];
    slot.color = a_alpha >= 1 ? color : Color::Lerp(slot.color, color, a_alpha);
}

void DrawOrderTimeline::Apply(Skeleton& a_skeleton, float a_time, float a_alpha) const {
    if (a_alpha <= 0)
        return;
    // Before the first key, as after a key without an order: the setup order.
    const int index = KeyAt(m_keys, a_time);
    // Being static, this empty order outlives the call and can be bound by reference without
    // copying the key's list.
    static const std::vector<int> kSetup;
    const std::vector<int>& order = index < 0 ? kSetup : m_keys[static_cast<std::size_t>(index)].order;
    std::vector<Slot*>& drawOrder = a_skeleton.GetDrawOrder();
    const auto& slots = a_skeleton.GetSlots();
    drawOrder.clear();
    if (order.empty()) {
        for (const auto& slot : slots)
            drawOrder.push_back(slot.get());
        return;
    }
    for (const int slot : order)
        drawOrder.push_back(slots[static_cast<std::size_t>(slot)].get());
}

Animation::Animation(std::string a_name, float a_duration, std::vector<std::unique_ptr<Timeline>> a_timelines,
                     std::vector<SkeletonEvent> a_events)
    : m_name(std::move(a_name)),
      m_fDuration(a_duration),
      m_timelines(std::move(a_timelines)),
      m_events(std::move(a_events)) {
    // Stable, so events at the same time keep the order they were given in; CollectEvents relies
    // on the sorting for the order of its output.
    std::stable_sort(m_events.begin(), m_events.end(), [](const SkeletonEvent& a_left, const SkeletonEvent& a_right) {
        return a_left.time < a_right.time;
    });
}

void Animation::Apply(Skeleton& a_skeleton, float a_time, float a_alpha) const {
    for (const auto& timeline : m_timelines)
        timeline->Apply(a_skeleton, a_time, a_alpha);
}

void Animation::CollectEvents(float a_from, float a_to, std::vector<SkeletonEvent>& a_out) const {
    // The start is left out and the end included, so spans that follow one another tell an event
    // once: with an event at 0.5, the span 0.2 to 0.5 has it and 0.5 to 0.8 does not. Equal ends
    // give nothing.
    if (a_to >= a_from) {
        for (const SkeletonEvent& event : m_events)
            if (event.time > a_from && event.time <= a_to)
                a_out.push_back(event);
        return;
    }
    for (auto event = m_events.rbegin(); event != m_events.rend(); ++event)
        if (event->time < a_from && event->time >= a_to)
            a_out.push_back(*event);
}

}  // namespace korvane
