#pragma once

#include "engine/animation/StateMachineBehaviour.h"

namespace korvane {

/// Put on the states of the model animators: leaving the "Unlock" state goes back to idle, and
/// leaving any other state ends the random idle choice (RandomIdle -1), so that a menu model
/// settles again after a one-off animation.
class AnimatorManager final : public StateMachineBehaviour {
public:
    static constexpr const char* kTypeName = "AnimatorManager";

    void OnStateExit(Animator& a_animator, const AnimatorStateInfo& a_state, int a_layer) override;
};

}  // namespace korvane
