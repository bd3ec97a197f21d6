-- The script module of the open-and-close test: the sample's lobby and arena, opened and closed on call.
-- The lobby is built as the sample's lobby script builds it, every widget with its callbacks; the battle is
-- the arena scene's map and menu stage with the views the sample's arena script makes on them (the scene's
-- root component is the host's own, which a run has once, so it is not loaded again).
HotUpdateScripts = { Program = {} }
function HotUpdateScripts.Program.RunGame() end
function HotUpdateScripts.Program.QuitGame() end

Rounds = {}

-- What the widgets report is kept, not printed; the presses the test's touches aim at are counted, so
-- that it can tell they arrived.
local heard
local function Note(...)
  heard = select("#", ...)
end
Rounds.pressed = {}
local function Count(name)
  Rounds.pressed[name] = (Rounds.pressed[name] or 0) + 1
end

local lobby

-- Opens the lobby as the sample's lobby script does; its buttons do what the sample's do, and the test's
-- recorded touches press them.
function Rounds.OpenLobby()
  local scene = GuiManager.Get():CreateGuiScene("Lobby")
  local screen = scene:LoadGuiObject("Lobby", "UI/Lobby")
  screen:Show(false, nil)
  screen:MoveToFront()
  screen:GetControl(3):ToButton().OnClick = function() Note("start") end
  screen:GetControl(4):ToCircularButton().OnClick = function() Note("settings") end
  screen:GetControl(2):ToImage().OnClick = function() Note("arena picture") end
  screen:GetControl(7):ToInputFiled().OnValueChanged = function(text) Note(text) end
  screen:GetControl(5):ToToggle().OnClick = function(on) Note(on) end
  local modes = {"经典", "团队", "乱斗"}
  local mode = screen:GetControl(6):ToDropDown()
  for index, caption in ipairs(modes) do
    mode:UpdateItemName(index - 1, caption)
  end
  mode:SetDropIndex(0)
  mode.onValueChanged = function(index)
    Note(modes[index + 1])
    Count("mode")
  end

  local more = scene:LoadGuiObject("LobbyMore", "UI/LobbyMore")
  more:Hide(false, nil)
  screen:GetControl(8):ToButton().OnClick = function()
    Count("more")
    screen:Hide(false, nil)
    more:Show(false, nil)
    more:MoveToFront()
    more:GetControl(3):ToBannerScrollView():SetCount(3)
    more:GetControl(12):ToSpine().skeletonAnimation.sortingOrder = more.sortingOrder + 1
  end
  more:GetControl(1):ToButton().OnClick = function()
    more:Hide(false, nil)
    screen:Show(false, nil)
    screen:MoveToFront()
  end
  local tabs = more:GetControl(2):ToTabPage()
  tabs.OnVisible = function(look) look:Show(false, nil) end
  tabs.OnSelectChange = function(index) Note(index) end
  tabs:Setup(3, 0)
  local banner = more:GetControl(3):ToBannerScrollView()
  banner.OnVisible = function(card) card:Show(false, nil) end
  banner.OnSelect = function(card, index) Note(card, index) end
  local heroes = {"骑士", "弓手", "法师", "刺客", "牧师"}
  local list = more:GetControl(4):ToScrollView()
  list.OnVisible = function(row, index)
    row:Show(false, nil)
    row:GetControl(1):ToGuiText().text = heroes[index + 1]
  end
  list.scrollList.onItemSelected = function(row)
    Note(heroes[row.m_index + 1])
    Count("hero")
  end
  list:SetCount(#heroes)
  more:GetControl(5):ToScrollViewOriginal():SetOnValueChanged(function(x, y) Note(x, y) end)
  more.rectTransform:Find("Link").gameObject:GetComponent(TextPicLink).onHrefClick:AddListener(function(data)
    Note(data)
  end)
  local volume = more:GetControl(7):ToSlider()
  volume.maxValue = 100
  volume.progress = 60
  volume.onValueChange = function(value) Note(value) end
  local switch = more.rectTransform:Find("Switch").gameObject:GetComponent(GuiSliderButton)
  switch.OnChange:AddListener(function() Note(switch.nowState) end)
  more:GetControl(8):ToJoy().OnDragDeal = function(angle, stopped)
    Note(angle, stopped)
    Count("stick")
  end
  local sparks = more:GetControl(10):ToParticleSystem()
  more:GetControl(9):ToButton().OnClick = function()
    Count("sparks")
    sparks:Play(true)
  end
  local hero = more:GetControl(12):ToSpine()
  hero.OnEvent = function(name) Note(name) end
  hero:PlayAnim("idle", true, nil)
  more:GetControl(11):ToButton().OnClick = function()
    Count("wave")
    hero:PlayAnim("win", false, function() hero:PlayAnim("idle", true, nil) end)
  end
  local knight = more:GetControl(14):To3DModel()
  local skin = CombineSkin()
  skin.skeleton = "Models/Knight"
  knight:UpdateActorMode(0, skin)
  knight:SetModelScale(70, 70, 70)
  knight:SetModelRotation(150)
  more:GetControl(13):ToButton().OnClick = function()
    Count("turn")
    knight:UpdateModeRotation(9)
  end

  -- A tick callback that holds its own scene, as a screen's script often has.
  scene.onTick = function(ms) Note(scene, ms) end
  lobby = { scene = scene }
end

function Rounds.CloseLobby()
  GuiManager.Get():DestroyGuiScene("Lobby")
  lobby = nil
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
