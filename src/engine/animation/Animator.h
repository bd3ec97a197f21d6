#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/Component.h"

namespace korvane {

/// Where a layer's state stands: its name and hash, how far through its clip it is (1 at the end of
/// the first pass, beyond on loops) and the clip's length in seconds.
struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view a_name) const { return a_name == name; }
};

/// Runs an animator controller on its object: its parameters, its states (each posing the object
/// with its clip and running its behaviours) and the transitions between them. It steps in the
/// animation phase by the frame's scaled time times its speed, and by hand with `Update`.
class Animator final : public Component {
public:
    static constexpr const char* kTypeName = "Animator";
    static void Describe(Type<Animator>& a_type);

    Animator();
    ~Animator() override;

    /// The controller's path; setting it loads it through the asset loader (a failure is logged,
    /// naming the file, and leaves none).
    const std::string& GetControllerPath() const { return m_controllerPath; }
    void SetControllerPath(std::string a_path);
    /// Starts every layer in its default state with the controller's parameter defaults.
    void SetController(std::shared_ptr<const AnimatorController> a_controller);
    const AnimatorController* GetController() const { return m_controller.get(); }

    float GetSpeed() const { return m_speed; }
    void SetSpeed(float a_speed) { m_speed = a_speed; }

    /// Parameters by name or by hash. An unknown name, or one of another type, does nothing and
    /// reads as zero.
    void SetFloat(std::string_view a_name, float a_value) { SetFloat(AnimatorStringToHash(a_name), a_value); }
    void SetFloat(int a_hash, float a_value);
    float GetFloat(std::string_view a_name) const { return GetFloat(AnimatorStringToHash(a_name)); }
    float GetFloat(int a_hash) const;
    void SetInteger(std::string_view a_name, int a_value) { SetInteger(AnimatorStringToHash(a_name), a_value); }
    void SetInteger(int a_hash, int a_value);
    int GetInteger(std::string_view a_name) const { return GetInteger(AnimatorStringToHash(a_name)); }
    int GetInteger(int a_hash) const;
    void SetBool(std::string_view a_name, bool a_value) { SetBool(AnimatorStringToHash(a_name), a_value); }
    void SetBool(int a_hash, bool a_value);
    bool GetBool(std::string_view a_name) const { return GetBool(AnimatorStringToHash(a_name)); }
    bool GetBool(int a_hash) const;
    /// A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view a_name) { SetTrigger(AnimatorStringToHash(a_name)); }
    void SetTrigger(int a_hash);
    void ResetTrigger(std::string_view a_name) { ResetTrigger(AnimatorStringToHash(a_name)); }
    void ResetTrigger(int a_hash);

    /// Jumps to a state at once, on `a_layer` or (-1) on the first layer that has it, at a share of
    /// its clip. An unknown state is logged and changes nothing.
    void Play(std::string_view a_state, int a_layer = -1, float a_normalizedTime = 0);
    /// Steps the state machines by `a_seconds` times the speed and poses the object.
    void Update(float a_seconds);
    // The frame step, which an animator does not take: it steps in the animation phase.
    using Component::Update;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int a_layer) const;
    /// The state being blended into, or an empty info outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int a_layer) const;
    bool IsInTransition(int a_layer) const;
    int GetLayerCount() const { return static_cast<int>(m_layers.size()); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool TakesSteps() const override { return false; }

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Playing {
        int state = -1;
        float time = 0;
        float previousTime = 0;
    };
    struct LayerRun {
        Playing current;
        Playing next;
        float transitionTime = 0;
        float transitionDuration = 0;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
    };

    int FindParameter(int a_hash, EAnimatorParameterType a_type) const;
    bool Holds(const AnimatorCondition& a_condition) const;
    void StepLayer(int a_layer, float a_seconds);
    void Enter(int a_layer, Playing& a_playing, int a_state, float a_time);
    void Pose(int a_layer);
    void FireClipEvents(int a_layer, const Playing& a_playing);
    AnimatorStateInfo InfoOf(int a_layer, const Playing& a_playing) const;
    template <class F>
    void ForBehaviours(int a_layer, int a_state, const F& a_call);

    std::string m_controllerPath;
    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<Value> m_values;
    std::vector<LayerRun> m_layers;
    // The layers of a controller replaced from inside one of its own behaviours, kept until the next
    // step so that the calling behaviour outlives its call.
    std::vector<LayerRun> m_retiredLayers;
    float m_speed = 1;
};

}  // namespace korvane
