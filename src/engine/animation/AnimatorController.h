#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Asset.h"

namespace korvane {

enum class EAnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    EAnimatorParameterType type = EAnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

/// If (true or set), IfNot (false), Greater, Less, Equals, NotEqual (against the threshold).
enum class EConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;
    EConditionMode mode = EConditionMode::If;
    float threshold = 0;
};

/// A way out of a state (or out of any state): taken when every condition holds and, with an exit
/// time, once the state has run that share of its clip. It blends into the next state over
/// `duration` seconds.
struct AnimatorTransition {
    // -1: from any state.
    int from = -1;
    int to = 0;
    float duration = 0;
    bool hasExitTime = false;
    float exitTime = 1;
    std::vector<AnimatorCondition> conditions;
};

/// A behaviour's type by its registered name and the field values to give it.
struct BehaviourEntry {
    std::string type;
    nlohmann::json fields;
};

struct AnimatorState {
    std::string name;
    int hash = 0;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    std::vector<BehaviourEntry> behaviours;
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

/// The states, parameters and transitions that an animator runs, as a ".controller" file:
///
///     {"parameters": [{"name": "bMove", "type": "bool"}, {"name": "hit", "type": "trigger"}],
///      "layers": [{"name": "Base", "default": "Idle",
///        "states": [{"name": "Idle", "clip": "Anim/idle"},
///                   {"name": "Move", "clip": "Anim/move", "speed": 1.5,
///                    "behaviours": [{"type": "Footsteps", "fields": {"volume": 0.5}}]}],
///        "transitions": [
///          {"from": "Idle", "to": "Move", "duration": 0.1, "conditions": [{"parameter": "bMove", "mode": "if"}]},
///          {"from": "any", "to": "Idle", "conditions": [{"parameter": "hit", "mode": "if"}]},
///          {"from": "Move", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}
///
/// Condition modes are "if", "ifNot", "greater", "less", "equals" and "notEqual" (with "threshold").
class AnimatorController final : public Asset {
public:
    static constexpr const char* kAssetKind = "AnimatorController";

    /// Throws `AssetError` naming `a_path` and the place of the fault.
    static std::unique_ptr<AnimatorController> Parse(const std::string& a_path, std::string_view a_bytes,
                                                     AssetLoader& a_loader);
    static void RegisterKind(AssetLoader& a_loader);

    const std::vector<AnimatorParameter>& GetParameters() const { return m_parameters; }
    const std::vector<AnimatorLayer>& GetLayers() const { return m_layers; }

private:
    std::vector<AnimatorParameter> m_parameters;
    std::vector<AnimatorLayer> m_layers;
};

/// The hash by which parameters and states are also known: CRC-32 of the name, as a signed int.
int AnimatorStringToHash(std::string_view a_name);

}  // namespace korvane
