-- The login screen: a title, a name field and a login button. A login asks the lobby over the encrypted
-- channel for an account, then for the server list; the gate it names is where matching goes next. When
-- the lobby cannot be reached the screen says so and stays usable for another try.
local Login = {}

-- The lobby's address comes from the environment as host:port, so that a test or a stand-in can move it.
local function LobbyAddress()
  local host, port = (os.getenv("KORVANE_LOBBY") or ""):match("^([^:]+):(%d+)$")
  if host then
    return host, tonumber(port)
  end
  return "127.0.0.1", 9550
end

-- Posts one request message and hands the reply message to `done`, or the channel's state and text to
-- `failed`.
local function Post(name, request, replyType, done, failed)
  local host, port = LobbyAddress()
  local stream = MemoryStream()
  ProtoBufSerializer.Serialize(stream, request)
  HttpManager.Get():Post(name, host, port, stream:ToArray(), 5, function(bytes)
    done(ProtoBufSerializer.Deserialize(MemoryStream(bytes), replyType, #bytes))
  end, failed)
end

-- Opens the screen; `onLoggedIn(account)` gets { userId, nickname, gate = { ip, port } } once both
-- replies have come.
function Login.Open(onLoggedIn)
  local scene = GuiManager.Get():CreateGuiScene("Login")
  local screen = scene:LoadGuiObject("Login", "UI/Login")
  screen:Show(false, nil)
  screen:MoveToFront()

  local name = screen:GetControl(2):ToInputFiled()
  local button = screen:GetControl(3):ToButton()
  local status = screen:GetControl(4):ToGuiText()
  local cmds = JsonBase.Load()

  -- The channel's failure: the request's state and the transport's text.
  local function Failed(state, text)
    print("login: failed, " .. state .. " " .. text)
    status.text = "无法连接服务器（" .. state .. "：" .. text .. "）"
    button.interactable = true
  end

  -- The lobby answered, but not with what the road needs.
  local function Refused(code, text)
    print("login: refused, " .. code)
    status.text = text .. "（" .. code .. "）"
    button.interactable = true
  end

  local function AskServers(account)
    local request = Pb.GameServerInfoGetReq()
    request.Cmd = cmds:GetCmdID("GameServerInfoGetReq")
    request.Platform = Application.platform
    Post("server_list", request, Pb.GameServerInfoGetRsp, function(reply)
      local server = reply.Code == 0 and reply.Servers[1]
      local gate = server and server.Gates[1]
      if not gate then
        Refused(reply.Code, "没有可用的服务器")
        return
      end
      print("login: gate " .. gate.Ip .. ":" .. gate.Port .. " on " .. server.Name)
      account.gate = { ip = gate.Ip, port = gate.Port }
      GuiManager.Get():DestroyGuiScene("Login")
      onLoggedIn(account)
    end, Failed)
  end

  button.OnClick = function()
    button.interactable = false
    status.text = "登录中…"
    local request = Pb.LoginReq()
    request.Cmd = cmds:GetCmdID("LoginReq")
    request.deviceId = Utility.GetUniqueId()
    Post("account_login", request, Pb.LoginRsp, function(reply)
      if reply.Code ~= 0 then
        Refused(reply.Code, "登录被拒绝")
        return
      end
      print("login: " .. reply.userId)
      local nickname = name.Text ~= "" and name.Text or reply.userId
      AskServers({ userId = reply.userId, nickname = nickname })
    end, Failed)
  end
end

return Login
