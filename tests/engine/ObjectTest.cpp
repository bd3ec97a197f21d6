/*
 * Checks that a handle to a destroyed object still reads null after a new object takes over its
 * slot.
 */
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

#include <memory>

namespace korvane {
namespace {

TEST(Handle, ReadsNullOnceItsObjectIsGoneEvenWhenTheSlotIsReused) {
    auto first = std::make_unique<Object>();
    const Handle<Object> handle(first.get());
    EXPECT_EQ(handle.Get(), first.get());
    const ObjectId id = first->GetId();
    first.reset();
    EXPECT_EQ(handle.Get(), nullptr);

    const auto second = std::make_unique<Object>();
    // Proves the slot was reused; the next check would otherwise say nothing about stale handles.
    EXPECT_EQ(second->GetId().index, id.index);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(Object::Resolve(second->GetId()), second.get());
    EXPECT_EQ(Handle<Object>().Get(), nullptr);
}

}  // namespace
}  // namespace korvane
