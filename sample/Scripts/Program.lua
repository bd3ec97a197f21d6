-- The sample's entry: the host calls RunGame once the module has loaded and QuitGame as it ends.
local Greeting = require("Greeting")

HotUpdateScripts = HotUpdateScripts or {}
local Program = {}
HotUpdateScripts.Program = Program

local frames = 0

function Program.RunGame()
  print(Greeting.Hello(InitKorvane.Instance.language))
  require("GameData").Load(InitKorvane.Instance.language)

  -- Battle logic runs once a frame through the battle hook.
  BattleStateManager.Get().onUpdate = function()
    frames = frames + 1
  end

  -- Events defined by the host, and one of the module's own.
  local events = EventSystem.Get()
  events:DefineEvent(100, "SampleReady")
  events:RegisterEventHandler(100, function(event)
    print("event " .. event.eventName .. " with " .. event.stringParam)
  end)
  events:SendEvent(100, "a greeting")

  -- Timers run on real time; this one ends the sample after half a second.
  TimerManager.Get():CreateTimer(0.5, 1, function(id)
    print("timer " .. id .. " after " .. frames .. " frames")
    Application.Quit()
  end)
end

function Program.QuitGame()
  print("QuitGame")
end
