-- The sample's lock-step logic, fed frames as the battle server relays them.
local BattleLogic = require("BattleLogic")

local function room()
  return BattleLogic.New({ { playerId = "player-1", nickname = "a" }, { playerId = "player-2", nickname = "b" } })
end

local function command(seat, type, x, z)
  local cmd = Pb.FrameCmdData()
  cmd.playerId = "player-" .. (seat + 1)
  cmd.Seat = seat
  cmd.Type = type
  cmd.Param1 = x
  cmd.Param2 = z
  return cmd
end

-- Applies frames numbered on from the logic's last; `commands[i]` go into the i-th.
local function run(logic, count, commands)
  for i = 1, count do
    local frame = Pb.FrameData()
    frame.frameId = logic.frame + 1
    for _, cmd in ipairs(commands and commands[i] or {}) do
      frame.frameCmdDatas:Add(cmd)
    end
    logic:Apply(frame)
  end
end

local function at(entity)
  return entity.position._x, entity.position._z
end

case("players walk three units a second and stop at the arena's edge and at rocks", function()
  local logic = room()
  assert(select(2, at(logic.players[1])) == -3000 and select(2, at(logic.players[2])) == 3000, "seats' places")
  run(logic, 10, { { command(0, BattleLogic.Move, 1000, 0), command(1, BattleLogic.Move, 0, 1000) } })
  local x1, z1 = at(logic.players[1])
  local x2, z2 = at(logic.players[2])
  assert(x1 == 1500 and z1 == -3000, "150 thousandths a frame: " .. x1)
  assert(x2 == 0 and z2 == 4200, "a radius inside the edge: " .. z2)

  run(logic, 1, { { command(0, BattleLogic.Move, 0, 0), command(1, BattleLogic.Move, -1000, 0) } })
  run(logic, 20)
  x1 = at(logic.players[1])
  x2, z2 = at(logic.players[2])
  assert(x1 == 1500, "a stop holds: " .. x1)
  -- The rock spans x -4500..-2500 and z 2000..3000; at z 4200 the player passes above it.
  assert(x2 == -3150 and z2 == 4200, "walks on past the rock: " .. x2)

  local blocked = room()
  run(blocked, 20, { { command(1, BattleLogic.Move, -1000, 0) } })
  assert(at(blocked.players[2]) == -2100, "halts a radius short of the rock: " .. at(blocked.players[2]))
  assert(blocked.players[2].facing._x == -1000, "faces the way it walks")
end)

case("a bullet flies ten units a second and stops inside the first block or past the edge", function()
  local logic = room()
  run(logic, 1, { { command(0, BattleLogic.Fire, -1000, 0) } })
  assert(#logic.bullets == 1 and at(logic.bullets[1]) == -1000, "leaves half a unit ahead, then flies")
  run(logic, 5)
  assert(#logic.bullets == 1 and at(logic.bullets[1]) == -3500, "on the rock's edge, still outside")
  run(logic, 1)
  assert(#logic.bullets == 0 and #logic.stopped == 1, "stops in the rock")
  assert(at(logic.stopped[1]) == -4000)
  run(logic, 1)
  assert(#logic.stopped == 0, "reported once")

  -- Without a direction it goes the way the player faces: seat 2 faces -z from its place.
  run(logic, 1, { { command(1, BattleLogic.Fire, 0, 0) } })
  local x, z = at(logic.bullets[1])
  assert(x == 0 and z == 2000, z)
  run(logic, 13)
  assert(#logic.bullets == 1 and select(2, at(logic.bullets[1])) == -4500, "on the edge, still in")
  run(logic, 1)
  assert(#logic.stopped == 1 and select(2, at(logic.stopped[1])) == -5000, "past the edge")
end)

case("the state hash is 32-bit FNV-1a over the players' then the bullets' raw positions", function()
  -- Known answers, worked out apart from this code, over the little-endian bytes of each value.
  local logic = room()
  assert(logic:Hash() == 2783354674, logic:Hash())
  run(logic, 1, { { command(0, BattleLogic.Fire, -1000, 0) } })
  assert(logic:Hash() == 3665995326, logic:Hash())
  local walked = room()
  run(walked, 10, { { command(0, BattleLogic.Move, 1000, 0), command(1, BattleLogic.Move, 0, 1000) } })
  assert(walked:Hash() == 1855089828, walked:Hash())
end)

case("a command for a seat that is not in the room changes nothing", function()
  local logic = room()
  run(logic, 3, { { command(5, BattleLogic.Move, 1000, 0), command(-1, BattleLogic.Fire, 0, 1000) } })
  assert(logic:Hash() == 2783354674 and #logic.bullets == 0)
end)
