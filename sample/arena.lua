-- The sample's arena: the battle views on a small map, without a server. The host runs this file as the
-- script module with the arena scene (see sample/input/arena.txt).
HotUpdateScripts = HotUpdateScripts or {}
local Program = {}
HotUpdateScripts.Program = Program

local hero, bullet, miniMap
local step = 0

function Program.RunGame()
  local map = BattleMap.Instance
  assert(map, "the arena scene holds a battle map")

  -- The hero, on its pet, facing the crates.
  local skin = CombineSkin()
  skin.skeleton = "Arena/Hero"
  hero = ActorEntity()
  hero:Init(skin, true)
  hero:UpdatePositionImmediatery(0, 0, 0)
  hero:UpdatePosition(0, 0, 0)
  hero:UpdateRotation(0.6, 0, 0.8)
  hero:RidePet("Arena/Pet")
  hero:PlayIdle(1)

  -- A bullet on its way from the hero to the crates.
  bullet = BulletEntity()
  bullet:Init("Arena/Bullet")
  bullet:UpdatePosition(1.2, 0, 0.3)
  bullet:UpdateRotation(1, 0.1)

  -- One effect of each kind, in thousandths of a unit.
  map:PlayPar("Arena/Burst", Vector3Int(-2500, 1000, 500), Vector3Int(1000, 1000, 1000), true, 0, 0)
  map:PlayAnimator("Arena/Puff", "Puff", Vector3Int(-1500, 0, 1500), Vector3Int(2000, 2000, 2000), true, 0)
  map:PlaySpine("Arena/Slash", Vector3Int(-300, 1200, -700), Vector3Int(2000, 2000, 2000), "swing", true, 0)
  map:PlayImage("Arena/Mark", Vector3Int(0, 0, -3000), Vector3Int(1000, 1000, 1000), 0)

  -- The minimap in the top corner, with the rocks and crates on it.
  miniMap = MiniMap()
  miniMap:Init("Arena/MiniMap")
  for _, rock in ipairs({{-3500, 2500}, {3500, 3500}, {-4500, -3000}}) do
    miniMap:CreateObstacle("Arena/MiniRock", rock[1], rock[2])
  end
  for _, crate in ipairs({{2500, 500}, {3500, 500}, {3000, 1500}, {-2500, -500}}) do
    miniMap:CreateObstacle("Arena/MiniDot", crate[1], crate[2])
  end

  -- The bullet flies on each frame through the battle hook.
  BattleStateManager.Get().onUpdate = function()
    step = step + 1
    if step <= 40 then
      bullet:UpdatePosition(1.2 + step * 0.03, 0, 0.3 + step * 0.003)
    end
  end
end

function Program.QuitGame()
  if bullet then bullet:Dispose() end
end

return Program
