-- Script functions as host callbacks.

case("the same function is the same callback, so it can be unregistered", function()
  local s = Service()
  local seen = {}
  local function listener(v) seen[#seen + 1] = v end
  s:On(listener)
  s:On(function(v) seen[#seen + 1] = -v end)
  assert(s:Fire(3) == 2)
  s:Off(listener)
  assert(s.listeners == 1)
  s:Fire(4)
  assert(#seen == 3 and seen[1] == 3 and seen[2] == -3 and seen[3] == -4)
end)

case("results cross back with the same rules", function()
  assert(Service.Apply(function(v) return v * 2 end, 21) == 42)
  expect_error("callback: result: int expected, got string", function()
    Service.Apply(function() return "x" end, 1)
  end)
  expect_error("does not fit in int", function() Service.Apply(function() return 1 << 40 end, 1) end)
end)

case("a comparison function sorts a host list", function()
  local zoo = Zoo()
  for _, name in ipairs({"d", "b", "a", "c"}) do zoo:Make("dog", name) end
  zoo:Sort(function(x, y)
    if x.name < y.name then return -1 elseif x.name > y.name then return 1 else return 0 end
  end)
  local names = zoo:Names()
  assert(names[1] == "a" and names[2] == "b" and names[3] == "c" and names[4] == "d")
  assert(zoo.animals[1]:Fetch(1) == 2, "comparison arguments and list items are the most-derived class")
end)

case("an error inside a callback reaches the script that called the host", function()
  local message = expect_error("deep trouble", function()
    Service.Call(function() error("deep trouble") end)
  end)
  assert(message:find("callbacks.lua:%d+: deep trouble"), message)
  local thrown = {}
  local ok, err = pcall(Service.Call, function() error(thrown) end)
  assert(not ok and rawequal(err, thrown), "the error object itself comes back")
end)

case("endless recursion through a callback is an error", function()
  local function again() Service.Call(again) end
  local message = expect_error("stack overflow", again)
end)

case("a callback made in a coroutine outlives it", function()
  local s = Service()
  local total = 0
  local onMain
  local co = coroutine.create(function()
    s:On(function(v) total = total + v; onMain = select(2, coroutine.running()) end)
    coroutine.yield()
  end)
  coroutine.resume(co)
  co = nil
  collectgarbage()
  s:Fire(5)
  assert(total == 5 and onMain, "called on the main state")
  -- And one whose coroutine died of an error.
  local broken = coroutine.create(function()
    s:On(function(v) total = total + 10 * v end)
    error("gone")
  end)
  assert(not coroutine.resume(broken))
  s:Fire(1)
  assert(total == 16)
end)
