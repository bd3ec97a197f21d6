/*
 * Resets a model animator's parameters as a state ends, choosing by the name of the state being
 * left.
 */
#include "character/AnimatorManager.h"

#include "character/AnimationVariable.h"
#include "engine/animation/Animator.h"

namespace korvane {

void AnimatorManager::OnStateExit(Animator& a_animator, const AnimatorStateInfo& a_state, int) {
    if (a_state.IsName(AnimationVariable::STATE_UNLOCK)) {
        // The bool keeps its value until it is set again, so it is cleared here.
        a_animator.SetBool(AnimationVariable::ANIM_IS_Unlock, false);
        a_animator.SetBool(AnimationVariable::ANIM_IS_IDLE, true);
    } else {
        a_animator.SetInteger(AnimationVariable::RANDOM_IDLE, -1);
    }
}

}  // namespace korvane
