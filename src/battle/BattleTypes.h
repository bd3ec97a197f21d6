#pragma once

namespace korvane {

/// Makes the battle view's components, the map's enumeration and the model animators' state
/// behaviour known by name, so that templates, scenes and controllers can name them.
class BattleTypes final {
public:
    static void Register();
};

}  // namespace korvane
