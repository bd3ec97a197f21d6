-- The sample's entry: the host calls RunGame once the module has loaded and QuitGame as it ends.
local Greeting = require("Greeting")
local Login = require("Login")
local Sound = require("Sound")

HotUpdateScripts = HotUpdateScripts or {}
local Program = {}
HotUpdateScripts.Program = Program

local frames = 0

-- A unit of the battle, moved with the fixed-point maths so that every client reaches the same bits.
local position = LVector3.zero
local heading = LQuaternion.Euler(0, 30, 0)
local speed = LFloat(true, 1500) * LFloat.half -- 0.75 units a second
local frameTime = LFloat(true, 33)

function Program.RunGame()
  print(Greeting.Hello(InitKorvane.Instance.language))
  require("GameData").Load(InitKorvane.Instance.language)
  Sound.Load()
  Sound.PlayMusic()
  print("click sound " .. Sound.Play(Sound.Click))
  print(speed._val, LMath.Sin(LMath.PIHalf):ToFloat())

  -- Battle logic runs once a frame through the battle hook.
  BattleStateManager.Get().onUpdate = function()
    frames = frames + 1
    position = position + (heading * LVector3.forward) * (speed * frameTime)
  end

  -- Events defined by the host, and one of the module's own.
  local events = EventSystem.Get()
  events:DefineEvent(100, "SampleReady")
  events:RegisterEventHandler(100, function(event)
    print("event " .. event.eventName .. " with " .. event.stringParam)
  end)
  events:SendEvent(100, "a greeting")

  -- Messages are built by name and written to bytes; bytes read back into the reply class.
  local request = Pb.LoginReq()
  request.Cmd = 1001
  request.deviceId = "sample-device"
  local stream = MemoryStream()
  ProtoBufSerializer.Serialize(stream, request)
  local bytes = stream:ToArray()
  local echoed = ProtoBufSerializer.Deserialize(MemoryStream(bytes), Pb.LoginReq, #bytes)
  print("message " .. tostring(echoed) .. " of " .. #bytes .. " bytes, cmd " .. echoed.Cmd .. " from " .. echoed.deviceId)

  -- The lobby login, where scripts see the messages and the tables; with no lobby listening, the
  -- failure callback prints the state and the text.
  Login.Post("127.0.0.1", 9550)

  -- Timers run on real time; this one ends the sample after five seconds, time enough for the recorded
  -- lobby play to end it first.
  TimerManager.Get():CreateTimer(5, 1, function(id)
    print("timer " .. id .. " after " .. frames .. " frames")
    local angle = LMathExtension.GetAngle(position.x, position.z)
    print("the unit walked to " .. tostring(position) .. ", " .. tostring(angle) .. " degrees from +z")
    Application.Quit()
  end)
end

function Program.QuitGame()
  print("QuitGame")
end
