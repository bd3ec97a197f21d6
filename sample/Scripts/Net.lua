-- What the sockets of the road share: the server types, the command ids by name and the reading and
-- writing of messages.
local Net = {}

Net.Gate = 1 -- the match server, over TCP
Net.Battle = 100 -- the battle server; this type goes over KCP

local cmds = JsonBase.Load()

function Net.Cmd(name)
  return cmds:GetCmdID(name)
end

-- Sends a message under the command of its own name.
function Net.Send(serverType, name, message)
  local stream = MemoryStream()
  ProtoBufSerializer.Serialize(stream, message)
  SocketManager.Get():SendMsg(serverType, Net.Cmd(name), stream:ToArray())
end

-- Calls `handler(message)` for every push of the named message.
function Net.Listen(name, handler)
  local type = Pb[name]
  SocketManager.Get():AddServerPushListener(Net.Cmd(name), function(bytes)
    handler(ProtoBufSerializer.Deserialize(MemoryStream(bytes), type, #bytes))
  end)
end

-- Waits for one reply of the named message; `timedOut` runs if none comes within `seconds`.
function Net.Wait(name, seconds, handler, timedOut)
  local type = Pb[name]
  SocketManager.Get():WaitMsg(Net.Cmd(name), function(bytes)
    handler(ProtoBufSerializer.Deserialize(MemoryStream(bytes), type, #bytes))
  end, seconds, timedOut)
end

function Net.Forget(names)
  for _, name in ipairs(names) do
    SocketManager.Get():UnRegisterMsgHandler(Net.Cmd(name))
  end
end

return Net
