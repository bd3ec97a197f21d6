#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace korvane {

class AssetLoader;
class Component;
class GameObject;
class TypeInfo;
struct FieldInfo;

/// One animated field: which object below the animated one (a path of child names, empty for the
/// object itself), which component by type name, and which described field of it. Its keys hold one
/// to four numbers each and are joined by straight lines; before the first key and after the last,
/// the end keys hold.
struct AnimationCurve {
    std::string path;
    std::string component;
    std::string field;
    int width = 1;
    std::vector<float> times;
    // `width` numbers per key.
    std::vector<float> values;

    void Evaluate(float a_time, float* a_out) const;
};

/// A message sent to the animated object when playback passes its time: its method, with its
/// text argument when there is one.
struct AnimationEvent {
    float time = 0;
    std::string method;
    std::string argument;
};

/// Curves and events over a length of time, as a file of its own (".anim") or written inside a
/// timeline or an animator controller.
class AnimationClip final : public Asset {
public:
    static constexpr const char* kAssetKind = "AnimationClip";

    /// Throws `AssetError` naming `a_path` and what is wrong.
    static std::unique_ptr<AnimationClip> Parse(const std::string& a_path, std::string_view a_bytes);
    static std::unique_ptr<AnimationClip> FromJson(const std::string& a_path, const nlohmann::json& a_json);
    static void RegisterKind(AssetLoader& a_loader);

    /// Seconds; at least the time of the last key or event.
    float GetLength() const { return m_length; }
    bool GetLoop() const { return m_loop; }
    const std::vector<AnimationCurve>& GetCurves() const { return m_curves; }
    const std::vector<AnimationEvent>& GetEvents() const { return m_events; }

    /// Poses `a_root` at `a_time` seconds into the clip. Curves whose object, component or field is
    /// missing are passed over.
    void Sample(GameObject& a_root, float a_time) const;
    /// Sends the events with a time in (`a_from`, `a_to`] to `a_root`, in time order. What a
    /// receiver throws is logged.
    void FireEvents(GameObject& a_root, float a_from, float a_to) const;
    /// Sends the events that playback passes going forward from `a_from` to `a_to` seconds into the clip:
    /// those at `a_from` itself only when it is below 0, none past the end of a clip that does not
    /// loop, and those of each pass of one that does (of the last few passes, for a long step).
    void FirePassedEvents(GameObject& a_root, float a_from, float a_to) const;

    /// The writable described field that a curve animates below `a_root`; all null when its object,
    /// component or field is missing.
    struct Target {
        Component* component = nullptr;
        const TypeInfo* type = nullptr;
        const FieldInfo* field = nullptr;
    };
    static Target Resolve(GameObject& a_root, const AnimationCurve& a_curve);
    /// Writes a curve's numbers into its field.
    static void Write(GameObject& a_root, const AnimationCurve& a_curve, const float* a_values);

private:
    float m_length = 0;
    bool m_loop = false;
    std::vector<AnimationCurve> m_curves;
    std::vector<AnimationEvent> m_events;
};

/// A clip written in place (a JSON object) or named by path (a JSON string), as timelines and
/// controllers hold them. Throws `AssetError` naming `a_path`.
std::shared_ptr<const AnimationClip> LoadClipReference(const std::string& a_path, const nlohmann::json& a_value,
                                                       AssetLoader& a_loader);

/// Sends `a_method` with its argument to every component of the object, logging what escapes.
void SendAnimationEvent(GameObject& a_target, const AnimationEvent& a_event);

}  // namespace korvane
