-- The sample's entry: the host calls RunGame once the module has loaded and QuitGame as it ends.
local Greeting = require("Greeting")

HotUpdateScripts = HotUpdateScripts or {}
local Program = {}
HotUpdateScripts.Program = Program

local frames = 0

function Program.RunGame()
  print(Greeting.Hello(InitKorvane.Instance.language))

  -- Texts in the player's language; the file carries both, each read under its own name.
  local texts = AppConst.XmlAssetPaht .. "/Language"
  if InitKorvane.Instance.language == ELanguage.EN then
    TR.Add(texts .. ".xml", TR.EType.EN)
    TR.SetCurrent(TR.EType.EN)
  else
    TR.Add(texts, TR.EType.CN)
    TR.SetCurrent(TR.EType.CN)
  end
  print(TR.Value("welcome", "Korvane"))

  -- Static data: a table read by id and column, and the command ids of the lobby's messages.
  local heroes = BaseTable.Load(AppConst.TableAssetPath .. "/Hero")
  for _, row in ipairs(heroes:GetRowData()) do
    local skills = heroes:GetIntArrayValue(row, "skills")
    print(heroes:GetStringValue(row, "name") .. " hp " .. heroes:GetIntValue(row, "hp") .. ", " .. #skills .. " skills")
  end
  print("LoginReq is command " .. JsonBase.Load():GetCmdID("LoginReq"))

  -- Player names pass the word filter before they are shown.
  Utility.InitializeSensitiveWords()
  print(Utility.IsContainSensitiveWords("a cheat named fool"))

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
