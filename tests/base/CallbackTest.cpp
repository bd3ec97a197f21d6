/*
 * Pins down when two callbacks count as equal and what calling an empty one does. Bound methods
 * compare by object and method together, lambdas by the callback they were copied from, and keyed
 * callbacks by their key alone.
 */
#include "base/Callback.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

struct Counter {
    int total = 0;
    void Add(int a_value) { total += a_value; }
    void Sub(int a_value) { total -= a_value; }
};

TEST(Callback, IdentityFollowsWhatItWasMadeFrom) {
    Counter first, second;
    const auto add = Callback<void(int)>::Bind(&first, &Counter::Add);
    EXPECT_EQ(add, Callback<void(int)>::Bind(&first, &Counter::Add));
    EXPECT_NE(add, Callback<void(int)>::Bind(&first, &Counter::Sub));
    EXPECT_NE(add, Callback<void(int)>::Bind(&second, &Counter::Add));

    const Callback<void(int)> lambda = [&first](int a_value) { first.Add(a_value); };
    const Callback<void(int)> copy = lambda;
    // Has the same body and capture as lambda but was built separately, so it must differ; only
    // copying passes the identity on.
    const Callback<void(int)> twin = [&first](int a_value) { first.Add(a_value); };
    EXPECT_EQ(lambda, copy);
    EXPECT_NE(lambda, twin);

    EXPECT_EQ(Callback<void(int)>(), nullptr);
    EXPECT_NE(lambda, Callback<void(int)>());
    add(5);
    copy(2);
    EXPECT_EQ(first.total, 7);
}

TEST(Callback, KeyedCallbacksAreOneCallback) {
    CallbackKey key;
    key.words = {1, 2, 3};
    const auto left = Callback<int()>::WithKey(key, [] { return 1; });
    const auto right = Callback<int()>::WithKey(key, [] { return 2; });
    EXPECT_EQ(left, right);
    // Equal keys do not merge the bodies: 1 + 2 shows that each side still runs its own.
    EXPECT_EQ(left() + right(), 3);
}

TEST(Callback, CallingAnEmptyOneThrowsInsteadOfCrashing) {
    EXPECT_THROW(Callback<int()>()(), std::bad_function_call);
    EXPECT_THROW(Callback<void(int)>(nullptr)(1), std::bad_function_call);
}

}  // namespace
}  // namespace korvane
