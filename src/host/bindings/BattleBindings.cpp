/*
 * Exposes `BattleStateManager` to scripts, which fetch it through the static `Get` and can set or
 * read back the `onUpdate` callback; no constructor is bound.
 */
#include "battle/BattleStateManager.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"

namespace korvane {

void BindBattle(ScriptDomain& a_domain) {
    a_domain.Class<BattleStateManager>("BattleStateManager")
        .Static("Get", &BattleStateManager::Get)
        .Method("Tick", &BattleStateManager::Tick)
        .Property("onUpdate", &BattleStateManager::GetOnUpdate, &BattleStateManager::SetOnUpdate)
        .Note("Called once a frame without arguments, fifth among the managers that the root ticks.");
}

}  // namespace korvane
