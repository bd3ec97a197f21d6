/*
 * Checks ObjectPool and the two static wrappers around pooling, ListPool and StaticObjPool.
 * Objects travel as shared_ptr: Get pops the idle stack or makes a new object, Release pushes it
 * back, and Clear drops what is idle. The tests read the counters after odd sequences of these
 * calls, because the active count is derived as objects made minus objects idle and does not track
 * who holds what.
 */
#include "core/ObjectPool.h"

#include <gtest/gtest.h>

#include "core/ListPool.h"
#include "core/StaticObjPool.h"

namespace korvane {
namespace {

// Records on the object itself which pool callbacks ran, so a test can still read them through its
// own shared_ptr after the pool has let go.
struct Item {
    int gets = 0;
    int releases = 0;
    bool destroyed = false;
};

// The three callbacks run on Get, on Release and on destruction by the pool, in that order of
// parameters.
ObjectPool<Item> CountingPool() {
    return ObjectPool<Item>([](Item& a_item) { ++a_item.gets; }, [](Item& a_item) { ++a_item.releases; },
                            [](Item& a_item) { a_item.destroyed = true; });
}

TEST(ObjectPool, ReusesTheLastReleasedAndCountsWhatIsOut) {
    ObjectPool<Item> pool = CountingPool();
    const std::shared_ptr<Item> a = pool.Get();
    EXPECT_EQ(pool.GetCountAll(), 1);
    EXPECT_EQ(pool.GetCountActive(), 1);
    EXPECT_EQ(pool.GetCountInactive(), 0);

    const std::shared_ptr<Item> b = pool.Get();
    pool.Release(b);
    pool.Release(a);
    EXPECT_EQ(pool.GetCountActive(), 0);
    EXPECT_EQ(pool.GetCountInactive(), 2);
    EXPECT_EQ(pool.Get(), a) << "stack order: last released first";
    // Two, because the Get callback runs for a newly made object as well as for a reused one.
    EXPECT_EQ(a->gets, 2);
    EXPECT_EQ(a->releases, 1);
}

TEST(ObjectPool, RefusesOnlyTheObjectOnTopOfTheStack) {
    ErrorLogCapture log;
    ObjectPool<Item> pool = CountingPool();
    const std::shared_ptr<Item> a = pool.Get();
    const std::shared_ptr<Item> b = pool.Get();

    pool.Release(a);
    pool.Release(a);
    EXPECT_EQ(pool.GetCountInactive(), 1);
    EXPECT_EQ(a->releases, 1) << "a refused release runs no callback";
    EXPECT_EQ(log.Count(ELogLevel::Error, "already released to pool"), 1);

    pool.Release(b);
    // B is now on top, so the check against the top of the stack no longer recognises A and lets
    // it in a second time.
    pool.Release(a);
    EXPECT_EQ(pool.GetCountInactive(), 3) << "A, B, A stacks A twice";
    // Two objects made minus three idle entries gives -1.
    EXPECT_EQ(pool.GetCountActive(), -1);
}

TEST(ObjectPool, NoOrderOfGetReleaseAndClearLeavesAHolderDangling) {
    ObjectPool<Item> pool = CountingPool();
    const std::shared_ptr<Item> a = pool.Get();
    const std::shared_ptr<Item> b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    // The stack now holds A, B, A from bottom to top; the next Get takes the upper A and leaves A
    // and B for Clear.
    pool.Release(a);
    // The doubly stacked A goes out twice; both holders and the pool share it.
    const std::shared_ptr<Item> first = pool.Get();
    pool.Clear();
    EXPECT_TRUE(a->destroyed) << "Clear dropped the idle copy of A";
    EXPECT_EQ(first, a);
    first->gets = 42;  // still a live object, under ASan too
    EXPECT_EQ(pool.GetCountInactive(), 0);
    // Clear resets the number of objects made too, not just the idle stack.
    EXPECT_EQ(pool.GetCountAll(), 0);
    pool.Release(first);
    pool.Release(b);
    EXPECT_EQ(pool.GetCountInactive(), 2);
}

TEST(ObjectPool, AcceptsAnObjectItNeverMade) {
    ObjectPool<Item> pool;
    const std::shared_ptr<Item> own = pool.Get();
    const auto stranger = std::make_shared<Item>();
    pool.Release(stranger);
    EXPECT_EQ(pool.GetCountAll(), 1);
    // One object made minus one idle gives 0, although own is still held outside the pool.
    EXPECT_EQ(pool.GetCountActive(), 0);
    EXPECT_EQ(pool.Get(), stranger);
}

TEST(ListPool, HandsBackTheReleasedListEmpty) {
    auto list = ListPool<int>::Get();
    list->assign({1, 2, 3, 4, 5});
    const int* storage = list->data();
    ListPool<int>::Release(list);
    const auto again = ListPool<int>::Get();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    // Emptying a vector keeps its capacity, so the push_back below fits into the five old slots
    // without a new allocation.
    EXPECT_EQ(again->capacity(), 5u);
    again->push_back(1);
    EXPECT_EQ(again->data(), storage) << "warm use keeps the list's storage";
}

// A type of this test's own gives it a static pool that the other tests have not touched.
struct Pooled {
    int gets = 0;
};

TEST(StaticObjPool, InitAfterAnImplicitPoolKeepsThePoolWithoutCallbacks) {
    StaticObjPool<Pooled>::Release(std::make_shared<Pooled>());  // before any pool: dropped
    // Get without an earlier Init makes a pool that has no callbacks, and that pool is the one
    // that stays.
    const auto first = StaticObjPool<Pooled>::Get();
    StaticObjPool<Pooled>::Init([](Pooled& a_item) { ++a_item.gets; }, nullptr, nullptr);
    StaticObjPool<Pooled>::Release(first);
    const auto again = StaticObjPool<Pooled>::Get();
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->gets, 0) << "the second Init must not install its callbacks";
    StaticObjPool<Pooled>::Clear();
}

}  // namespace
}  // namespace korvane
