-- The frame messages of a battle: their fields, their pools and the broadcast read from a frame body.

-- Made by protoc --encode from
-- frameData { frameId: 5 frameCmdData { playerId: "p1" seat: 2 sendTime: 5000000000 type: 3 param1: -1 }
--             frameCmdData { playerId: "p2" param9: 9 } }
-- frameData { frameId: 6 }
local broadcastBytes = "\x0a\x25\x08\x05\x12\x19\x0a\x02\x70\x31\x10\x02\x18\x80\xe4\x97\xd0\x12\x20\x03\x28" ..
  "\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01\x12\x06\x0a\x02\x70\x32\x68\x09\x0a\x02\x08\x06"

local function write(message)
  local stream = MemoryStream()
  ProtoBufSerializer.Serialize(stream, message)
  return stream:ToArray()
end

local function command(player, seat)
  local cmd = Pb.FrameCmdData()
  cmd.playerId = player
  cmd.Seat = seat
  return cmd
end

case("a broadcast read from a frame body shows every command", function()
  local body = "xyz" .. broadcastBytes .. "tail"
  local broadcast = NetPacket.DeserializeBroadcastFrameDataRsp(body, 3, #broadcastBytes)
  local frames = broadcast.frameDatas
  assert(#frames == 2 and frames[1].frameId == 5 and frames[2].frameId == 6)
  local first, second = frames[1].frameCmdDatas[1], frames[1].frameCmdDatas[2]
  assert(first.playerId == "p1" and first.Seat == 2 and first.Type == 3 and first.Param1 == -1)
  assert(first.sendTime == 5000000000 and math.type(first.sendTime) == "integer")
  assert(second.playerId == "p2" and second.Param9 == 9 and second.Param1 == 0)
  assert(#frames[2].frameCmdDatas == 0)
end)

case("a broadcast built by the script is written as the schema encodes it", function()
  local broadcast = Pb.BroadcastFrameDataRsp()
  local frame = Pb.FrameData()
  frame.frameId = 5
  local first = command("p1", 2)
  first.sendTime = 5000000000
  first.Type = 3
  first.Param1 = -1
  local second = command("p2", 0)
  second.Param9 = 9
  frame.frameCmdDatas = {first, second}
  local empty = Pb.FrameData()
  empty.frameId = 6
  broadcast.frameDatas:Add(frame)
  broadcast.frameDatas:Add(empty)
  assert(write(broadcast) == broadcastBytes)
end)

case("a body range outside the body, or a damaged body, is an error", function()
  expect_error("has no range", NetPacket.DeserializeBroadcastFrameDataRsp, broadcastBytes, 1, #broadcastBytes)
  expect_error("has no range", NetPacket.DeserializeBroadcastFrameDataRsp, broadcastBytes, -1, 2)
  expect_error("damaged BroadcastFrameDataRsp", NetPacket.DeserializeBroadcastFrameDataRsp, "\x0a\x25\x08", 0, 3)
end)

case("without a body the broadcast comes from its pool", function()
  ProtoFactory.Dispose()
  local pooled = NetPacket.DeserializeBroadcastFrameDataRsp(nil, 0, 0)
  assert(pooled ~= nil and #pooled.frameDatas == 0)
  ProtoFactory.Recycle(pooled)
  assert(NetPacket.DeserializeBroadcastFrameDataRsp(nil, 0, 0) == pooled)
end)

case("a recycled frame comes back empty, and its commands stay with whoever holds them", function()
  ProtoFactory.Dispose()
  local frame = ProtoFactory.Get(Pb.FrameData)
  frame.frameId = 9
  frame.frameCmdDatas:Add(command("p1", 1))
  local held = frame.frameCmdDatas[1]
  ProtoFactory.Recycle(frame)
  assert(held.playerId == "p1" and held.Seat == 1)
  local again = ProtoFactory.Get(Pb.FrameData)
  assert(again == frame)
  assert(again.frameId == 0 and #again.frameCmdDatas == 0)
end)

case("a recycled request loses its room and its command", function()
  ProtoFactory.Dispose()
  local request = ProtoFactory.Get(Pb.SendFrameDataReq)
  request.roomId = "room"
  request.frameCmdData = command("p1", 3)
  local held = request.frameCmdData
  ProtoFactory.Recycle(request)
  assert(request.roomId == "" and request.frameCmdData == nil)
  assert(held.Seat == 3)
  assert(ProtoFactory.Get(Pb.SendFrameDataReq) == request)
end)

case("a recycled broadcast lets go of its frames, which the script may still read", function()
  local broadcast = NetPacket.DeserializeBroadcastFrameDataRsp(broadcastBytes, 0, #broadcastBytes)
  local frame = broadcast.frameDatas[1]
  ProtoFactory.Recycle(broadcast)
  assert(#broadcast.frameDatas == 0)
  collectgarbage()
  assert(frame.frameId == 5 and frame.frameCmdDatas[1].playerId == "p1")
end)

case("commands have no pool", function()
  assert(ProtoFactory.Get(Pb.FrameCmdData) == nil)
  local cmd = command("p1", 4)
  ProtoFactory.Recycle(cmd)
  assert(cmd.playerId == "p1" and cmd.Seat == 4)
  ProtoFactory.Recycle(nil)
  assert(ProtoFactory.DeepCopy(cmd) == nil)
  expect_error("does not copy messages", ProtoFactory.DeepCopy, Pb.FrameData())
end)

case("a frame field of the wrong kind is an error naming it", function()
  local request = Pb.SendFrameDataReq()
  expect_error("SendFrameDataReq.frameCmdData takes a record of type FrameCmdData, not FrameData",
    function() request.frameCmdData = Pb.FrameData() end)
  expect_error("FrameCmdData.Seat takes an integer, not a text", function() Pb.FrameCmdData().Seat = "2" end)
  expect_error("FrameCmdData.Seat cannot hold", function() Pb.FrameCmdData().Seat = 1 << 40 end)
  expect_error("FrameData has no property frameCmdData", function() return Pb.FrameData().frameCmdData end)
  expect_error("FrameData.frameCmdDatas takes a record of type FrameCmdData, not FrameData",
    function() Pb.FrameData().frameCmdDatas:Add(Pb.FrameData()) end)
end)

case("a command stored in a request is the script's own record", function()
  local request = Pb.SendFrameDataReq()
  local cmd = command("p1", 1)
  request.frameCmdData = cmd
  cmd.Seat = 7
  assert(request.frameCmdData.Seat == 7)
  request.frameCmdData = nil
  assert(request.frameCmdData == nil and cmd.Seat == 7)
end)

case("the pools keep what the script-facing classes promise", function()
  assert(ProtoPoolBase.POOL_SIZE_LIMIT == 1000)
  local pool = FrameDataPool()
  local frame = pool:Get()
  frame.frameId = 4
  pool:Recycle(frame)
  assert(frame.frameId == 0 and pool:Get() == frame)
  ProtoFactory.AddProtoPool(Pb.FrameData, pool)  -- the first pool of a type stays
  expect_error("a pool of FrameData cannot serve Pb.LoginReq", ProtoFactory.AddProtoPool, Pb.LoginReq, pool)
  assert(ProtoFactory.Get(Pb.LoginReq) == nil)
  assert(ProtoBufSerializer.instance ~= nil)
end)

case("the accessors read and write the frame messages by field number", function()
  local frames = FrameDataDecorator()
  local frame = Pb.FrameData()
  frames:SetValue(frame, 8, 1)
  frames:SetValue(frame, command("p1", 1), 2)
  frames:SetValue(frame, command("p2", 2), 2)
  frames:SetValue(frame, 5, 3)
  assert(frame.frameId == 8 and #frame.frameCmdDatas == 2 and frame.frameCmdDatas[2].playerId == "p2")
  assert(frames:GetValue(frame, 1) == 8 and #frames:GetValue(frame, 2) == 2 and frames:GetValue(frame, 3) == nil)
  expect_error("takes a record of type FrameCmdData", function() frames:SetValue(frame, Pb.FrameData(), 2) end)

  local commands = FrameCmdDataDecorator()
  local cmd = Pb.FrameCmdData()
  commands:SetValue(cmd, 5000000000, 3)
  commands:SetValue(cmd, 7, 13)
  assert(commands:GetValue(cmd, 3) == 5000000000 and cmd.Param9 == 7)
  -- A target of another type, or none, is left alone.
  commands:SetValue(frame, 1, 1)
  commands:SetValue(nil, 1, 1)
  assert(commands:GetValue(frame, 1) == nil and frame.frameId == 8)

  local requests = SendFrameDataReqDecorator()
  local request = Pb.SendFrameDataReq()
  requests:SetValue(request, cmd, 2)
  assert(requests:GetValue(request, 2).Param9 == 7)
  local broadcasts = BroadcastFrameDataRspDecorator()
  local broadcast = Pb.BroadcastFrameDataRsp()
  broadcasts:SetValue(broadcast, frame, 1)
  assert(#broadcast.frameDatas == 1 and broadcasts:GetValue(broadcast, 1)[1].frameId == 8)
end)

-- A frame reached through a broadcast and kept after the broadcast let it go, then given commands.
local function keptFrame(letGo)
  local broadcast = ProtoFactory.Get(Pb.BroadcastFrameDataRsp)
  broadcast.frameDatas:Add(ProtoFactory.Get(Pb.FrameData))
  local frame = broadcast.frameDatas[1]
  letGo(broadcast)
  return frame
end

case("records added to a frame kept from a recycled or cleared broadcast stay with the frame", function()
  local ways = {
    recycled = function(broadcast) ProtoFactory.Recycle(broadcast) end,
    cleared = function(broadcast) broadcast.frameDatas:Clear() end,
    replaced = function(broadcast) broadcast.frameDatas = {} end,
  }
  for name, letGo in pairs(ways) do
    local frame = keptFrame(letGo)
    frame.frameId = 9
    for i = 1, 200 do
      frame.frameCmdDatas:Add(command("p" .. i, i))
      -- The broadcast's pool hands out the same instance again, and new frames go into it.
      local again = ProtoFactory.Get(Pb.BroadcastFrameDataRsp)
      again.frameDatas:Add(ProtoFactory.Get(Pb.FrameData))
      ProtoFactory.Recycle(again)
    end
    collectgarbage()
    local read = ProtoBufSerializer.Deserialize(MemoryStream(write(frame)), Pb.FrameData, #write(frame))
    assert(read.frameId == 9 and #read.frameCmdDatas == 200, name)
    assert(read.frameCmdDatas[200].playerId == "p200" and frame.frameCmdDatas[1].Seat == 1, name)
  end
end)

case("a record reached through a message is copied when stored elsewhere, a message of its own is shared", function()
  local broadcast = Pb.BroadcastFrameDataRsp()
  local own = Pb.FrameData()
  broadcast.frameDatas:Add(own)
  local reached = broadcast.frameDatas[1]
  local other = Pb.BroadcastFrameDataRsp()
  other.frameDatas:Add(reached)
  other.frameDatas:Add(own)
  own.frameId = 4
  assert(broadcast.frameDatas[1].frameId == 4 and other.frameDatas[2].frameId == 4)
  assert(other.frameDatas[1].frameId == 0, "the record reached through the broadcast was copied")
end)
