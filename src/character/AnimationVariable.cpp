#include "character/AnimationVariable.h"

#include "engine/animation/AnimatorController.h"

namespace korvane {

// The hash is a plain function of the text, so these are safe to compute during static
// initialisation, whatever the order of translation units.
const int AnimationVariable::ANIM_IS_PREPARE = AnimatorStringToHash("bPrepare");
const int AnimationVariable::ANIM_IS_MOVE = AnimatorStringToHash("bMove");
const int AnimationVariable::ANIM_IS_DEAD = AnimatorStringToHash("bDead");
const int AnimationVariable::ANIM_IS_IDLE = AnimatorStringToHash("bIdle");
const int AnimationVariable::ANIM_IS_Attack = AnimatorStringToHash("bAttack");
const int AnimationVariable::ANIM_IS_TRAP = AnimatorStringToHash("bTrap");
const int AnimationVariable::ANIM_IS_WIN = AnimatorStringToHash("bWin");
const int AnimationVariable::ANIM_IS_LOSE = AnimatorStringToHash("bLose");
const int AnimationVariable::ANIM_IS_RESCUED = AnimatorStringToHash("bRescued");
const int AnimationVariable::ANIM_IS_Unlock = AnimatorStringToHash("bUnlock");
const int AnimationVariable::ANIM_IS_SLIP = AnimatorStringToHash("bSlip");
const int AnimationVariable::ANIM_IS_RIDER = AnimatorStringToHash("bRider");
const int AnimationVariable::ANIM_IS_RIDERDOWN = AnimatorStringToHash("bRiderDown");
const int AnimationVariable::ANIM_SELECT = AnimatorStringToHash("Select");

}  // namespace korvane
