-- Value types: constructors, fields, statics, operators mixed with numbers, copies.

case("constructor, static value, operator, field and method", function()
  local speed = Fixed(true, 1500) * Fixed.half
  assert(speed._val == 750, speed._val)
  assert(Fixed.Sin(Fixed(2))._val == 1000)
  assert(math.abs(speed:ToFloat() - 0.75) < 1e-6)
  assert(math.type(speed:ToFloat()) == "float")
end)

case("overloaded constructors are chosen by argument count", function()
  assert(Fixed(3)._val == 3000)
  assert(Fixed(true, 3)._val == 3)
  expect_error("Fixed.new: no overload takes ()", function() return Fixed() end)
  expect_error("Fixed.new: no overload takes (string)", function() return Fixed("1") end)
end)

case("operators mix with Lua integers on either side", function()
  local a = Fixed(2)
  assert((a * 3)._val == 6000)
  assert((3 * a)._val == 6000)
  assert((a + 1)._val == 3000)
  assert((-a)._val == -2000)
  assert((a - Fixed(1))._val == 1000)
  assert((a / Fixed(4))._val == 500)
end)

case("comparisons and equality by value", function()
  assert(Fixed(1) < Fixed(2))
  assert(Fixed(2) <= Fixed(2))
  assert(Fixed(3) > Fixed(2))
  assert(Fixed(1) < 2 and 0 < Fixed(1))
  assert(Fixed(true, 5) == Fixed(true, 5))
  assert(Fixed(true, 5) ~= Fixed(true, 6))
  assert(tostring(Fixed(true, 1500)) == "1.500")
end)

case("an operator defined by the other operand's class is found", function()
  local v = Vec2()
  v.x = Fixed(1)
  v.y = Fixed(2)
  local w = v * Fixed(3)
  assert(w.x._val == 3000 and w.y._val == 6000)
  local u = Fixed(2) * v
  assert(u.y._val == 4000)
end)

case("value types are copied when read and when assigned", function()
  local v = Vec2()
  local x = v.x
  x._val = 42
  assert(v.x._val == 0, "a field read is a copy")
  v.x = x
  x._val = 7
  assert(v.x._val == 42, "an assignment copies")
  local h = Fixed.half
  h._val = 1
  assert(Fixed.half._val == 500, "a static value read is a copy")
end)

case("a wrong operand is an error that names the operator", function()
  expect_error("Fixed.__add", function() return Fixed(1) + "x" end)
  expect_error("Fixed.__mul", function() return Fixed(1) * {} end)
  expect_error("'nope' is not a member of Fixed", function() return Fixed(1).nope end)
  expect_error("Fixed.half: is read-only", function() Fixed.half = Fixed(1) end)
end)

case("Type.Method is the instance method taking the object first", function()
  assert(math.abs(Fixed.ToFloat(Fixed(2)) - 2.0) < 1e-6)
  expect_error("Fixed.ToFloat: self: Fixed expected, got integer", function() Fixed.ToFloat(2) end)
end)
