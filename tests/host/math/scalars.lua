-- LFloat, LMath, LMathExtension, Random and the hashes, as a game script uses them.

case("the documented example: constructor, static value, operator, field, static call, method", function()
  local speed = LFloat(true, 1500) * LFloat.half
  same(speed._val, expect.speed, "speed._val")
  same(LMath.Sin(LMath.PIHalf):ToFloat(), expect.sinPiHalf, "Sin(PIHalf)")
end)

case("operators mix with Lua integers on either side", function()
  local cases = {
    {LFloat(true, 7000) / 2, expect.quotient, "LFloat / int"},
    {5000 / LFloat(true, 2500), expect.intOverLFloat, "int / LFloat"},
    {3 + LFloat.half, expect.intPlus, "int + LFloat"},
    {2 - LFloat.half, expect.intMinus, "int - LFloat"},
    {LFloat(true, 1234) * 3, expect.timesInt, "LFloat * int"},
    {3 * LFloat(true, 1234), expect.intTimes, "int * LFloat"},
    {LFloat(true, 1) * LFloat.half, expect.tiny, "a product truncates toward zero"},
    {LFloat(true, 3000000) / LFloat(true, 2000), expect.divided, "LFloat / LFloat"},
    {LFloat.FLT_MAX + LFloat(true, 1), expect.wrapped, "a sum wraps at 32 bits"},
    {LFloat.FLT_MIN / -1, expect.minOverMinusOne, "the most negative value over -1 wraps"},
  }
  for _, c in ipairs(cases) do same(c[1]._val, c[2], c[3]) end
  same((-LFloat.half)._val, -500, "negation")
end)

case("comparisons and equality, also against integers", function()
  assert(LFloat.one > 0 and LFloat.one >= 1 and LFloat.one <= 1 and 0 < LFloat.one)
  assert(not (LFloat.half > 1) and 1 >= LFloat.half and LFloat.half < LFloat.one)
  assert(LFloat(true, 500) == LFloat.half, "equal raw values are equal")
  assert(LFloat(false, 500) == LFloat.half, "the flag takes no part in equality")
  assert(LFloat.half ~= LFloat.one)
  same(tostring(LFloat(true, -1500)), expect.text)
  same(LFloat(true, -1500):ToString(), expect.text)
end)

case("static values are copies: changing one leaves the original", function()
  local one = LFloat.one
  one._val = 7
  same(LFloat.one._val, 1000)
  same(LFloat.one._raw, true)
end)

case("whole numbers pass where an LFloat is taken, and convert both ways", function()
  same(LMath.Lerp(0, 10, LFloat.half)._val, expect.lerp, "Lerp with integers")
  same(LMath.Sqrt(LFloat(2))._val, expect.sqrtTwo, "Sqrt(LFloat)")
  same(LMath.Sqrt(99), expect.sqrtInt, "Sqrt(int) stays an int")
  same(LMath.Sqrt(1 << 40), expect.sqrtLong, "Sqrt(long) for a value beyond int")
  same(LMath.Abs(-3), 3, "Abs of an int is an int")
  same(LMath.Abs(LFloat(-3))._val, 3000)
  same(LFloat.op_Implicit(4)._val, 4000)
  same(LFloat.op_Implicit(LFloat(true, 4999)), 4)
  same(LFloat(true, 1 << 32)._val, 0, "a long raw value keeps its low 32 bits")
  -- 3e9 x 1000 keeps its low 32 bits; a double scales in 64 bits where a float rounds to 128s.
  same(LFloat.op_Explicit(3000000000)._val, 2112827392, "explicit from long")
  same(LFloat.op_Explicit(2147483.5)._val, 2147483500, "explicit from double")
  same(LFloat(2147483.5)._val, 2147483520, "the float constructor rounds in single precision")
  same(LFloat.op_Explicit(LFloat(70000)), 4464, "explicit to short keeps the low 16 bits")
end)

case("LMath and LMathExtension answer as in C++", function()
  same(LMath.Round(LFloat(true, 2500))._val, expect.round, "Round")
  same(LMath.Atan2(1, -1)._val, expect.atan2, "Atan2")
  same(LMath.Acos(LFloat(true, -2000))._val, expect.acos, "Acos beyond -1")
  same(LMath.CeilToInt(LFloat(true, -1500)), expect.ceil, "CeilToInt")
  same(LMath.FloorToInt(LFloat(true, -1)), expect.floor, "FloorToInt")
  same(LMath.GetCenterPosition(LFloat.half)._val, expect.centerPosition, "GetCenterPosition")
  same(LMath.Vector2DistanceSquare(1, 2, 4, 6), expect.distanceSquare, "Vector2DistanceSquare(int...)")
  same(LMath.Max({LFloat(1), LFloat(true, 2500), LFloat(-4)})._val, expect.maxOfList, "Max of a sequence")
  same(LMathExtension.GetAngle(3, 4), expect.groundAngle, "GetAngle(int, int)")
  same(LMathExtension.ToLFloat(1.25)._val, expect.toLFloat, "ToLFloat(float)")
  local s, c = LMath.SinCos(LFloat(true, 785))
  same(s._val, expect.sin, "SinCos sine")
  same(c._val, expect.cos, "SinCos cosine")
  assert(LMath.IsInRect(0.5, 0.5, 0, 1, 0, 1) and not LMath.IsInRect(1, 0.5, 0, 1, 0, 1))
end)

case("Random draws the C++ sequence", function()
  local random = Random(1)
  same(random:Next(), expect.firstNext, "first Next")
  same(random:Next(), expect.secondNext, "second Next")
  random:Next()
  same(random.randSeed < 0, expect.seedTopBit, "the state's top bit reads as a negative integer")
  assert(expect.seedTopBit, "the case needs a state above 2^63")
  local copy = Random(0)
  copy.randSeed = random.randSeed
  same(copy:Next(), expect.laterNext, "a seed read and written back, with all 64 bits in use")
  local ranged = Random(7)
  same(ranged:Range(10, 20), expect.range, "Range(int, int)")
  same(ranged:Range(LFloat.zero, LFloat(3))._val, expect.rangeF, "Range(LFloat, LFloat)")
  same(Random(1).value._val, expect.value, "value")
  local held = Random(1)
  local alias = held
  alias:Next()
  assert(held.randSeed == alias.randSeed and held.randSeed ~= Random(1).randSeed, "a Random is one object")
end)

case("hashes return the index they were given as well", function()
  local hash, index = HashCodeExtension.GetHash(LFloat(true, -1), 5)
  same(hash, expect.hashF, "hash of an LFloat")
  same(index, 5, "the index comes back")
  same((HashCodeExtension.GetHash("abc", 5)), expect.hashText, "hash of a text")
  same((HashCodeExtension.GetHash(LVector3(true, 1, 2, 3), 5)), expect.hashV3, "hash of an LVector3")
  same(PrimerLUT.GetPrimer(-1), 9973)
  same(#LUTSinCos.sin_table, LUTSinCos.COUNT)
end)

case("a zero divisor is a Lua error, never a signal", function()
  for _, divide in ipairs({
    function() return LFloat.one / LFloat.zero end,
    function() return LFloat.one / 0 end,
    function() return 5 / LFloat.zero end,
    function() return LVector3.one / LFloat.zero end,
    function() return Random(1):Next(0) end,
  }) do
    expect_error("division by zero", divide)
  end
  local message = expect_error("division by zero", function() return LFloat.one / 0 end)
  assert(message:find("scalars.lua", 1, true), "the error points at the script: " .. message)
end)

case("a wrong type or a number out of range is a Lua error naming the member", function()
  expect_error("LMath.Sin: argument 1: LFloat expected, got string", function() LMath.Sin("x") end)
  expect_error("LMath.Sin", function() LMath.Sin(0.5) end)
  expect_error("LFloat.new: no overload takes", function() LFloat(true, 1.5) end)
  expect_error("does not fit in uint", function() LMath.Sqrt32(-1) end)
  expect_error("Random.new: no overload takes (integer)", function() Random(-1) end)
  expect_error("LFloat", function() return LFloat.one * "2" end)
  expect_error("LFloat", function() return LFloat.one + 2^40 end)
  expect_error("'5' cannot be greater than 1", function() Random(1):Range(LFloat(5), LFloat(1)) end)
  expect_error("LFloat.FLT_MAX", function() LFloat.FLT_MAX = LFloat.one end)
end)
