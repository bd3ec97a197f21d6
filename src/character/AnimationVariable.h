#pragma once

namespace korvane {

/// The animator parameter and clip names that the battle views, the model widget and the menu
/// stage share. The model templates' animator controllers must use the same names. The bool
/// parameters are kept as the engine's hashes, so that setting one costs no string hashing.
class AnimationVariable final {
public:
    static constexpr const char* CLIP_IDLE = "__Idle";
    static constexpr const char* CLIP_MOVE = "__Move";
    static constexpr const char* CLIP_JUMP = "__Jump";
    static constexpr const char* CLIP_FALL = "__Fall";
    static constexpr const char* CLIP_HURT = "__Hurt";
    static constexpr const char* CLIP_DEAD = "__Dead";
    static constexpr const char* CLIP_ACTION = "__Action";
    static constexpr const char* CLIP_CAST_SKILL = "__CastSkill";
    static constexpr const char* CLIP_HIT = "__Hit";
    static constexpr const char* CLIP_Cheer = "__Cheer";

    static constexpr const char* ATTACK_SPEED = "AttackSpeed";
    static constexpr const char* ATTACK1_SPEED = "Attack1Speed";
    static constexpr const char* ATTACK2_SPEED = "Attack2Speed";

    static const int ANIM_IS_PREPARE;
    static const int ANIM_IS_MOVE;
    static const int ANIM_IS_DEAD;
    static const int ANIM_IS_IDLE;
    static const int ANIM_IS_Attack;
    static const int ANIM_IS_TRAP;
    static const int ANIM_IS_WIN;
    static const int ANIM_IS_LOSE;
    static const int ANIM_IS_RESCUED;
    static const int ANIM_IS_Unlock;
    static const int ANIM_IS_SLIP;
    static const int ANIM_IS_RIDER;
    static const int ANIM_IS_RIDERDOWN;
    /// The integer parameter "Select".
    static const int ANIM_SELECT;

    /// Not read by the host; kept for the script module's controllers.
    static constexpr const char* ANIM_Battle_Result = "BattleResult";

    /// The integer parameters and the state that the menu stage drives by name.
    static constexpr const char* SELECT = "Select";
    static constexpr const char* RANDOM_IDLE = "RandomIdle";
    static constexpr const char* STATE_UNLOCK = "Unlock";
};

}  // namespace korvane
