/*
 * Builds an AnimatorController from JSON text and registers that parser with the asset loader.
 * Parsing runs in a fixed order: parameters first, then for each layer its states, its default
 * state and its transitions, because conditions hold indices into the parameters and transitions
 * hold indices into the layer's states. The helpers check one value at a time and throw an
 * AssetError that carries the place reached so far, such as "layers[0].states[2].name". A throw
 * drops the half-built controller.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/assets/JsonObject.h"

#include <cmath>

#include "base/Bytes.h"
#include "base/Digest.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/AssetLoader.h"

namespace korvane {

namespace {

using nlohmann::json;

std::string Name(const json& a_object, const char* a_key, const std::string& a_where) {
    const auto found = a_object.find(a_key);
    if (found == a_object.end() || !found->is_string() || found->get<std::string>().empty())
        throw AssetError(a_where + "." + a_key + ": expected a name");
    return found->get<std::string>();
}

// Only a missing key gives the default; a key that is present with null or text is a fault. The
// finite test runs on the value as a float, so a number such as 1e300, finite as a double but
// infinite once narrowed, is refused as well.
float Number(const json& a_object, const char* a_key, const std::string& a_where, float a_default) {
    const auto found = a_object.find(a_key);
    if (found == a_object.end())
        return a_default;
    if (!found->is_number() || !std::isfinite(found->get<float>()))
        throw AssetError(a_where + "." + a_key + ": expected a number");
    return found->get<float>();
}

EConditionMode ModeOf(const std::string& a_mode, const std::string& a_where) {
    static const std::pair<const char*, EConditionMode> modes[] = {
        {"if", EConditionMode::If},     {"ifNot", EConditionMode::IfNot},   {"greater", EConditionMode::Greater},
        {"less", EConditionMode::Less}, {"equals", EConditionMode::Equals}, {"notEqual", EConditionMode::NotEqual},
    };
    for (const auto& [name, mode] : modes)
        if (a_mode == name)
            return mode;
    throw AssetError(a_where + ".mode: " + a_mode + " is not a condition mode");
}

// The result is an index into `a_layer.states`, so the states must be in place before the call and
// keep their order afterwards.
int FindState(const AnimatorLayer& a_layer, const std::string& a_name, const std::string& a_where) {
    for (std::size_t i = 0; i < a_layer.states.size(); ++i)
        if (a_layer.states[i].name == a_name)
            return static_cast<int>(i);
    throw AssetError(a_where + ": no state named " + a_name);
}

// A missing list reads as an empty one, which lets callers loop without a test, while a key that
// holds null or a single object is a fault.
json List(const json& a_object, const char* a_key, const std::string& a_where) {
    const auto found = a_object.find(a_key);
    if (found == a_object.end())
        return json::array();
    if (!found->is_array())
        throw AssetError(a_where + "." + a_key + ": expected a list");
    return *found;
}

}  // namespace

// A CRC-32 with its top bit set comes out as a negative int, so a negative hash is as valid as a
// positive one and cannot serve as a mark for "not found".
int AnimatorStringToHash(std::string_view a_name) {
    return static_cast<int>(Digest::Crc32(AsBytes(a_name)));
}

std::unique_ptr<AnimatorController> AnimatorController::Parse(const std::string& a_path, std::string_view a_bytes,
                                                              AssetLoader& a_loader) {
    std::string why;
    const json parsed = ParseJsonObject(a_bytes, why);
    // A null result is how the parser reports failure; `why` then holds the reason.
    if (parsed.is_null())
        throw AssetError(a_path + ": " + why);
    auto controller = std::make_unique<AnimatorController>();
    controller->SetPath(a_path);
    controller->SetName(a_path);

    const json parameters = List(parsed, "parameters", a_path);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string where = a_path + ": parameters[" + std::to_string(i) + "]";
        const json& item = parameters[i];
        if (!item.is_object())
            throw AssetError(where + ": expected an object");
        AnimatorParameter parameter;
        parameter.name = Name(item, "name", where);
        parameter.hash = AnimatorStringToHash(parameter.name);
        const std::string type = item.value("type", std::string("float"));
        if (type == "float") {
            parameter.type = EAnimatorParameterType::Float;
            parameter.defaultFloat = Number(item, "default", where, 0);
        } else if (type == "int") {
            parameter.type = EAnimatorParameterType::Int;
            // The default is read as a float and cut toward zero, so 2.7 gives 2.
            parameter.defaultInt = static_cast<int>(Number(item, "default", where, 0));
        } else if (type == "bool") {
            parameter.type = EAnimatorParameterType::Bool;
            parameter.defaultBool = item.value("default", false);
        } else if (type == "trigger") {
            parameter.type = EAnimatorParameterType::Trigger;
        } else {
            throw AssetError(where + ".type: " + type + " is not float, int, bool or trigger");
        }
        // Lookups by name stop at the first match, so a second parameter of the same name could
        // never be reached by a condition.
        for (const AnimatorParameter& other : controller->m_parameters)
            if (other.name == parameter.name)
                throw AssetError(where + ": the parameter " + parameter.name + " is declared twice");
        controller->m_parameters.push_back(std::move(parameter));
    }
    // Turns a parameter's name into its place in `m_parameters`. The list is complete by now and
    // does not change below, so the indices stored in conditions stay right.
    const auto parameterIndex = [&](const std::string& a_name, const std::string& a_where) {
        for (std::size_t i = 0; i < controller->m_parameters.size(); ++i)
            if (controller->m_parameters[i].name == a_name)
                return static_cast<int>(i);
        throw AssetError(a_where + ": no parameter named " + a_name);
    };

    const json layers = List(parsed, "layers", a_path);
    if (layers.empty())
        throw AssetError(a_path + ": layers: a controller needs at least one layer");
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const std::string where = a_path + ": layers[" + std::to_string(l) + "]";
        const json& item = layers[l];
        if (!item.is_object())
            throw AssetError(where + ": expected an object");
        AnimatorLayer layer;
        layer.name = item.value("name", std::string("Layer ") + std::to_string(l));
        const json states = List(item, "states", where);
        if (states.empty())
            throw AssetError(where + ".states: a layer needs at least one state");
        for (std::size_t s = 0; s < states.size(); ++s) {
            const std::string at = where + ".states[" + std::to_string(s) + "]";
            const json& stateJson = states[s];
            if (!stateJson.is_object())
                throw AssetError(at + ": expected an object");
            AnimatorState state;
            state.name = Name(stateJson, "name", at);
            state.hash = AnimatorStringToHash(state.name);
            state.speed = Number(stateJson, "speed", at, 1);
            // A missing or null clip is allowed and leaves `clip` null, so code that plays the
            // state must be ready for one without a clip.
            if (const auto clip = stateJson.find("clip"); clip != stateJson.end() && !clip->is_null())
                state.clip = LoadClipReference(at + ".clip", *clip, a_loader);
            const json behaviours = List(stateJson, "behaviours", at);
            for (std::size_t b = 0; b < behaviours.size(); ++b) {
                const std::string bat = at + ".behaviours[" + std::to_string(b) + "]";
                if (!behaviours[b].is_object())
                    throw AssetError(bat + ": expected an object");
                BehaviourEntry entry{Name(behaviours[b], "type", bat), behaviours[b].value("fields", json::object())};
                // Made once here so that a wrong type or field fails the load, not the first frame.
                MakeStateMachineBehaviour(entry, bat);
                // Only the type and fields are kept. The instance made for the check is dropped,
                // since the animator's layers own behaviours of their own.
                state.behaviours.push_back(std::move(entry));
            }
            for (const AnimatorState& other : layer.states)
                if (other.name == state.name)
                    throw AssetError(at + ": the state " + state.name + " is declared twice");
            layer.states.push_back(std::move(state));
        }
        // Resolved once all states are read, so the default may name any of them. With states Idle
        // and Move, a default of "Move" gives 1, and leaving the key out gives 0, the first state.
        layer.defaultState =
            item.contains("default") ? FindState(layer, Name(item, "default", where), where + ".default") : 0;
        const json transitions = List(item, "transitions", where);
        for (std::size_t t = 0; t < transitions.size(); ++t) {
            const std::string at = where + ".transitions[" + std::to_string(t) + "]";
            const json& tj = transitions[t];
            if (!tj.is_object())
                throw AssetError(at + ": expected an object");
            AnimatorTransition transition;
            const std::string from = Name(tj, "from", at);
            // The word "any" is tested before the states are searched and becomes -1, so a state
            // called "any" can be a target but cannot be named as a source.
            transition.from = from == "any" ? -1 : FindState(layer, from, at + ".from");
            transition.to = FindState(layer, Name(tj, "to", at), at + ".to");
            transition.duration = std::max(0.f, Number(tj, "duration", at, 0));
            transition.hasExitTime = tj.value("hasExitTime", false);
            // Read and checked even when `hasExitTime` is false.
            transition.exitTime = Number(tj, "exitTime", at, 1);
            const json conditions = List(tj, "conditions", at);
            for (std::size_t c = 0; c < conditions.size(); ++c) {
                const std::string cat = at + ".conditions[" + std::to_string(c) + "]";
                if (!conditions[c].is_object())
                    throw AssetError(cat + ": expected an object");
                AnimatorCondition condition;
                condition.parameter = parameterIndex(Name(conditions[c], "parameter", cat), cat);
                condition.mode = ModeOf(conditions[c].value("mode", std::string("if")), cat);
                condition.threshold = Number(conditions[c], "threshold", cat, 0);
                transition.conditions.push_back(condition);
            }
            // With an empty list "every condition holds" is true at once, so nothing would hold
            // such a transition back, whatever state the layer is in. An exit time does not count
            // as a condition here.
            if (transition.from < 0 && transition.conditions.empty())
                throw AssetError(at + ": a transition from any state needs a condition");
            layer.transitions.push_back(std::move(transition));
        }
        controller->m_layers.push_back(std::move(layer));
    }
    return controller;
}

void AnimatorController::RegisterKind(AssetLoader& a_loader) {
    // The lambda captures nothing and uses the loader it is called with, which also fetches the
    // clips that the states refer to.
    a_loader.RegisterKind(kAssetKind, {".controller"},
                          [](const std::string& a_path, std::string a_bytes, AssetLoader& a_loader) {
                              return std::unique_ptr<Asset>(Parse(a_path, a_bytes, a_loader));
                          });
}

}  // namespace korvane
