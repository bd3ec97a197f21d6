-- The battle views as the script module reaches them, on the arena that the test has loaded.

case("the running map is the instance, and its plots are found by number", function()
  local map = BattleMap.Instance
  assert(map, "the arena's map")
  local rock = map:GetPlot(1)
  assert(rock, "plot 1")
  assert(rawequal(rock, map:GetPlot(1)), "one proxy for one plot")
  assert(map:GetPlot(99) == nil, "an unknown number answers nil")
  rock:UpdatePlotAlpha(0.5)
  rock:PlayAnimation("shake")
  rock:Dispose()
  assert(map:GetPlot(1) == nil, "a disposed plot has left the map")
  map:RemovePlot(2)
  assert(map:GetPlot(2) == nil, "a removed plot has left the map")
end)

case("the camera is dragged and ranged, and a nil picture draws to the screen", function()
  local map = BattleMap.Instance
  map:UpdateCameraRange(-5000, 5000, -5000, 5000, 1080)
  map:DragCamera(80, -160)
  map:SetCaremaTargetTexture(nil)
  map:SceneShake(0.1, 0.006, 3)
  expect_eq(7, map.id)
  expect_eq(12, map.row)
  expect_eq(9, map.col)
  map:UpdateGraph(16)
  expect_error("SetCaremaTargetTexture", function() map:SetCaremaTargetTexture(3) end)
end)

case("an effect started without its template starts nothing", function()
  local map = BattleMap.Instance
  local id = map:PlayImage("Effects/none", Vector3Int(0, 0, 0), Vector3Int(1000, 1000, 1000), 4)
  expect_eq(0, id, "no effect")
  map:StopEffect(0)
  expect_eq(true, map:IsEffectFinished(id))
  map:UpdateEffects(16)
  map:SetAnimatorSpeed(1)
  map:PauseEffect(id)
  map:ResetEffect(id)
  map:ClearEffects()
end)

case("a bullet follows its updates under the bullet root and is disposed once", function()
  local bullet = BulletEntity()
  bullet:UpdatePosition(1, 2, 3) -- before Init: nothing
  bullet:Init("Bullets/dot")
  bullet:UpdatePosition(1.5, 0, -2)
  bullet:UpdateRotation(0, 1)
  bullet:SetActive(false)
  bullet:SetActive(true)
  bullet:PlayChildAnimation("Hit")
  bullet.bCheck = true
  expect_eq(true, bullet:IsInGrass(1, 2, -2.5, -1.5), "at 1.5, -2")
  bullet.bCheck = false
  bullet.bHideGrass = true
  expect_eq(true, bullet.bHideGrass)
  expect_error("InitCurve", function() bullet:BeginCurve(1, Vector3(0, 0, 0), Vector3(1, 0, 1), 1, 2) end)
  bullet:Dispose()
  bullet:Dispose()
  bullet:UpdatePosition(0, 0, 0) -- after Dispose: nothing
end)

case("a bullet without its template is an error, not a crash", function()
  expect_error("Bullets/none", function() BulletEntity():Init("Bullets/none") end)
end)

case("a skin is filled field by field and says when it changed", function()
  local skin = CombineSkin()
  skin.skeleton = "Role/skeleton"
  skin.body = "Role/body"
  expect_eq("Role/skeleton", skin.skeleton)
  expect_eq("Role/body", skin.body)
  local same = CombineSkin()
  same.skeleton = "Role/skeleton"
  same.body = "Role/body"
  expect_eq(false, skin:IsUpdateSkin(same), "the same parts")
  same.wing = "Role/wing"
  expect_eq(false, skin:IsUpdateSkin(same), "a new wing alone, its animation kept")
  same.wingAnimation = "Role/flap"
  expect_eq(true, skin:IsUpdateSkin(same), "a new wing with its animation")
end)

case("a stage and a minimap do nothing before they are set up", function()
  local stage = UIEntityModel()
  stage:UpdateModeScale(Vector3(2, 2, 2), 1)
  stage:StopRoundAction(1)
  stage:SetCameraActive(false)
  stage:SetSceneCameraActive(false)
  stage:SetSceneActive(false)
  stage:LoadLightMap()
  stage:Dispose()
  local mini = MiniMap()
  mini:SetAllCameraEnable(false)
  mini:UpdateCameraPosition(1, 2)
  mini:CreateObstacle("Mini/block", 2500, 0)
  mini:Destroy()
end)

case("wrong arguments name the member", function()
  expect_error("UpdateCameraRange", function() BattleMap.Instance:UpdateCameraRange("a", 0, 0, 0, 0) end)
  expect_error("Init", function() BulletEntity():Init(7) end)
end)

case("a unit follows its pushed position on stepped time and is disposed once", function()
  local unit = ActorEntity()
  unit:UpdatePosition(1, 0, 1) -- before Init: nothing
  expect_eq(false, unit:IsDanger())
  local skin = CombineSkin()
  skin.skeleton = "Role/hero"
  unit:Init(skin, true)
  unit:UpdatePosition(LVector3(true, 2500, 0, -1000))
  unit:UpdateRotation(1, 0, 0)
  unit:UpdateMapBorder(0, 10, 0, 8)
  unit:UpdateDanger(true)
  expect_eq(true, unit:IsDanger(), "at the start, on the border")
  unit:UpdatePositionImmediatery(5, 0, 4)
  expect_eq(false, unit:IsDanger(), "well inside")
  unit:PlayMove(1)
  expect_eq(false, unit:IsPlayrMoving(), "a unit without an animator never moves")
  unit:SetArrowShow(true)
  unit:Perspective()
  unit:SetActive(true)
  unit:UpdatePlotAlpha(0.5)
  unit.bCheck = false
  expect_eq(false, unit.bCheck)
  unit:AddKeyboardListener(function(key, down) end)
  unit:BindCamera()
  unit:UntieCamera()
  local p = unit:GetCurrentWorldPosition(30)
  expect_eq(5, math.floor(p.x + 0.5), "over the unit")
  expect_eq(30, math.floor(p.y + 0.5), "raised by the height")
  expect_eq(0, unit:PlayImage("Effects/none", Vector3Int(0, 0, 0), Vector3Int(1000, 1000, 1000), 1))
  unit:UpdateGraph(16)
  unit:UpdateEffects(16)
  unit:SetAnimatorSpeed(2)
  expect_eq(true, unit:IsEffectFinished(12345))
  unit:ClearEffects()
  expect_eq(true, unit:IsPlayer())
  unit.bCheck = true
  expect_eq(true, unit:IsInGrass(4.5, 5.5, 3.5, 4.5), "standing at 5, 4")
  expect_eq(false, unit:IsInGrass(5, 6, 3.5, 4.5), "on the edge")
  unit:UpdateIndicatorPosition(Vector3(2.49, 7, 3.5))
  unit:ShowUI(false)
  unit:SetPetActive(false)
  unit:SetArrowRotation(45)
  unit:UpdateHeader()
  unit:UpdateMiniMapCamera()
  unit:RemoveKeyboardListener()
  unit.bInGrass = true
  expect_eq(true, unit.bInGrass)
  GrassManager.AddActor(unit)
  expect_eq(true, GrassManager.HasActorInGrass(4.5, 5.5, 3.5, 4.5))
  GrassManager.RemoveActor(unit)
  expect_eq(false, GrassManager.HasActorInGrass(4.5, 5.5, 3.5, 4.5))
  GrassManager.AddActor(unit)
  unit:Dispose()
  unit:Dispose()
  unit:UpdatePosition(0, 0, 0) -- after Dispose: nothing
end)

case("registered grass and blocks are found by their cell", function()
  local grass = GrassManager.GetGrass("6000_6000")
  assert(grass, "the grass at 6, 6")
  expect_eq(3, GrassManager.IsActorInGrass(5600, 6400))
  expect_eq(true, grass:IsInGrass(6.2, 5.9))
  expect_eq(false, grass:IsInGrass(6.5, 6))
  grass:UpdatePlotAlpha(0.5)
  local block = GrassManager.GetBlock("7000_7000")
  expect_eq("7000_7000", block.key)
  expect_eq(0, block.bindType)
  block.bindType = 2
  GrassManager.DestroyBlock("7000_7000")
  assert(rawequal(block, GrassManager.GetBlock("7000_7000")), "an indestructible block stays")
  block:SetTwinkle(true)
  block.bindType = 1
  GrassManager.DestroyBlock("7000_7000")
  expect_eq(nil, GrassManager.GetBlock("7000_7000"))
  GrassManager.DestroyGrass("6000_6000")
  expect_eq(nil, GrassManager.GetGrass("6000_6000"))
  expect_eq(0, GrassManager.IsActorInGrass(6000, 6000))
end)

case("the grass registry answers empty cells and ignores unknown keys", function()
  GrassManager.Init()
  expect_eq(0, GrassManager.IsActorInGrass(1499, -1500))
  GrassManager.SetBlockTwinkle(0, 2, 0, 2)
  GrassManager.SetBlockTwinkle("0_0", true)
  GrassManager.DestroyBlock("0_0")
  GrassManager.DestroyGrass("0_0")
  GrassManager.Preload("Bullets/dot", 2)
  local bullet = BulletEntity()
  bullet:Init("Bullets/dot")
  bullet.bCheck = true
  bullet:UpdatePosition(3, 0, 3)
  GrassManager.AddBlister(bullet)
  expect_eq(true, GrassManager.HasBlisterInGrass(2.5, 3.5, 2.5, 3.5))
  GrassManager.RemoveBlister(bullet)
  expect_eq(false, GrassManager.HasBlisterInGrass(2.5, 3.5, 2.5, 3.5))
  expect_eq("3000_-2000", GrassManager.PositionFormat(3000, -2000))
  expect_eq("1_a_2", GrassManager.Concat(1, "_a_", 2))
  bullet:Dispose()
  GrassManager.Init()
end)

case("a unit's head-up display rides over it and goes with its decorations", function()
  local scene = GuiManager.Get():CreateGuiScene("Battle")
  local hud = scene:LoadGuiObject("Hud", "UI/Hud")
  hud:Show(false, nil)
  hud:GetControl(2):Show()
  local unit = ActorEntity()
  unit:BindHeader(hud) -- before Init: nothing
  local skin = CombineSkin()
  skin.skeleton = "Role/hero"
  unit:Init(skin, true)
  unit:BindHeader(hud)
  unit:UpdatePositionImmediatery(5, 0, 4)
  local want = unit:GetCurrentWorldPosition(30)
  local at = hud.rectTransform.position
  expect_eq(true, math.abs(at.x - want.x) < 1e-3 and math.abs(at.y - want.y) < 1e-3, "over the unit")
  expect_eq(0, at.z, "flat on the screen")
  unit:ShowUI(false)
  expect_eq(false, hud:isOpen(), "hidden with the decorations")
  expect_eq(EGuiState.Closed, hud:GetControl(2).guiState, "its image too")
  unit:ShowUI(true)
  expect_eq(true, hud:isOpen(), "shown at once")
  unit:BindHeader(nil)
  unit:ShowUI(false)
  expect_eq(true, hud:isOpen(), "an unbound display is left alone")
  expect_error("BindHeader", function() unit:BindHeader(3) end)
  unit:Dispose()
  GuiManager.Get():DestroyGuiScene("Battle")
end)

case("the map's camera and the minimap take transforms", function()
  local map = BattleMap.Instance
  local post = GameObject.Create("Post")
  post.transform.position = Vector3(2, 0, 3)
  map:UpdateCameraTarget(post.transform)
  map:UpdateGraph(16)
  map:UpdateCameraTarget(nil)
  expect_error("UpdateCameraTarget", function() map:UpdateCameraTarget(7) end)
  local mini = MiniMap()
  expect_eq(nil, mini:CreateActor("Mini/dot"), "a minimap not yet set up places nothing")
  mini:Destroy()
end)

case("a unit built again keeps its place among the grass's occupants and the display bound before", function()
  local hud = GuiManager.Get():CreateGuiScene("Battle"):LoadGuiObject("Hud", "UI/Hud")
  hud:Show(false, nil)
  local skin = CombineSkin()
  skin.skeleton = "Role/hero"
  local unit = ActorEntity()
  unit:BindHeader(hud) -- before Init
  unit:Init(skin, true)
  GrassManager.AddActor(unit)
  unit:Init(skin, true) -- a second Init
  unit:UpdatePositionImmediatery(5, 0, 4)
  expect_eq(true, unit:IsInGrass(4.5, 5.5, 3.5, 4.5))
  expect_eq(true, GrassManager.HasActorInGrass(4.5, 5.5, 3.5, 4.5), "the grass sees the unit built again")
  local shown = GameObject.Find("Hud").transform.position
  local expected = unit:GetCurrentWorldPosition(30)
  assert(math.abs(shown.x - expected.x) < 1e-3 and math.abs(shown.y - expected.y) < 1e-3,
    "the display stands over the unit, not at " .. tostring(shown))
  assert(math.abs(shown.x) + math.abs(shown.y) > 1, "and not at the centre")
  unit:Dispose()
  expect_eq(false, GrassManager.HasActorInGrass(4.5, 5.5, 3.5, 4.5), "a disposed unit leaves")
  GuiManager.Get():DestroyGuiScene("Battle")
end)

case("a unit faces its direction in the world under a turned actor root, on foot and riding", function()
  local actors = GameObject.Find("Arena/Actors").transform
  actors.eulerAngles = Vector3(0, 90, 0)
  local skin = CombineSkin()
  skin.skeleton = "Role/hero"
  local unit = ActorEntity()
  unit:Init(skin, true)
  unit:UpdateRotation(1, 0, 0) -- toward +x, yaw 90
  RunFrames(20)
  local model = actors:GetChild(actors.childCount - 1):Find("model")
  assert(math.abs(model.eulerAngles.y - 90) < 0.05, "the model's yaw is " .. model.eulerAngles.y)
  unit:RidePet("Bullets/dot") -- any template serves as a mount without a saddle
  RunFrames(20)
  local mount = actors:GetChild(actors.childCount - 1):Find("Dot")
  assert(math.abs(mount.eulerAngles.y - 90) < 0.05, "the mount's yaw is " .. mount.eulerAngles.y)
  unit:Dispose()
  actors.eulerAngles = Vector3(0, 0, 0)
end)

-- What an effect's animation event or completion may do to the unit or map that plays it: the
-- holder it is called from is gone, or is busy updating.
local Cues = ScriptComponent.Class("Cues", {})
local onCue
function Cues:OnCue() if onCue then onCue() end end

case("an effect's animation event may dispose its unit or end its map's effects while they update", function()
  local skin = CombineSkin()
  skin.skeleton = "Role/hero"
  local one = Vector3Int(1000, 1000, 1000)
  local owners = {
    {"a unit disposed", function(unit) unit:Dispose() end},
    {"a unit built again", function(unit) unit:Init(skin, true) end},
    {"a unit's effects cleared", function(unit) unit:ClearEffects() end},
  }
  for _, owner in ipairs(owners) do
    local unit = ActorEntity()
    unit:Init(skin, true)
    local ids = {}
    for i = 1, 3 do
      ids[i] = unit:PlayAnimator("Effects/cue", "Cue", Vector3Int(0, 0, 0), one, false, 0)
      assert(ids[i] ~= 0, owner[1] .. ": effect " .. i)
    end
    GameObject.Find("Cue"):AddComponent(Cues)
    local cued = 0
    onCue = function()
      cued = cued + 1
      owner[2](unit)
      collectgarbage()
    end
    unit:UpdateEffects(200)
    onCue = nil
    expect_eq(true, cued >= 1, owner[1] .. ": cued")
    unit:UpdateEffects(200)
    unit:Dispose()
  end
  local map = BattleMap.Instance
  map:PlayAnimator("Effects/cue", "Cue", Vector3Int(0, 0, 0), one, false, 0)
  map:PlayAnimator("Effects/cue", "Cue", Vector3Int(0, 0, 0), one, false, 0)
  GameObject.Find("Cue"):AddComponent(Cues)
  onCue = function() map:ClearEffects() end
  map:UpdateEffects(200)
  onCue = nil
  map:UpdateEffects(200)
end)

case("a skeletal effect's state held by the script outlives the unit that played it", function()
  local skin = CombineSkin()
  skin.skeleton = "Role/hero"
  local unit = ActorEntity()
  unit:Init(skin, true)
  local id = unit:PlaySpine("Effects/swing", Vector3Int(0, 0, 0), Vector3Int(1000, 1000, 1000), "swing", false, 0)
  assert(id ~= 0, "the swing plays")
  local state = GameObject.Find("Swing"):GetComponent(SkeletonAnimation).animationState
  unit:Dispose()
  collectgarbage()
  state:Update(1) -- the swing completes, and the unit that would stop it is gone
  state:SetAnimation(0, "swing", false)
  state:Update(1)
end)
