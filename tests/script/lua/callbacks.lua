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
  expect_error("Service.Apply: callback result: int expected, got string", function()
    Service.Apply(function() return "x" end, 1)
  end)
  expect_error("Service.Apply: callback result: 1099511627776 does not fit in int", function()
    Service.Apply(function() return 1 << 40 end, 1)
  end)
  local message = expect_error("Service.Apply", function() Service.Apply(function() end, 1) end)
  assert(message:find("^lua/callbacks.lua:%d+:"), message)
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

case("nil where the host calls back is an error, not a crash", function()
  local zoo = Zoo()
  zoo:Make("dog", "a")
  zoo:Make("dog", "b")
  expect_error("Zoo.Sort: bad_function_call", function() zoo:Sort(nil) end)
end)

case("records held by value are compared as copies", function()
  local list = {}
  for i, street in ipairs({"Oak", "Ash", "Elm"}) do
    list[i] = Pb.Address()
    list[i].street = street
  end
  local streets = Service.SortStreets(list, function(a, b)
    a.street = "changed"  -- a copy: the host's record stays as it was
    return 0
  end)
  assert(streets[1] == "Oak" and streets[3] == "Elm")
  streets = Service.SortStreets(list, function(a, b) return a.street < b.street and -1 or (a.street > b.street and 1 or 0) end)
  local seen = {}
  for i, street in ipairs(streets) do seen[i] = street end
  assert(#seen == 3 and seen[1] == "Ash" and seen[2] == "Elm" and seen[3] == "Oak")
end)

case("bound members work inside a coroutine; a callback runs on the main state, where it cannot yield", function()
  local co = coroutine.wrap(function()
    local sum = Fixed(1) + Fixed(2)
    coroutine.yield(sum._val)
    expect_error("attempt to yield from outside a coroutine", function()
      Service.Call(function() coroutine.yield() end)
    end)
    return "done"
  end)
  assert(co() == 3000)
  assert(co() == "done")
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
