-- The battle's lock-step logic. It advances only on the frames the battle server relays, and computes
-- with the fixed-point types alone, so that every client of a room reaches the same bits on any
-- machine. Views read its state; nothing here looks at the clock or the screen.
local BattleLogic = {}
BattleLogic.__index = BattleLogic

BattleLogic.Move = 1
BattleLogic.Fire = 2

-- In thousandths of a unit. The arena is 12 by 9 units around the origin.
local halfWidth, halfDepth = 6000, 4500
local playerRadius = 300
local step = LFloat(true, 150) -- a player's way in one 50 ms frame: 3 units a second
local bulletStep = LFloat(true, 500) -- 10 units a second
local bulletLife = 30 -- frames

-- The rocks and crates of the arena scene: centre and size, x and z.
BattleLogic.Blocks = {
  { x = -3500, z = 2500, w = 2000, d = 1000 },
  { x = 3500, z = 3500, w = 2000, d = 1000 },
  { x = -4500, z = -3000, w = 2000, d = 1000 },
  { x = 2500, z = 500, w = 1000, d = 1000 },
  { x = 3500, z = 500, w = 1000, d = 1000 },
  { x = 3000, z = 1500, w = 1000, d = 1000 },
  { x = -2500, z = -500, w = 1000, d = 1000 },
}

-- Where each seat starts, facing the middle.
local seats = { { 0, -3000 }, { 0, 3000 }, { -5000, 0 }, { 5000, 0 } }

local function Inside(block, x, z, margin)
  return x > block.x - block.w // 2 - margin and x < block.x + block.w // 2 + margin
     and z > block.z - block.d // 2 - margin and z < block.z + block.d // 2 + margin
end

local function Blocked(x, z, margin)
  if x < -halfWidth + margin or x > halfWidth - margin or z < -halfDepth + margin or z > halfDepth - margin then
    return true
  end
  for _, block in ipairs(BattleLogic.Blocks) do
    if Inside(block, x, z, margin) then
      return true
    end
  end
  return false
end

-- A direction in thousandths as a unit vector; nil for (0, 0).
local function Direction(x, z)
  if x == 0 and z == 0 then
    return nil
  end
  return LVector3(true, x, 0, z).normalized
end

-- `players` lists { playerId, nickname } by seat.
function BattleLogic.New(players)
  local self = setmetatable({ frame = 0, players = {}, bullets = {}, nextBullet = 1, stopped = {} }, BattleLogic)
  for seat, info in ipairs(players) do
    local start = seats[(seat - 1) % #seats + 1]
    self.players[seat] = {
      id = info.playerId,
      nickname = info.nickname,
      position = LVector3(true, start[1], 0, start[2]),
      facing = LVector3(true, 0, 0, start[2] > 0 and -1000 or 1000),
      moving = nil,
    }
  end
  return self
end

function BattleLogic:Command(command)
  local player = self.players[command.Seat + 1]
  if not player then
    return
  end
  local direction = Direction(command.Param1, command.Param2)
  if command.Type == BattleLogic.Move then
    player.moving = direction
    if direction then
      player.facing = direction
    end
  elseif command.Type == BattleLogic.Fire then
    direction = direction or player.facing
    self.bullets[#self.bullets + 1] = {
      id = self.nextBullet,
      owner = command.Seat + 1,
      position = player.position + direction * LFloat(true, 500),
      direction = direction,
      life = bulletLife,
    }
    self.nextBullet = self.nextBullet + 1
  end
end

-- A player slides along a wall: each axis is tried on its own.
local function Walk(player)
  if not player.moving then
    return
  end
  local delta = player.moving * step
  local x, z = player.position._x, player.position._z
  if not Blocked(x + delta._x, z, playerRadius) then
    x = x + delta._x
  end
  if not Blocked(x, z + delta._z, playerRadius) then
    z = z + delta._z
  end
  player.position = LVector3(true, x, 0, z)
end

-- Applies one relayed frame: its commands in the order the server received them, then one step of
-- movement. Bullets that stop are listed in `stopped` until the next frame.
function BattleLogic:Apply(frame)
  self.frame = frame.frameId
  for _, command in ipairs(frame.frameCmdDatas) do
    self:Command(command)
  end
  for _, player in ipairs(self.players) do
    Walk(player)
  end
  self.stopped = {}
  local flying = {}
  for _, bullet in ipairs(self.bullets) do
    bullet.position = bullet.position + bullet.direction * bulletStep
    bullet.life = bullet.life - 1
    if bullet.life <= 0 or Blocked(bullet.position._x, bullet.position._z, 0) then
      self.stopped[#self.stopped + 1] = bullet
    else
      flying[#flying + 1] = bullet
    end
  end
  self.bullets = flying
end

-- 32-bit FNV-1a over the raw positions of every player, then of every bullet in flight.
function BattleLogic:Hash()
  local hash = 2166136261
  local function Mix(value)
    value = value & 0xffffffff
    for _ = 1, 4 do
      hash = ((hash ~ (value & 0xff)) * 16777619) & 0xffffffff
      value = value >> 8
    end
  end
  for _, player in ipairs(self.players) do
    Mix(player.position._x)
    Mix(player.position._y)
    Mix(player.position._z)
  end
  for _, bullet in ipairs(self.bullets) do
    Mix(bullet.position._x)
    Mix(bullet.position._y)
    Mix(bullet.position._z)
  end
  return hash
end

return BattleLogic
