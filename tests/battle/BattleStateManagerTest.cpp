/*
 * Checks that a tick calls the delegate held when it begins, even if that delegate replaces itself
 * or destroys the manager.
 */
#include "battle/BattleStateManager.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(BattleStateManager, CallsTheLatestDelegateOnceATickEvenWhenItReplacesItself) {
    BattleStateManager::Destroy();
    BattleStateManager* manager = BattleStateManager::Get();
    manager->Tick(0.016f);  // nothing set: nothing happens

    int first = 0, second = 0;
    manager->SetOnUpdate([&] {
        ++first;
        manager->SetOnUpdate([&] { ++second; });
    });
    manager->Tick(0.016f);
    // The first tick runs the outer function, which installs the inner one; this tick runs the
    // inner, so each counts 1.
    manager->Tick(0.016f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // Tick must not touch the manager after this call returns, since the manager is gone by then.
    manager->SetOnUpdate([&] { BattleStateManager::Destroy(); });
    manager->Tick(0.016f);
    EXPECT_FALSE(BattleStateManager::Get()->GetOnUpdate()) << "a fresh manager starts without a delegate";
    BattleStateManager::Destroy();
}

}  // namespace
}  // namespace korvane
