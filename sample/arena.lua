-- The sample's arena: every battle view on the small map, without a server: a tour of what a battle can
-- show. The host runs this file as the script module of the sample's game scene, and the module opens the
-- arena scene (see sample/input/arena.txt).
HotUpdateScripts = HotUpdateScripts or {}
local Program = {}
HotUpdateScripts.Program = Program

local hero, rival, bullet, lob, miniMap, hud, stage
local step = 0

function Program.RunGame()
  SceneManager.LoadScene("Arena")
  local map = BattleMap.Instance
  assert(map, "the arena scene holds a battle map")

  -- The hero walks out of the grass toward the crates, leaning as it turns, its display over it.
  local skin = CombineSkin()
  skin.skeleton = "Arena/Hero"
  hero = ActorEntity()
  hero:Init(skin, true)
  hero:UpdatePositionImmediatery(0, 0, -2)
  hero:UpdatePosition(0, 0, -2)
  hero:UpdateRotation(1, 0, 0.3)
  hero:PlayMove(1)
  hud = GuiManager.Get():CreateGuiScene("Battle"):LoadGuiObject("Hud", "UI/Hud")
  hud:Show(false, nil)
  hero:BindHeader(hud)

  -- A rival on its pet, across the arena.
  rival = ActorEntity()
  rival:Init(skin, false)
  rival:UpdatePositionImmediatery(-2, 0, 1)
  rival:UpdatePosition(-2, 0, 1)
  rival:UpdateRotation(0.7, 0, -0.7)
  rival:RidePet("Arena/Pet")
  rival:PlayRider(1)

  -- A bullet from the rival over the grass; it and the units bend the grass they are in.
  bullet = BulletEntity()
  bullet:Init("Arena/Bullet")
  bullet:UpdatePosition(-2, 0, -0.5)
  bullet:UpdateRotation(0.3, -1)
  bullet.bCheck = true

  -- And a shot lobbed over the arena on a curve, toward the crates.
  lob = BulletEntity()
  lob:Init("Arena/Bullet")
  lob:InitCurve(-5, 5, -4, 4)
  lob:UpdateRotation(1, 0)
  lob:BeginCurve(2, Vector3(-2, 0, 1), Vector3(2, 0, 1), 1.2, 1)

  GrassManager.AddActor(hero)
  GrassManager.AddActor(rival)
  GrassManager.AddBlister(bullet)

  -- The arena closes in: its border twinkles.
  GrassManager.SetBlockTwinkle(-5, 5, -4, 4)

  -- One effect of each kind, in thousandths of a unit.
  map:PlayPar("Arena/Burst", Vector3Int(-2500, 1000, 500), Vector3Int(1000, 1000, 1000), true, 0, 0)
  map:PlayAnimator("Arena/Puff", "Puff", Vector3Int(-1500, 0, 1500), Vector3Int(2000, 2000, 2000), true, 0)
  map:PlaySpine("Arena/Slash", Vector3Int(-300, 1200, -700), Vector3Int(2000, 2000, 2000), "swing", true, 0)
  map:PlayImage("Arena/Mark", Vector3Int(0, 0, -3000), Vector3Int(1000, 1000, 1000), 0)

  -- The minimap in the top corner, with the rocks, the crates and the two units on it.
  miniMap = MiniMap()
  miniMap:Init("Arena/MiniMap")
  for _, rock in ipairs({{-3500, 2500}, {3500, 2500}, {-3500, -3000}}) do
    miniMap:CreateObstacle("Arena/MiniRock", rock[1], rock[2])
  end
  for _, crate in ipairs({{2500, 500}, {3500, 500}, {3000, 1500}, {-2500, -500}}) do
    miniMap:CreateObstacle("Arena/MiniDot", crate[1], crate[2])
  end
  hero:SetMiniMapObject(miniMap, "Arena/MiniDot")
  rival:SetMiniMapObject(miniMap, "Arena/MiniDot")

  -- The menu stage in the lower corner shows the hero as the lobby would.
  stage = UIEntityModel()
  stage:Init("Arena/Stage")
  stage:UpdateModel(skin, 1)
  stage:SetModelRotation(-2, 1)

  -- The bullet flies and the hero walks on each frame through the battle hook.
  BattleStateManager.Get().onUpdate = function()
    step = step + 1
    if step <= 40 then
      bullet:UpdatePosition(-2 + step * 0.02, 0, -0.5 - step * 0.05)
      hero:UpdatePosition(step * 0.02, 0, -2 + step * 0.006)
    end
    if step == 20 then
      GrassManager.DestroyBlock("5000_0") -- a block of the border bursts
    end
  end
end

function Program.QuitGame()
  if bullet then
    GrassManager.RemoveBlister(bullet)
    bullet:Dispose()
  end
  if lob then lob:Dispose() end
  if stage then stage:Dispose() end
  if rival then rival:Dispose() end
  if hero then hero:Dispose() end
end

return Program
