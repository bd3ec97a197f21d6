-- The script module of the open-and-close test: the sample's lobby and arena, opened and closed on call.
-- The lobby is the sample's own lobby module, every widget with its callbacks; the battle is the arena's
-- map and menu stage with the views the sample's arena tour makes on them.
HotUpdateScripts = { Program = {} }
function HotUpdateScripts.Program.RunGame() end
function HotUpdateScripts.Program.QuitGame() end

Rounds = {}

local kept
local function Note(...)
  kept = select("#", ...)
end

-- What the widgets report is counted by the start of each line, so that the test can tell the touches
-- arrived. The lobby is the sample's own module, found beside the sample's other scripts.
Rounds.heard = {}
print = function(text)
  local what = tostring(text):match("^lobby: %a+")
  if what then
    Rounds.heard[what] = (Rounds.heard[what] or 0) + 1
  end
end

local Lobby

function Rounds.OpenLobby()
  Lobby = Lobby or require("Lobby")
  Lobby.Open({ userId = "player-1", nickname = "player-1" }, function() end)
  -- A tick callback that holds its own scene, as a screen's script often has.
  local scene = GuiManager.Get():GetGuiScene("Lobby")
  scene.onTick = function(ms) Note(scene, ms) end
end

function Rounds.CloseLobby()
  Lobby.Close()
end

local battle

-- An object of the arena scene, made from its template as the scene places it.
local function Place(path, name, x, y, z, turn)
  local asset = AssetObj()
  asset:Initialize(path, "Template")
  asset:Load()
  asset.gameObject.name = name
  local transform = asset.gameObject.transform
  transform.position = Vector3(x, y, z)
  transform.eulerAngles = Vector3(0, turn, 0)
  return asset
end

function Rounds.OpenBattle()
  local placed = { Place("Arena/Map", "Arena", 0, 0, 0, 0) }
  local map = BattleMap.Instance
  assert(map, "the arena holds a battle map")

  local skin = CombineSkin()
  skin.skeleton = "Arena/Hero"
  local hero = ActorEntity()
  hero:Init(skin, true)
  hero:UpdatePositionImmediatery(0, 0, 0)
  hero:UpdatePosition(0, 0, 0)
  hero:UpdateRotation(0.6, 0, 0.8)
  hero:RidePet("Arena/Pet")
  hero:PlayIdle(1)

  local bullet = BulletEntity()
  bullet:Init("Arena/Bullet")
  bullet:UpdatePosition(1.2, 0, 0.3)
  bullet:UpdateRotation(1, 0.1)

  map:PlayPar("Arena/Burst", Vector3Int(-2500, 1000, 500), Vector3Int(1000, 1000, 1000), true, 0, 0)
  map:PlayAnimator("Arena/Puff", "Puff", Vector3Int(-1500, 0, 1500), Vector3Int(2000, 2000, 2000), true, 0)
  map:PlaySpine("Arena/Slash", Vector3Int(-300, 1200, -700), Vector3Int(2000, 2000, 2000), "swing", true, 0)
  map:PlayImage("Arena/Mark", Vector3Int(0, 0, -3000), Vector3Int(1000, 1000, 1000), 0)

  local miniMap = MiniMap()
  miniMap:Init("Arena/MiniMap")
  for _, rock in ipairs({{-3500, 2500}, {3500, 3500}, {-4500, -3000}}) do
    miniMap:CreateObstacle("Arena/MiniRock", rock[1], rock[2])
  end
  for _, crate in ipairs({{2500, 500}, {3500, 500}, {3000, 1500}, {-2500, -500}}) do
    miniMap:CreateObstacle("Arena/MiniDot", crate[1], crate[2])
  end

  local step = 0
  BattleStateManager.Get().onUpdate = function()
    step = step + 1
    bullet:UpdatePosition(1.2 + step * 0.03, 0, 0.3 + step * 0.003)
  end
  -- The scene's stage with its hero, set up by the stage's own class; its completion callback holds the
  -- stage, as a script's often does.
  local stage = UIEntityModel()
  stage:Init("Arena/Stage")
  stage:UpdateModel(skin, 1)
  stage:SetModelRotation(200, 1)
  stage.loadSceneComplete = function() stage:PlayRandomIdle(1, 1) end

  battle = { placed = placed, hero = hero, bullet = bullet, miniMap = miniMap, stage = stage }
end

function Rounds.CloseBattle()
  BattleStateManager.Get().onUpdate = nil
  battle.bullet:Dispose()
  battle.hero:Dispose()
  battle.miniMap:Destroy()
  battle.stage:Dispose()
  for index = #battle.placed, 1, -1 do
    battle.placed[index]:Dispose()
  end
  battle = nil
end
