-- Messages as a script builds, writes and reads them.

-- Bytes made by protoc --encode from the text form beside each.
-- LoginRsp: code: 7 extraMessage { redDotList { messageType: 3 num: 2 } redDotList { messageType: 4 num: 1 } }
--           userId: "u-42" password: "p"
local loginRspBytes = "\x08\x07\x12\x0c\x0a\x04\x08\x03\x10\x02\x0a\x04\x08\x04\x10\x01\x1a\x04\x75\x2d\x34\x32\x2a\x01\x70"
-- LoginReq: cmd: 1001 deviceId: "dev" officialGame { account: "ann" }
local loginReqBytes = "\x08\xe9\x07\x12\x03\x64\x65\x76\x2a\x05\x0a\x03\x61\x6e\x6e"

local function read(bytes, type)
  return ProtoBufSerializer.Deserialize(MemoryStream(bytes), type, #bytes)
end

local function write(message)
  local stream = MemoryStream()
  ProtoBufSerializer.Serialize(stream, message)
  return stream:ToArray()
end

case("the login exchange as the module writes it, up to the post", function()
  local request = Pb.LoginReq()
  request.Cmd = 1001
  local stream = MemoryStream()
  ProtoBufSerializer.Serialize(stream, request)
  assert(stream:ToArray() == "\x08\xe9\x07")
  local bytes = loginRspBytes  -- what the lobby answers
  local reply = ProtoBufSerializer.Deserialize(MemoryStream(bytes), Pb.LoginRsp, #bytes)
  assert(reply.Code == 7 and reply.userId == "u-42")
end)

case("a login request is written as the server's schema encodes it", function()
  local request = Pb.LoginReq()
  request.Cmd = 1001
  request.deviceId = "dev"
  local game = Pb.OfficialGame()
  game.Account = "ann"
  request.officialGame = game
  assert(write(request) == loginReqBytes)
end)

case("a login reply is read under its property names", function()
  local reply = read(loginRspBytes, Pb.LoginRsp)
  assert(reply.Code == 7 and math.type(reply.Code) == "integer")
  assert(reply.userId == "u-42" and reply.Password == "p")
  assert(reply.tarnelPayChannelID == 0)
  local dots = reply.extraMessage.redDotLists
  assert(#dots == 2)
  assert(dots[1].messageType == 3 and dots[1].Num == 2)
  assert(dots[2].messageType == 4 and dots[2].Num == 1)
  assert(dots[3] == nil and dots[0] == nil)
end)

case("a message read back equals what was written", function()
  local request = read(loginReqBytes, Pb.LoginReq)
  assert(request.Cmd == 1001 and request.deviceId == "dev" and request.officialGame.Account == "ann")
  assert(write(request) == loginReqBytes)
end)

case("a new message holds the defaults and writes nothing", function()
  local reply = Pb.LoginRsp()
  assert(reply.Code == 0 and reply.userId == "" and reply.extraMessage == nil)
  assert(write(reply) == "")
  local data = Pb.LoginDataGetRsp()
  assert(data.dayTaskLists == nil, "an absent packed array reads as nil")
  assert(#Pb.ExtraMessage().redDotLists == 0)
end)

case("a packed array is assigned from a sequence and reads as a list", function()
  local data = Pb.LoginDataGetRsp()
  data.dayTaskLists = {5, 6, 7}
  local list = data.dayTaskLists
  assert(#list == 3 and list[1] == 5 and list[3] == 7)
  list:Add(8)
  list[1] = 50
  assert(#data.dayTaskLists == 4 and data.dayTaskLists[1] == 50 and data.dayTaskLists[4] == 8)
  list:Clear()
  assert(data.dayTaskLists == nil, "an emptied packed array is absent again")
  assert(write(data) == "")
end)

case("integers are range-checked for their field", function()
  local request = Pb.LoginReq()
  request.Cmd = 2147483647
  request.Cmd = -2147483648
  assert(request.Cmd == -2147483648)
  expect_error("LoginReq.Cmd cannot hold 2147483648", function() request.Cmd = 2147483648 end)
  request.Cmd = 4.0
  assert(request.Cmd == 4 and math.type(request.Cmd) == "integer")
  expect_error("LoginReq.Cmd takes an integer", function() request.Cmd = 4.5 end)
  local command = Pb.FrameCmdData()
  command.sendTime = 5000000000
  assert(command.sendTime == 5000000000)
end)

case("a negative int32 takes ten bytes, as the schema's encoding has it", function()
  local request = Pb.LoginReq()
  request.Cmd = -1
  assert(write(request) == "\x08\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01")
end)

case("a wrong type or an unknown property names the message and the property", function()
  local request = Pb.LoginReq()
  expect_error("LoginReq.Cmd takes an integer, not a text", function() request.Cmd = "1" end)
  expect_error("LoginReq.deviceId takes a text, not an integer", function() request.deviceId = 5 end)
  expect_error("LoginReq.officialGame takes a record of type OfficialGame, not GoogleGame",
    function() request.officialGame = Pb.GoogleGame() end)
  expect_error("LoginReq.officialGame takes a record of type OfficialGame, not a table",
    function() request.officialGame = {} end)
  expect_error("LoginReq.Cmd takes an integer, not a function", function() request.Cmd = print end)
  expect_error("LoginReq has no property cmd", function() return request.cmd end)
  expect_error("LoginReq has no property Code", function() request.Code = 1 end)
  expect_error("ExtraMessage.redDotLists takes a record of type RedDotInfo, not an integer",
    function() Pb.ExtraMessage().redDotLists = {1} end)
  expect_error("ExtraMessage.redDotLists items take a record of type RedDotInfo, not a table",
    function() Pb.ExtraMessage().redDotLists = {{}} end)
  expect_error("LoginReq.deviceId takes a text, not MemoryStream", function() request.deviceId = MemoryStream() end)
  expect_error("LoginRsp.Code takes an integer", function() Pb.LoginRsp().Code = true end)
  expect_error("cannot assign to the method list.Add", function() Pb.ExtraMessage().redDotLists.Add = 1 end)
  expect_error("'New' is not a member of message type", function() return Pb.LoginReq.New end)
  expect_error("'Cmd' is not a member of message type", function() Pb.LoginReq.Cmd = 1 end)
  local message = expect_error("has no property", function() return request.Nope end)
  assert(message:find("^lua/messages.lua:%d+: LoginReq has no property Nope$"), "the error is placed at the script's line")
  -- A failed write changes nothing.
  assert(request.Cmd == 0 and request.deviceId == "" and request.officialGame == nil)
end)

case("the odd property names are the schema's", function()
  local cmd = Pb.Cmd()
  cmd.cmd = 3
  assert(cmd.cmd == 3)
  local data = Pb.LoginDataGetRsp()
  data.SignStatus = true
  assert(data.SignStatus == true)
end)

case("a record is the same record however often it is read", function()
  local reply = read(loginRspBytes, Pb.LoginRsp)
  assert(reply.extraMessage == reply.extraMessage)
  assert(reply.extraMessage.redDotLists[1] == reply.extraMessage.redDotLists[1])
  assert(reply.extraMessage.redDotLists[1] ~= reply.extraMessage.redDotLists[2])
  assert(reply.extraMessage.redDotLists == reply.extraMessage.redDotLists)
  assert(Pb.LoginRsp() ~= Pb.LoginRsp())
  assert(tostring(reply) == "Pb.LoginRsp" and tostring(Pb.LoginReq) == "Pb.LoginReq")
end)

case("writes through a held record reach the message", function()
  local reply = Pb.LoginRsp()
  reply.extraMessage = Pb.ExtraMessage()
  local extra = reply.extraMessage
  local dot = Pb.RedDotInfo()
  dot.Num = 9
  extra.redDotLists:Add(dot)
  extra.redDotLists[1].messageType = 2
  assert(reply.extraMessage.redDotLists[1].Num == 9 and reply.extraMessage.redDotLists[1].messageType == 2)
  assert(write(reply) == "\x12\x06\x0a\x04\x08\x02\x10\x09")
end)

case("a record held after its parent was cleared keeps its values", function()
  local reply = read(loginRspBytes, Pb.LoginRsp)
  local extra = reply.extraMessage
  local first = extra.redDotLists[1]
  extra.redDotLists:Clear()
  assert(#extra.redDotLists == 0)
  reply.extraMessage = nil
  reply = nil
  extra = nil
  collectgarbage()
  collectgarbage()
  assert(first.messageType == 3 and first.Num == 2)
  first.Num = 5
  assert(first.Num == 5)
end)

case("a list is assigned from a sequence, a list or nil", function()
  local reply = read(loginRspBytes, Pb.LoginRsp)
  local target = Pb.ExtraMessage()
  target.redDotLists = reply.extraMessage.redDotLists
  assert(#target.redDotLists == 2 and target.redDotLists[2].messageType == 4)
  local one, two = Pb.RedDotInfo(), Pb.RedDotInfo()
  one.Num, two.Num = 1, 2
  target.redDotLists = {two, one}
  assert(#target.redDotLists == 2 and target.redDotLists[1].Num == 2 and target.redDotLists[2].Num == 1)
  target.redDotLists = nil
  assert(#target.redDotLists == 0)
  -- The reply it was copied from is untouched.
  assert(#reply.extraMessage.redDotLists == 2)
end)

case("list indexing outside the list", function()
  local data = Pb.LoginDataGetRsp()
  data.dayTaskLists = {1}
  local list = data.dayTaskLists
  list[2] = 2
  assert(#list == 2)
  expect_error("index 4 is outside 1..3", function() list[4] = 4 end)
  expect_error("index 0 is outside 1..3", function() list[0] = 4 end)
  expect_error("is not a member of the list LoginDataGetRsp.dayTaskLists", function() return list.Foo end)
  local seen = {}
  for i, v in ipairs(list) do seen[i] = v end
  assert(#seen == 2 and seen[2] == 2)
end)

case("damaged bytes and a wrong length are errors, never a crash", function()
  expect_error("damaged LoginRsp", read, "\x1a\x09ab", Pb.LoginRsp)
  expect_error("cannot read 5 bytes of LoginRsp", function()
    ProtoBufSerializer.Deserialize(MemoryStream("\x08\x07"), Pb.LoginRsp, 5)
  end)
  expect_error("message type", function()
    ProtoBufSerializer.Deserialize(MemoryStream("\x08\x07"), "LoginRsp", 2)
  end)
  expect_error("message expected", function() ProtoBufSerializer.Serialize(MemoryStream(), Pb.LoginRsp) end)
  expect_error("takes no arguments", function() return Pb.LoginReq(1) end)
end)

case("fields the message does not know are skipped and not written back", function()
  -- LoginRsp with field 9 (varint 1) that the schema does not have, then code: 3.
  local reply = read("\x48\x01\x08\x03", Pb.LoginRsp)
  assert(reply.Code == 3)
  assert(write(reply) == "\x08\x03")
end)
