-- Matching: the lobby's start button connects to the gate the server list named, asks for a match
-- and waits, showing so, until the server has told this client its seat and then the whole room.
local Net = require("Net")
local Waiting = require("Waiting")

local Match = {}

local pushes = { "PushEnterRoomRsp", "BroadcastMatchResultRsp" }
local busy = false

local function Fail(text)
  print("match: " .. text)
  Net.Forget(pushes)
  SocketManager.Get():RemoveSocket(Net.Gate)
  Waiting.Show(text)
  -- The notice stays a moment; the lobby beneath is usable again once it goes.
  TimerManager.Get():CreateTimer(2, 1, function()
    Waiting.Hide()
    busy = false
  end)
end

-- `onMatched(room)` gets { roomId, seed, mapId, server = { ip, port }, players = { { playerId, nickname }
-- by seat }, seat, playerId } once the room is complete.
function Match.Start(account, onMatched)
  if busy then
    return
  end
  busy = true
  local room = {}
  local sockets = SocketManager.Get()
  Waiting.Show("正在连接匹配服务器…")

  Net.Listen("PushEnterRoomRsp", function(push)
    room.playerId = push.playerInfo.playerId
    print("match: entered as " .. room.playerId)
  end)
  Net.Listen("BroadcastMatchResultRsp", function(result)
    if result.Code ~= 0 then
      Fail("匹配失败（" .. result.Code .. "）")
      return
    end
    room.roomId = result.battleRoomId
    room.seed = result.randomSeed
    room.mapId = result.mapId
    room.server = { ip = result.Server.Ip, port = tonumber(result.Server.Port) }
    room.players = {}
    for seat, player in ipairs(result.Players) do
      room.players[seat] = { playerId = player.playerId, nickname = player.Nickname }
      if player.playerId == room.playerId then
        room.seat = seat - 1
        -- The gate knows players by seat only; this one shows the name its player chose.
        room.players[seat].nickname = account.nickname
      end
    end
    print("match: room " .. room.roomId .. " of " .. #room.players .. ", seat " .. tostring(room.seat))
    Net.Forget(pushes)
    -- The gate has done its part; the battle goes over its own connection.
    sockets:RemoveSocket(Net.Gate)
    Waiting.Hide()
    busy = false
    onMatched(room)
  end)

  sockets:AddConnectListener(Net.Gate, function(_, connected)
    if not connected then
      Fail("无法连接匹配服务器")
      return
    end
    Waiting.Show("匹配中…")
    Net.Wait("MatchRsp", 10, function(reply)
      if reply.Code ~= 0 then
        Fail("匹配失败（" .. reply.Code .. "）")
        return
      end
      print("match: waiting in " .. reply.roomId)
      Waiting.Show("匹配中… 房间 " .. reply.roomId)
    end, function()
      Fail("匹配服务器没有回应")
    end)
    local request = Pb.MatchReq()
    request.mapId = 1
    Net.Send(Net.Gate, "MatchReq", request)
  end)
  sockets:ConnectSocket(Net.Gate, account.gate.ip, account.gate.port, false)
end

return Match
