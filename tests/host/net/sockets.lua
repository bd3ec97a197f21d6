-- Scripts reach the game servers and the lobby through the socket and HTTP managers. Each case
-- runs against stand-ins on loopback; Loop.Until ticks the managers until its condition holds.

local sockets = SocketManager.Get()
local tcp, kcp = 1, 100

local function connect(serverType, port)
  local results = {}
  sockets:AddConnectListener(serverType, function(type, ok) results[#results + 1] = {type, ok} end)
  sockets:ConnectSocket(serverType, "127.0.0.1", port, false)
  assert(Loop.Until(function() return #results > 0 end, 0), "no connect result")
  return results
end

-- The modal waiting events, in the order they are raised.
local function recordWaitEvents(log)
  local events = EventSystem.Get()
  events:RegisterEventHandler(EEventID.WaitServerGuiOpen, function() log[#log + 1] = "open" end)
  events:RegisterEventHandler(EEventID.WaitServerGuiClose, function() log[#log + 1] = "close" end)
end

for _, link in ipairs({{"tcp", tcp, "tcpPort"}, {"kcp", kcp, "kcpPort"}}) do
  local name, serverType, portName = link[1], link[2], link[3]

  case(name .. " frame sent is answered through WaitMsg between the waiting events", function()
    local results = connect(serverType, _G[portName])
    assert(results[1][1] == serverType and results[1][2] == true, "not connected")
    local log = {}
    recordWaitEvents(log)
    local body = "frame\0with\255bytes"
    sockets:WaitMsg(42, function(bytes, length)
      log[#log + 1] = "reply"
      assert(bytes:sub(1, length) == body, "reply body " .. bytes)
    end, 5, function(cmd) log[#log + 1] = "timeout " .. cmd end)
    sockets:SendMsg(serverType, 42, body)
    assert(Loop.Until(function() return #log == 3 end, 0), "no reply: " .. table.concat(log, ","))
    assert(table.concat(log, ",") == "open,reply,close", table.concat(log, ","))
  end)
end

case("a push listener hears every push, and an empty body arrives as an empty string", function()
  connect(tcp, tcpPort)
  local bodies = {}
  sockets:AddServerPushListener(7, function(bytes, length) bodies[#bodies + 1] = bytes:sub(1, length) end)
  for _, body in ipairs({"one", "", "three"}) do sockets:SendMsg(tcp, 7, body) end
  assert(Loop.Until(function() return #bodies == 3 end, 0), "pushes missing")
  assert(bodies[1] == "one" and bodies[2] == "" and bodies[3] == "three")
  -- Once unregistered it hears nothing more: the echo of a later frame finds it gone.
  sockets:UnRegisterMsgHandler(7)
  local marker = false
  sockets:WaitMsg(8, function() marker = true end, 0, nil)
  sockets:SendMsg(tcp, 7, "late")
  sockets:SendMsg(tcp, 8, "marker")
  assert(Loop.Until(function() return marker end, 0), "no marker")
  assert(#bodies == 3, "heard after unregistering")
end)

case("a wait that is not answered times out with its command after its game time", function()
  local log = {}
  recordWaitEvents(log)
  sockets:WaitMsg(9, function() log[#log + 1] = "reply" end, 1.0, function(cmd) log[#log + 1] = "timeout " .. cmd end)
  local ticks = 0
  assert(Loop.Until(function() ticks = ticks + 1 return #log == 3 end, 0.25))
  assert(table.concat(log, ",") == "open,timeout 9,close", table.concat(log, ","))
  assert(ticks == 5, "timed out after " .. ticks - 1 .. " ticks of 0.25 s")
end)

case("a refused connection reaches the connect listener as a failure", function()
  local results = connect(tcp, closedPort)
  assert(#results == 1 and results[1][1] == tcp and results[1][2] == false)
end)

case("a server that drops the client reaches the disconnect listener once", function()
  local accepted = Server.AcceptedCount()
  connect(tcp, tcpPort)
  -- The client can see its connection before the server has taken it, and a drop before then
  -- would close nothing.
  assert(Loop.Until(function() return Server.AcceptedCount() > accepted end, 0), "never accepted")
  local lost = {}
  sockets:AddDisconnectListener(tcp, function(type) lost[#lost + 1] = type end)
  Server.DropClients()
  assert(Loop.Until(function() return #lost > 0 end, 0), "no disconnect")
  assert(#lost == 1 and lost[1] == tcp)
end)

case("reconnecting to a server that is gone gives up once, after three attempts", function()
  connect(tcp, closedPort)
  local results = {}
  sockets:AddReconnectListener(tcp, function(type, ok) results[#results + 1] = {type, ok} end)
  sockets:ReconnectSocket(tcp)
  local ticks = 0
  assert(Loop.Until(function() ticks = ticks + 1 return #results > 0 end, 0.25), "no reconnect result")
  assert(#results == 1 and results[1][1] == tcp and results[1][2] == false)
  -- The second and third attempts each wait 2 s of game time after a failure.
  assert(ticks * 0.25 >= 4, "gave up after " .. ticks * 0.25 .. " s")
end)

case("a callback may remove its own socket, and the server's garbage crashes nothing", function()
  connect(tcp, tcpPort)
  local got = false
  sockets:AddServerPushListener(3, function()
    got = true
    sockets:RemoveSocket(tcp)
  end)
  sockets:SendMsg(tcp, 3, "x")
  assert(Loop.Until(function() return got end, 0))
  -- Sending to a removed server type is logged and dropped.
  sockets:SendMsg(tcp, 3, "y")
  -- A frame header announcing more than will ever come only waits.
  connect(tcp, tcpPort)
  sockets:SendMsg(tcp, 0xFFFF, string.rep("\255", 3))
  sockets:ReconnectSocket(55)
end)

-- Ticks until `done` holds, through the errors that listeners raise, as the frame loop goes on
-- after logging them, each tick `elapsed` seconds long (none by default); returns the errors.
local function tickThroughErrors(done, elapsed)
  local errors = {}
  for _ = 1, 50 do
    local ok, result = pcall(Loop.Until, done, elapsed or 0)
    if ok then
      assert(result, "never done")
      return errors
    end
    errors[#errors + 1] = tostring(result)
  end
  error("still failing after 50 rounds: " .. table.concat(errors, "\n"))
end

case("a listener that fails is called once for its news, and its socket goes on", function()
  local connects = 0
  sockets:AddConnectListener(tcp, function() connects = connects + 1 error("connect fault") end)
  sockets:ConnectSocket(tcp, "127.0.0.1", tcpPort, false)
  local errors = tickThroughErrors(function() return connects > 0 end)
  assert(#errors == 1 and errors[1]:find("connect fault", 1, true), table.concat(errors, "\n"))
  local heard = {}
  sockets:AddServerPushListener(7, function(bytes, length)
    heard[#heard + 1] = bytes:sub(1, length)
    if #heard == 1 then error("push fault") end
  end)
  sockets:SendMsg(tcp, 7, "one")
  sockets:SendMsg(tcp, 7, "two")
  errors = tickThroughErrors(function() return #heard == 2 end)
  assert(#errors == 1 and errors[1]:find("push fault", 1, true), table.concat(errors, "\n"))
  assert(heard[1] == "one" and heard[2] == "two", table.concat(heard, ","))
  Loop.Until(function() return true end, 0)
  assert(connects == 1, "the connect listener was called " .. connects .. " times")
end)

case("a wait whose callback fails still ends, with its waiting display closed", function()
  local log = {}
  recordWaitEvents(log)
  sockets:WaitMsg(9, nil, 0.5, function(cmd) log[#log + 1] = "timeout " .. cmd error("timeout fault") end)
  local ticks = 0
  local errors = tickThroughErrors(function() ticks = ticks + 1 return ticks > 6 end, 0.25)
  assert(#errors == 1 and errors[1]:find("timeout fault", 1, true), #errors .. " errors: " .. table.concat(errors, "\n"))
  connect(tcp, tcpPort)
  sockets:WaitMsg(12, function() log[#log + 1] = "reply" error("reply fault") end, 5, nil)
  sockets:SendMsg(tcp, 12, "a")
  errors = tickThroughErrors(function() return log[#log] == "close" end)
  assert(#errors == 1 and errors[1]:find("reply fault", 1, true), table.concat(errors, "\n"))
  local marker = false
  sockets:WaitMsg(8, function() marker = true end, 0, nil)
  sockets:SendMsg(tcp, 12, "b")
  sockets:SendMsg(tcp, 8, "marker")
  assert(Loop.Until(function() return marker end, 0), "no marker")
  assert(table.concat(log, ",") == "open,timeout 9,close,open,reply,close,open,close", table.concat(log, ","))
end)

case("a frame a script makes is dispatched like one received", function()
  local got
  sockets:WaitMsg(11, function(bytes, length) got = bytes:sub(1, length) end, 0, nil)
  local message = SocketMessage()
  message.cmd = 11
  message.data = "made\0here"
  assert(message.data == "made\0here")
  sockets:HandleMsg(message)
  assert(got == "made\0here", tostring(got))
end)

case("wrong arguments are errors that name the member", function()
  expect_error("SendMsg", function() sockets:SendMsg(tcp, 1, {}) end)
  expect_error("WaitMsg", function() sockets:WaitMsg(1, 5, 1, nil) end)
  expect_error("ConnectSocket", function() sockets:ConnectSocket("one", "127.0.0.1", 1, false) end)
  expect_error("Post", function() HttpManager.Get():Post("account_login", "127.0.0.1", 1) end)
end)

local lobby = HttpManager.Get()

case("an encrypted post reaches the success callback with the reply's bytes", function()
  local request = "login\0request\200"
  local reply, failure
  lobby.accessToken = "token"
  lobby:Post("account_login", "127.0.0.1", lobbyPort, request, 5, function(bytes) reply = bytes end,
    function(state, text) failure = state .. " " .. text end)
  assert(Loop.Until(function() return reply ~= nil or failure ~= nil end, 0), "no answer")
  assert(failure == nil, failure)
  assert(reply == "reply to account/login: " .. request, reply)
  assert(lobby.url == "http://127.0.0.1:" .. lobbyPort .. "/account/login", lobby.url)
end)

case("a post to a closed port reaches the failure callback with state 4 and its text", function()
  local state, text
  lobby:Post("account_login", "127.0.0.1", closedPort, "x", 5, function() error("no reply expected") end,
    function(s, t) state, text = s, t end)
  assert(Loop.Until(function() return state ~= nil end, 0), "no failure")
  assert(state == 4, "state " .. tostring(state))
  assert(text:find("Negotiation Request Finished with Error! ", 1, true) == 1, text)
end)

case("a failing reply callback is not the end of the replies completed with it", function()
  -- Both are refused before they start, so they complete in one poll.
  local heard = {}
  lobby:Post("account\nlogin", "127.0.0.1", lobbyPort, "x", 5, nil, function() heard[#heard + 1] = "first" error("reply fault") end)
  lobby:Post("account\nlogout", "127.0.0.1", lobbyPort, "x", 5, nil, function() heard[#heard + 1] = "second" end)
  local errors = tickThroughErrors(function() return #heard == 2 end)
  assert(#errors == 1 and errors[1]:find("reply fault", 1, true), table.concat(errors, "\n"))
  assert(table.concat(heard, ",") == "first,second", table.concat(heard, ","))
end)

case("the text forms hand the reply's text to their callback", function()
  local texts = {}
  local url = "http://127.0.0.1:" .. plainPort .. "/plain"
  lobby:Post(url, "a=1", Enctype.Default, function(text) texts.post = text end)
  HttpManager.Get(lobby, url, "b=2", Enctype.Text, function(text) texts.get = text end)
  assert(Loop.Until(function() return texts.post ~= nil and texts.get ~= nil end, 0), "no text reply")
  assert(texts.post == "POST a=1", texts.post)
  assert(texts.get:find("GET", 1, true) == 1, texts.get)
end)

case("the channel's helpers round-trip a message through gzip and the cipher", function()
  local message = string.rep("korvane ", 5)
  local zipped = CLZF2.CompressGZip(message)
  assert(zipped:sub(1, 2) == "\31\139", "not a gzip stream")
  local sealed = AESEncryption.AESEncrypt(zipped, "lobby-key-16byte")
  assert(#sealed % 16 == 0 and #sealed > #zipped)
  local opened = AESEncryption.AESDecrypt(sealed, "lobby-key-16byte")
  assert(opened:sub(1, #zipped) == zipped)
  assert(opened:byte(#opened) == #opened - #zipped - 1, "count byte")
  assert(CLZF2.UnGZip(nil) == nil)
  expect_error("UnGZip", function() CLZF2.UnGZip("\31\139garbage") end)
  expect_error("AESEncrypt", function() AESEncryption.AESEncrypt("x", "short") end)
  assert(AESEncryption.key1 == "lobby-iv-16bytes")
end)

case("a pushed name cut in the middle of a character reads with U+FFFD, the rest of its record kept", function()
  connect(tcp, tcpPort)
  local bodies = {}
  sockets:AddServerPushListener(21, function(bytes, length) bodies[#bodies + 1] = bytes:sub(1, length) end)
  -- A PlayerInfo: playerId "p1", lv 7, nickname "李四" cut after four of its six bytes, signature "hi".
  -- The stand-in sends it back as it came.
  sockets:SendMsg(tcp, 21, "\10\2p1\16\7\26\4\xe6\x9d\x8e\xe5\130\1\2hi")
  assert(Loop.Until(function() return #bodies == 1 end, 0), "no push")
  local player = ProtoBufSerializer.Deserialize(MemoryStream(bodies[1]), Pb.PlayerInfo, #bodies[1])
  assert(player.Nickname == "李\u{FFFD}", player.Nickname)
  assert(player.playerId == "p1" and player.Lv == 7 and player.Signature == "hi")
  -- What a script sends stays UTF-8.
  expect_error("Nickname", function() player.Nickname = "\255A" end)
end)
