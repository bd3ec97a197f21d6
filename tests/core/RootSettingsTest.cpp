/*
 * Checks that RootSettings::Current yields the object passed to SetCurrent, and default values
 * when none is set.
 */
#include "core/RootSettings.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

struct Root : RootSettings {};

TEST(RootSettings, ReadersSeeTheRunningRootAndDefaultsOtherwise) {
    EXPECT_EQ(RootSettings::Current().param, 0.5f);
    EXPECT_TRUE(RootSettings::Current().isClientMode);
    {
        Root root;
        RootSettings::SetCurrent(&root);
        root.tick = 0.016f;
        root.isClientMode = false;
        EXPECT_EQ(RootSettings::Current().tick, 0.016f);
        EXPECT_FALSE(RootSettings::Current().isClientMode);
        // Taken back before root goes out of scope; after that tick reads 0 again instead of
        // 0.016.
        RootSettings::SetCurrent(nullptr);
    }
    EXPECT_EQ(RootSettings::Current().tick, 0.0f);
    EXPECT_TRUE(RootSettings::Current().isClientMode);
}

}  // namespace
}  // namespace korvane
