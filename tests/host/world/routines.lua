-- Lua coroutines run as stepwise routines of their component.

local Runner = ScriptComponent.Class("Runner", {})

local function holder()
  local object = GameObject.Create("runner")
  return object, object:AddComponent(Runner)
end

case("a routine waits for frames, seconds, a condition, a request and another routine", function()
  local object, runner = holder()
  local trail = {}
  local gate = false
  local inner = runner:StartRoutine(function()
    coroutine.yield(Wait.Frames(2))
    trail[#trail + 1] = "inner"
  end)
  WriteResource("Text/note.txt", "hello")
  local outer = runner:StartRoutine(function()
    coroutine.yield(inner)
    trail[#trail + 1] = "after inner"
    coroutine.yield(0.25)
    trail[#trail + 1] = "after seconds"
    coroutine.yield(function() return gate end)
    trail[#trail + 1] = "after gate"
    local completed
    local request = Assets.LoadAsync("note", "TextAsset", function(done) completed = done end)
    coroutine.yield(request)
    assert(completed == request, "the completion gets the request the script holds")
    assert(request.error == "", request.error)
    trail[#trail + 1] = request.asset.text
  end)
  assert(#trail == 0 and outer.isRunning)
  RunFrames(2)
  assert(table.concat(trail, ",") == "inner,after inner", table.concat(trail, ","))
  RunFrames(2)
  assert(#trail == 2, "a quarter second has not passed")
  RunFrames(1)
  assert(trail[3] == "after seconds")
  RunFrames(3)
  assert(#trail == 3, "the condition holds it")
  gate = true
  ClearLog()
  RunFrames(5)
  assert(LoggedErrors("") == 0, ErrorLines())
  assert(table.concat(trail, ",") == "inner,after inner,after seconds,after gate,hello", table.concat(trail, ","))
  expect_error("destroyed", function() return outer.isRunning end)
  Object.Destroy(object)
  RunFrames(1)
end)

case("a routine dies with its owner and can be stopped", function()
  local object, runner = holder()
  local steps = 0
  local routine = runner:StartRoutine(function() while true do steps = steps + 1 coroutine.yield() end end)
  RunFrames(2)
  local before = steps
  assert(before >= 2)
  runner:StopRoutine(routine)
  RunFrames(2)
  assert(steps == before)
  expect_error("Routine.isRunning: the Routine has been destroyed", function() return routine.isRunning end)
  runner:StartRoutine(function() while true do steps = steps + 1 coroutine.yield() end end)
  Object.Destroy(object)
  RunFrames(1)
  local atDeath = steps
  RunFrames(3)
  assert(steps == atDeath, "nothing of it runs after its owner is gone")
end)

case("a failing routine is logged with its traceback and the frame goes on", function()
  local object, runner = holder()
  ClearLog()
  local others = 0
  runner:StartRoutine(function() while true do others = others + 1 coroutine.yield() end end)
  local function deepest() error("the routine broke") end
  runner:StartRoutine(function() coroutine.yield() deepest() end)
  RunFrames(3)
  assert(LoggedErrors("the routine broke") == 1, "logged once")
  assert(LoggedErrors("deepest") == 1, "with the coroutine's traceback")
  assert(others >= 3, "the other routine went on")
  runner:StartRoutine(function() coroutine.yield({}) end)
  RunFrames(1)
  assert(LoggedErrors("a routine cannot wait for a table") == 1)
  expect_error("a routine is a function or a coroutine", function() runner:StartRoutine(5) end)
  Object.Destroy(object)
  RunFrames(1)
end)

case("a callback without arguments that the host calls may wait", function()
  local trail = {}
  CallBack(function()
    trail[#trail + 1] = "first step at once"
    coroutine.yield(Wait.Frames(2))
    trail[#trail + 1] = "later"
  end)
  assert(table.concat(trail, ",") == "first step at once")
  RunFrames(2)
  assert(table.concat(trail, ",") == "first step at once,later")
  expect_error("at once", function() CallBack(function() error("at once") end) end)
end)
