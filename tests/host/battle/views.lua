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
end)

case("the camera is dragged and ranged, and a nil picture draws to the screen", function()
  local map = BattleMap.Instance
  map:UpdateCameraRange(-5000, 5000, -5000, 5000, 1080)
  map:DragCamera(80, -160)
  map:SetCaremaTargetTexture(nil)
  map:UpdateGraph(16)
  expect_error("SetCaremaTargetTexture", function() map:SetCaremaTargetTexture(3) end)
end)

case("an effect started without its template starts nothing", function()
  local map = BattleMap.Instance
  local id = map:PlayImage("Effects/none", Vector3Int(0, 0, 0), Vector3Int(1000, 1000, 1000), 4)
  expect_eq(0, id, "no effect")
  map:StopEffect(0)
end)

case("a bullet follows its updates under the bullet root and is disposed once", function()
  local bullet = BulletEntity()
  bullet:UpdatePosition(1, 2, 3) -- before Init: nothing
  bullet:Init("Bullets/dot")
  bullet:UpdatePosition(1.5, 0, -2)
  bullet:UpdateRotation(0, 1)
  bullet:SetActive(false)
  bullet:SetActive(true)
  bullet.bHideGrass = true
  expect_eq(true, bullet.bHideGrass)
  expect_eq(false, bullet.bCheck)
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
  stage:Dispose()
  local mini = MiniMap()
  mini:SetAllCameraEnable(false)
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
  GrassManager.AddActor(unit)
  unit:Dispose()
  unit:Dispose()
  unit:UpdatePosition(0, 0, 0) -- after Dispose: nothing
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
  GrassManager.AddBlister(bullet)
  GrassManager.RemoveBlister(bullet)
  bullet:Dispose()
  GrassManager.Init()
end)
