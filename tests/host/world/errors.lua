-- Errors that cross the host on their way back to the script.

case("an error object thrown through the host comes back as itself", function()
  local thrown = { code = 7 }
  local ok, caught = pcall(CallBack, function() error(thrown) end)
  assert(not ok and rawequal(caught, thrown) and caught.code == 7)
  local _, message = pcall(CallBack, function() error("plain text") end)
  assert(tostring(message):find("world/errors.lua:7: plain text", 1, true), tostring(message))
end)

case("a failing engine step is logged with the script's traceback and the next step still runs", function()
  local Faulty = ScriptComponent.Class("Faulty", { ticks = 0 })
  local function explode() error("step fault") end
  function Faulty:Update() self.ticks = self.ticks + 1 explode() end
  local Steady = ScriptComponent.Class("Steady", { ticks = 0 })
  function Steady:Update() self.ticks = self.ticks + 1 end
  local object = GameObject.Create("faulty")
  local faulty, steady = object:AddComponent(Faulty), object:AddComponent(Steady)
  ClearLog()
  RunFrames(2)
  assert(faulty.ticks == 2 and steady.ticks == 2)
  assert(LoggedErrors("step fault") == 2 and LoggedErrors("explode") == 2, ErrorLines())
  Object.Destroy(object)
  RunFrames(1)
end)

case("cyclic and deeply nested tables handed to the host are errors", function()
  local object = GameObject.Create("receiver")
  local cyclic = {}
  cyclic[1] = cyclic
  local deep = {}
  local at = deep
  for _ = 1, 100000 do at[1] = {} at = at[1] end
  for _, value in ipairs({ cyclic, deep }) do
    expect_error("SendMessage", function() object:SendMessage("Anything", value) end)
    expect_error("Json.Encode", function() Json.Encode(value) end)
  end
  Object.Destroy(object)
  RunFrames(1)
end)
