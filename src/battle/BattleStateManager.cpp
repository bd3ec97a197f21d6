#include "battle/BattleStateManager.h"

namespace korvane {

void BattleStateManager::Tick(float) {
    // A copy: the delegate may replace itself, or destroy the manager, while it runs.
    if (const Callback<void()> onUpdate = m_onUpdate)
        onUpdate();
}

}  // namespace korvane
