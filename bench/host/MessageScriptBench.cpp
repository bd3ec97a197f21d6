/*
 * Times a Lua function that walks a nested message and sums its fields, once over bound message
 * objects and once over plain tables. The script fills both structures with the same values, then
 * sends the message through serialising and deserialising, so the walk reads a decoded one. That
 * setup happens when the script is run, before the timed loop, which only calls one of the two
 * global functions.
 */
#include <benchmark/benchmark.h>

#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"

namespace korvane {
namespace {

// A script reading a battle broadcast of three frames of eight commands, field by field, as its
// frame handler does every frame. The baseline reads the same values from plain Lua tables, so the
// difference is what going through the message binding costs.
constexpr const char* kScript = R"lua(
local broadcast = Pb.BroadcastFrameDataRsp()
local plain = {frameDatas = {}}
for f = 1, 3 do
  local frame = Pb.FrameData()
  frame.frameId = 1200 + f
  local plainFrame = {frameId = frame.frameId, frameCmdDatas = {}}
  for c = 1, 8 do
    local cmd = Pb.FrameCmdData()
    cmd.playerId = "1000" .. (4711 + c)
    cmd.Seat, cmd.sendTime, cmd.Type = c, 1767000000000 + f * 66 + c, 1 + c % 3
    cmd.Param1, cmd.Param2, cmd.Param3, cmd.Param4 = 35000 - c * 1000, -12500 + c * 700, 90 * c, c % 2
    frame.frameCmdDatas:Add(cmd)
    plainFrame.frameCmdDatas[c] = {playerId = cmd.playerId, Seat = cmd.Seat, sendTime = cmd.sendTime,
      Type = cmd.Type, Param1 = cmd.Param1, Param2 = cmd.Param2, Param3 = cmd.Param3, Param4 = cmd.Param4}
  end
  broadcast.frameDatas:Add(frame)
  plain.frameDatas[f] = plainFrame
end

-- As it arrives: written by the relay, read from the frame body.
local stream = MemoryStream()
ProtoBufSerializer.Serialize(stream, broadcast)
local body = stream:ToArray()
broadcast = NetPacket.DeserializeBroadcastFrameDataRsp(body, 0, #body)

local function read(message)
  local sum = 0
  local frames = message.frameDatas
  for f = 1, #frames do
    local frame = frames[f]
    sum = sum + frame.frameId
    local commands = frame.frameCmdDatas
    for c = 1, #commands do
      local cmd = commands[c]
      sum = sum + #cmd.playerId + cmd.Seat + cmd.sendTime + cmd.Type + cmd.Param1 + cmd.Param2 + cmd.Param3
        + cmd.Param4
    end
  end
  return sum
end

function ReadMessage() return read(broadcast) end
function ReadTable() return read(plain) end
)lua";

// Each run gets its own domain. The bindings must be in place before the script runs, since its
// top level already creates messages, and the script must run before its functions can be fetched
// by name.
void Read(benchmark::State& a_state, const char* a_function) {
    ScriptDomain domain;
    BindAll(domain);
    domain.Run(kScript, "bench");
    // The result needs 64 bits: 24 commands each add a sendTime of about 1.767 trillion, some 42
    // trillion in all.
    const auto read = domain.Function<long long()>(a_function);
    for (auto _ : a_state)
        benchmark::DoNotOptimize(read());
}

void FrameRead(benchmark::State& a_state) {
    Read(a_state, "ReadMessage");
}
void FrameReadBaseline(benchmark::State& a_state) {
    Read(a_state, "ReadTable");
}

BENCHMARK(FrameRead)->Name("Script/FrameRead");
BENCHMARK(FrameReadBaseline)->Name("Script/FrameRead/baseline");

}  // namespace
}  // namespace korvane
