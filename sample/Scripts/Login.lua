-- The lobby login: a LoginReq goes over the encrypted channel, and the reply or the failure is printed.
local Login = {}

function Login.Post(address, port)
  local request = Pb.LoginReq()
  request.Cmd = JsonBase.Load():GetCmdID("LoginReq")
  local stream = MemoryStream()
  ProtoBufSerializer.Serialize(stream, request)

  HttpManager.Get():Post("account_login", address, port, stream:ToArray(), 5, function(bytes)
    local reply = ProtoBufSerializer.Deserialize(MemoryStream(bytes), Pb.LoginRsp, #bytes)
    print(reply.Code, reply.userId)
  end, function(state, text) print(state, text) end)
end

return Login
