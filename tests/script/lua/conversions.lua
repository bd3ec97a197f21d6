-- Numbers, texts, optional values, out parameters, byte arrays and overloads.

case("integers are range-checked", function()
  assert(Service.TakeInt(2147483647) == 2147483647)
  assert(math.type(Service.TakeInt(3)) == "integer")
  expect_error("Service.TakeInt: argument 1: 2147483648 does not fit in int", function() Service.TakeInt(2147483648) end)
  expect_error("does not fit in int", function() Service.TakeInt(1.5) end)
  assert(Service.TakeInt(2.0) == 2, "a float with an integer value converts")
  assert(Service.TakeUInt(4294967295) == 4294967295)
  expect_error("-1 does not fit in uint", function() Service.TakeUInt(-1) end)
  expect_error("Service.TakeInt: argument 1: int expected, got string", function() Service.TakeInt("3") end)
  expect_error("argument 1: int expected, got nil", function() Service.TakeInt(nil) end)
  expect_error("Service.TakeInt: takes 1 argument, got 0", function() Service.TakeInt() end)
  expect_error("Service.TakeInt: takes 1 argument, got 2", function() Service.TakeInt(1, 2) end)
end)

case("a double keeps 64 bits and a float is single precision", function()
  assert(Service.TakeDouble(0.1) == 0.1)
  assert(Service.TakeFloat(0.1) ~= 0.1)
  assert(math.abs(Service.TakeFloat(0.1) - 0.1) < 1e-7)
  assert(Service.TakeDouble(3) == 3.0)
  expect_error("does not fit in float", function() Service.TakeFloat(1e300) end)
end)

case("overloads: by count and type, an exact match before a conversion", function()
  local s = Service()
  assert(s:Pick(1) == "int")
  assert(s:Pick(1 << 40) == "long", "only a long fits")
  assert(s:Pick(1.5) == "float")
  assert(s:Pick("x") == "string")
  assert(s:Pick(1, 2) == "int,int")
  expect_error("Service.Pick: no overload takes (Service, table)", function() s:Pick({}) end)
  expect_error("Service.Pick: no overload takes (Service, integer, integer, integer)", function() s:Pick(1, 2, 3) end)
end)

case("optional values are nil when absent", function()
  assert(Service.Find("one") == 1)
  assert(Service.Find("two") == nil)
end)

case("out parameters come back as extra results", function()
  local ok, value = Service.TryParse("42")
  assert(ok == true and value == 42)
  ok, value = Service.TryParse("x")
  assert(ok == false and value == 0)
end)

case("byte arrays are Lua strings, embedded zeros kept", function()
  assert(Service.Reverse("ab\0c") == "c\0ba")
  assert(Service.Reverse("") == "")
end)

case("any Lua value crosses as object and comes back as itself", function()
  local s = Service()
  for _, v in ipairs({1, 2.5, "text", true, false}) do
    s.held = v
    assert(s.held == v and math.type(s.held) == math.type(v))
  end
  local t, f, a = {}, function() end, Animal("a")
  s.held = t
  assert(rawequal(s.held, t))
  s.held = f
  assert(rawequal(s.held, f))
  s.held = a
  assert(rawequal(s.held, a))
  s.held = nil
  assert(s.held == nil)
end)

case("static fields and static properties", function()
  Service.counter = 5
  assert(Service.counter == 5 and Service.twiceCounter == 10)
  assert(Service.limit == 99)
  expect_error("Service.limit: is read-only", function() Service.limit = 1 end)
  expect_error("Service.twiceCounter: is read-only", function() Service.twiceCounter = 1 end)
  expect_error("Service.counter: value: int expected, got string", function() Service.counter = "x" end)
end)

case("a property may have a setter alone", function()
  local s = Service()
  s.sink = 4
  assert(s.held == 40)
  expect_error("Service.sink: is write-only", function() return s.sink end)
end)

case("a C++ exception is a Lua error naming the member, with the script's line", function()
  local message = expect_error("Service.Fail: broken", function() Service.Fail("broken") end)
  assert(message:find("conversions.lua:%d+:"), message)
end)
