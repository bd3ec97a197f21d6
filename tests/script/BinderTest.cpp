/*
 * Binds a small struct through the chained class builder, then runs a Lua chunk whose asserts
 * exercise the result. A failed assert leaves Run as an exception, and that fails the test.
 */
#include "script/ScriptDomain.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

struct Counter {
    int value = 0;
    int Add(int a_amount) { return value += a_amount; }
    int Get() const { return value; }
    void Set(int a_value) { value = a_value; }
};

TEST(Binder, Compiles) {
    ScriptDomain domain;
    domain.Class<Counter>("Counter")
        .Constructor<>()
        .Method("Add", &Counter::Add)
        .Property("count", &Counter::Get, &Counter::Set)
        .Field("value", &Counter::value);
    domain.Run("local c = Counter() c:Add(3) assert(c.count == 3) c.count = 5 assert(c.value == 5)", "t.lua");
}

}  // namespace
}  // namespace korvane
