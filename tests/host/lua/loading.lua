-- Loading chunks from text: a chunk sees the globals unless it is given an environment, as in
-- stock Lua, and only text loads.

case("a chunk loaded without an environment sees the globals", function()
  assert(load("y = 5 return y")() == 5)
  assert(y == 5, "it wrote the global")
  assert(load("return y", "=named")() == 5)
  assert(load("return y", "=named", "bt")() == 5)
  local pieces = { "return ", "y + 1" }
  assert(load(function() return table.remove(pieces, 1) end)() == 6, "a reader function works too")
  y = nil
end)

case("a chunk given an environment sees that one, nil included", function()
  local env = { z = 3 }
  assert(load("w = z * 2 return w", "=env", "t", env)() == 6)
  assert(env.w == 6 and w == nil)
  expect_error("_ENV", load("return q.r", "=nil env", "t", nil))
end)

case("a file loaded without an environment sees the globals", function()
  local path = os.tmpname()
  local file = assert(io.open(path, "w"))
  file:write("seen = (seen or 0) + 1 return seen")
  file:close()
  assert(assert(loadfile(path))() == 1)
  assert(dofile(path) == 2)
  local env = {}
  assert(assert(loadfile(path, "t", env))() == 1 and env.seen == 1 and seen == 2)
  os.remove(path)
  seen = nil
end)

case("compiled chunks are refused", function()
  local chunk, message = load(string.dump(function() return 1 end))
  assert(chunk == nil and message:find("binary chunk", 1, true), tostring(message))
end)
