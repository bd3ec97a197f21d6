-- The battle: the arena scene, the connection to the battle server, and the lock-step loop. The logic
-- moves only when a relayed frame arrives; this client's own input reaches it only through the server,
-- as everyone else's does. The joystick sends a move whenever its direction changes and the fire button
-- a shot the way the unit faces.
local BattleLogic = require("BattleLogic")
local BattleView = require("BattleView")
local Net = require("Net")

local Battle = {}

local pushes = { "BattleStartRsp", "BroadcastFrameDataRsp", "BroadcastBattleResultRsp" }
local current

-- A direction in thousandths from the joystick's angle, clockwise from screen-up, which is +z.
local function FromAngle(angle)
  local radians = math.rad(angle)
  return math.floor(math.sin(radians) * 1000 + 0.5), math.floor(math.cos(radians) * 1000 + 0.5)
end

local function SendCommand(room, type, x, z)
  local command = Pb.FrameCmdData()
  command.playerId = room.playerId
  command.Seat = room.seat
  command.Type = type
  command.Param1 = x
  command.Param2 = z
  local request = Pb.SendFrameDataReq()
  request.roomId = room.roomId
  request.frameCmdData = command
  Net.Send(Net.Battle, "SendFrameDataReq", request)
end

local function OpenControls(battle)
  local screen = GuiManager.Get():CreateGuiScene("Battle"):LoadGuiObject("Battle", "UI/Battle")
  screen:Show(false, nil)
  screen:MoveToFront()
  battle.info = screen:GetControl(3):ToGuiText()
  battle.info.text = "等待其他玩家…"

  local sentX, sentZ = 0, 0
  screen:GetControl(1):ToJoy().OnDragDeal = function(angle, stopped)
    if not battle.started then
      return
    end
    local x, z = 0, 0
    if not stopped then
      x, z = FromAngle(angle)
    end
    if x ~= sentX or z ~= sentZ then
      sentX, sentZ = x, z
      SendCommand(battle.room, BattleLogic.Move, x, z)
    end
  end
  -- The fire button shows once the battle has started.
  battle.fire = screen:GetControl(2):ToCircularButton()
  battle.fire.OnClick = function()
    SendCommand(battle.room, BattleLogic.Fire, 0, 0)
  end
  battle.fire:Hide()
end

-- Frames are applied in frameId order; one that comes early waits for those before it, and one
-- already applied is dropped.
local function Receive(battle, frame)
  if frame.frameId <= battle.logic.frame then
    return
  end
  battle.pending[frame.frameId] = frame
  while battle.pending[battle.logic.frame + 1] do
    local next = battle.pending[battle.logic.frame + 1]
    battle.pending[next.frameId] = nil
    battle.logic:Apply(next)
    print("battle frame " .. next.frameId .. " state " .. battle.logic:Hash())
    battle.view:Follow(battle.logic)
  end
  battle.info.text = string.format("第 %d 帧", battle.logic.frame)
end

-- `room` is what matching learnt (see Match.Start); `onResult(result)` gets the server's BroadcastBattleResultRsp once the battle is over.
function Battle.Start(room, onResult)
  SceneManager.LoadScene("Arena")
  local logic = BattleLogic.New(room.players)
  local battle = { room = room, logic = logic, pending = {}, started = false }
  battle.view = BattleView.New(logic, room.seat + 1)
  current = battle
  OpenControls(battle)

  BattleStateManager.Get().onUpdate = function()
    battle.view:Tick(Time.deltaTime)
  end

  Net.Listen("BattleStartRsp", function(start)
    print("battle: start, master " .. start.masterPlayerId)
    battle.started = true
    battle.info.text = "战斗开始"
    battle.fire:Show()
  end)
  Net.Listen("BroadcastFrameDataRsp", function(message)
    for _, frame in ipairs(message.frameDatas) do
      Receive(battle, frame)
    end
  end)
  Net.Listen("BroadcastBattleResultRsp", function(result)
    print("battle: over after frame " .. logic.frame)
    Battle.Stop()
    onResult(result)
  end)

  local sockets = SocketManager.Get()
  sockets:AddConnectListener(Net.Battle, function(_, connected)
    if not connected then
      battle.info.text = "无法连接战斗服务器"
      return
    end
    Net.Wait("BattleReadyRsp", 10, function(reply)
      print("battle: ready " .. reply.Code)
    end, function()
      battle.info.text = "战斗服务器没有回应"
    end)
    Net.Send(Net.Battle, "BattleReadyReq", Pb.BattleReadyReq())
  end)
  sockets:ConnectSocket(Net.Battle, room.server.ip, room.server.port, false)
end

-- Ends the battle's loop and its views; the connection stays for the result screen to close.
function Battle.Stop()
  if not current then
    return
  end
  Net.Forget(pushes)
  BattleStateManager.Get().onUpdate = nil
  current.view:Dispose()
  GuiManager.Get():DestroyGuiScene("Battle")
  current = nil
end

return Battle
