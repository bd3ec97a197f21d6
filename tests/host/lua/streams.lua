-- Memory streams and their pool as the script uses them.

case("a stream tracks its position and length as messages go through it", function()
  local stream = MemoryStream()
  assert(stream.Length == 0 and stream.Position == 0 and stream:ToArray() == "")
  local request = Pb.LoginReq()
  request.Cmd = 1
  ProtoBufSerializer.Serialize(stream, request)
  ProtoBufSerializer.Serialize(stream, request)
  assert(stream.Length == 4 and stream.Position == 4 and stream:ToArray() == "\x08\x01\x08\x01")
  stream.Position = 0
  local first = ProtoBufSerializer.Deserialize(stream, Pb.LoginReq, 2)
  assert(stream.Position == 2 and first.Cmd == 1)
  local second = ProtoBufSerializer.Deserialize(stream, Pb.LoginReq, 2)
  assert(stream.Position == 4 and second.Cmd == 1)
end)

case("a stream over bytes starts at their start", function()
  local stream = MemoryStream("\x08\x07")
  assert(stream.Length == 2 and stream.Position == 0 and stream:ToArray() == "\x08\x07")
end)

case("a read that fails leaves the stream where it was", function()
  local stream = MemoryStream("\x08")
  expect_error("damaged LoginRsp", ProtoBufSerializer.Deserialize, stream, Pb.LoginRsp, 1)
  assert(stream.Position == 0)
  expect_error("cannot be negative", function() stream.Position = -1 end)
  expect_error("does not fit in int", function() stream.Position = 1 << 40 end)
  stream.Position = 4
  local request = Pb.LoginReq()
  request.Cmd = 1
  ProtoBufSerializer.Serialize(stream, request)
  assert(stream:ToArray() == "\x08\x00\x00\x00\x08\x01", "a write past the end fills the gap with zeros")
end)

case("a stream pool hands back what was released and runs its callbacks", function()
  local gets, releases = 0, 0
  local pool = ObjectPool(function() gets = gets + 1 end, function() releases = releases + 1 end, nil)
  local stream = pool:Get()
  assert(pool.CountAll == 1 and pool.CountActive == 1 and pool.CountInactive == 0)
  pool:Release(stream)
  assert(pool.CountActive == 0 and pool.CountInactive == 1)
  assert(pool:Get() == stream)
  assert(gets == 2 and releases == 1)
  assert(ObjectPool():Get().Length == 0)
end)

case("a stream pool's callbacks get the pool's own stream, not a copy", function()
  local pool = ObjectPool(nil, function(stream) stream.Position = 0 end, nil)
  local stream = pool:Get()
  ProtoBufSerializer.Serialize(stream, Pb.Cmd())
  local request = Pb.LoginReq()
  request.Cmd = 1
  ProtoBufSerializer.Serialize(stream, request)
  assert(stream.Position == 2)
  pool:Release(stream)
  assert(stream.Position == 0)
end)
