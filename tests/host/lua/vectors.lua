-- The engine's 2D and 3D vectors and its quaternion as script values.

local function near(a, b) return math.abs(a - b) < 1e-4 end

case("vectors add, scale, compare and are copied when they cross", function()
  local a, b = Vector3(1, 2, 3), Vector3(4, 5, 6)
  local sum = a + b
  assert(sum == Vector3(5, 7, 9) and a - b == Vector3(-3, -3, -3) and -a == Vector3(-1, -2, -3))
  assert(a * 2 == Vector3(2, 4, 6) and a / 2 == Vector3(0.5, 1, 1.5))
  assert(near(Vector3.Dot(a, b), 32) and Vector3.Cross(Vector3.right, Vector3.up) == Vector3.forward)
  assert(near(Vector3(3, 4, 0).magnitude, 5) and near(Vector3(0, 0, 9).normalized.z, 1))
  local zero = Vector3.zero
  zero.x = 7
  assert(Vector3.zero.x == 0, "a static value is a copy")
  local flat = Vector2(3, 4) + Vector2(1, 1)
  assert(flat == Vector2(4, 5) and flat.x == 4)
  expect_error("Vector3", function() return a + "x" end)
end)

case("a quaternion turns vectors and reads back its angles", function()
  local turn = Quaternion.Euler(0, 90, 0)
  local turned = turn * Vector3.forward
  assert(near(turned.x, 1) and near(turned.z, 0))
  assert(near(turn.eulerAngles.y, 90))
  local both = turn * turn
  assert(near((both * Vector3.forward).z, -1))
  assert(near(Quaternion.Angle(Quaternion.identity, turn), 90))
  assert(near(math.abs(Quaternion.Dot(Quaternion.Inverse(turn) * turn, Quaternion.identity)), 1))
end)
