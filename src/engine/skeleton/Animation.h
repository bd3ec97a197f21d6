#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Color.h"

namespace korvane {

class Skeleton;
struct EventData;

/// How a key runs on to the next: in a straight line, or holding until the next key's time.
enum class ECurveType { Linear, Stepped };

/// An event an animation sent as its time passed the key, with the key's values.
struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// One animated value over time, in keys of rising time. Values are kept before the first key.
class Timeline {
public:
    virtual ~Timeline() = default;
    /// Poses `a_skeleton` at `a_time`, `a_alpha` of the way from how it stands now (1 replaces it).
    virtual void Apply(Skeleton& a_skeleton, float a_time, float a_alpha) const = 0;
    virtual float GetDuration() const = 0;
};

/// A bone's rotation: degrees added to its setup rotation.
class RotateTimeline final : public Timeline {
public:
    struct Key {
        float time = 0;
        float angle = 0;
        ECurveType curve = ECurveType::Linear;
    };
    RotateTimeline(int a_bone, std::vector<Key> a_keys) : m_bone(a_bone), m_keys(std::move(a_keys)) {}
    void Apply(Skeleton& a_skeleton, float a_time, float a_alpha) const override;
    float GetDuration() const override { return m_keys.empty() ? 0 : m_keys.back().time; }

private:
    int m_bone;
    std::vector<Key> m_keys;
};

/// A bone's translation (added to its setup place) or scale (times its setup scale).
class TranslateTimeline final : public Timeline {
public:
    enum class EKind { Translate, Scale };
    struct Key {
        float time = 0;
        float x = 0;
        float y = 0;
        ECurveType curve = ECurveType::Linear;
    };
    TranslateTimeline(EKind a_kind, int a_bone, std::vector<Key> a_keys)
        : m_kind(a_kind), m_bone(a_bone), m_keys(std::move(a_keys)) {}
    void Apply(Skeleton& a_skeleton, float a_time, float a_alpha) const override;
    float GetDuration() const override { return m_keys.empty() ? 0 : m_keys.back().time; }

private:
    EKind m_kind;
    int m_bone;
    std::vector<Key> m_keys;
};

/// Which attachment a slot shows, by name in the skeleton's skins; an empty name shows none, and
/// before the first key the slot shows its setup attachment.
class AttachmentTimeline final : public Timeline {
public:
    struct Key {
        float time = 0;
        std::string name;
    };
    AttachmentTimeline(int a_slot, std::vector<Key> a_keys) : m_slot(a_slot), m_keys(std::move(a_keys)) {}
    void Apply(Skeleton& a_skeleton, float a_time, float a_alpha) const override;
    float GetDuration() const override { return m_keys.empty() ? 0 : m_keys.back().time; }

private:
    int m_slot;
    std::vector<Key> m_keys;
};

/// A slot's tint.
class ColorTimeline final : public Timeline {
public:
    struct Key {
        float time = 0;
        Color color;
        ECurveType curve = ECurveType::Linear;
    };
    ColorTimeline(int a_slot, std::vector<Key> a_keys) : m_slot(a_slot), m_keys(std::move(a_keys)) {}
    void Apply(Skeleton& a_skeleton, float a_time, float a_alpha) const override;
    float GetDuration() const override { return m_keys.empty() ? 0 : m_keys.back().time; }

private:
    int m_slot;
    std::vector<Key> m_keys;
};

/// The order slots are drawn in: every slot index once, or empty for the setup order, which also
/// holds before the first key.
class DrawOrderTimeline final : public Timeline {
public:
    struct Key {
        float time = 0;
        std::vector<int> order;
    };
    explicit DrawOrderTimeline(std::vector<Key> a_keys) : m_keys(std::move(a_keys)) {}
    void Apply(Skeleton& a_skeleton, float a_time, float a_alpha) const override;
    float GetDuration() const override { return m_keys.empty() ? 0 : m_keys.back().time; }

private:
    std::vector<Key> m_keys;
};

/// A named set of timelines and events, `duration` seconds long.
class Animation {
public:
    Animation(std::string a_name, float a_duration, std::vector<std::unique_ptr<Timeline>> a_timelines,
              std::vector<SkeletonEvent> a_events);

    const std::string& GetName() const { return m_name; }
    float GetDuration() const { return m_fDuration; }
    const std::vector<SkeletonEvent>& GetEvents() const { return m_events; }
    void Apply(Skeleton& a_skeleton, float a_time, float a_alpha) const;
    /// The events after `a_from` up to and including `a_to` (both within one pass), in time order;
    /// going backwards when `a_to` is the smaller, in reverse order.
    void CollectEvents(float a_from, float a_to, std::vector<SkeletonEvent>& a_out) const;

private:
    std::string m_name;
    float m_fDuration;
    std::vector<std::unique_ptr<Timeline>> m_timelines;
    std::vector<SkeletonEvent> m_events;
};

}  // namespace korvane
