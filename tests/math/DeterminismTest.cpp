/*
 * Runs one battle simulation three times in a single process, checking its hash against a
 * committed constant, an immediate repeat and another seed.
 */
#include <gtest/gtest.h>

#include "BattleSimulation.h"

TEST(Determinism, SeededBattleGivesTheCommittedHash) {
    const uint64_t hash = korvane::battletest::RunBattleSimulation();
    EXPECT_EQ(hash, korvane::battletest::kBattleHash) << std::hex << "0x" << hash;
    EXPECT_EQ(korvane::battletest::RunBattleSimulation(), hash) << "a second run on the same singletons";
    EXPECT_NE(korvane::battletest::RunBattleSimulation(7), hash) << "the seed reaches the simulation";
    korvane::DStarLiteManager::Destroy();
}
