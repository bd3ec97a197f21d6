-- A module that plays the sample's arena, loads it again over itself (a rematch), goes back to the
-- game scene and into the arena once more, every time with every battle view alive, and plays on.
-- Whatever goes wrong is an error that escapes a step, which ends the host's run with status 1.
HotUpdateScripts = { Program = {} }
local Program = HotUpdateScripts.Program

local skin = CombineSkin()
skin.skeleton = "Arena/Hero"
local hero, rival, bullet, miniMap, stage, hud = ActorEntity(), ActorEntity(), BulletEntity(), MiniMap(), UIEntityModel()
local frame, round, lastFrameCount = 0, 0, -1

local function check(condition, what)
  if not condition then error("round " .. round .. ": " .. what, 2) end
end

-- Everything a battle shows, built in the frame of the arena's load, as a battle's first frame does.
local function OpenArena()
  round = round + 1
  SceneManager.LoadScene("Arena")
  local map = BattleMap.Instance
  check(map ~= nil, "the arena's map is the instance")

  hero:Init(skin, true)
  hero:BindHeader(hud)
  hero:BindCamera()
  hero:UpdatePositionImmediatery(1, 0, 1)
  hero:UpdatePosition(1, 0, 1)
  map:UpdateCameraRange(-5000, 5000, -4000, 4000, 10)
  local rig = GameObject.Find("Arena/Rig")
  local height = rig.transform.localPosition.y
  check(math.abs(height - 9) < 1e-4, "the rig stands at its own height, not " .. height)
  -- On this 2.17:1 screen the rig's screen factor is 0.5613, which narrows the x range by 0.4387:
  -- a drag far to the left stops there. The rig eases back to the hero afterwards.
  map:DragCamera(8000, 0)
  local left = rig.transform.localPosition.x
  check(math.abs(left + 4.5613) < 1e-3, "the x range is narrowed for the wide screen, to " .. left)
  hero:UpdatePositionImmediatery(1, 0, 1)

  rival:Init(skin, false)
  rival:UpdatePositionImmediatery(-2, 0, 1)
  rival:RidePet("Arena/Pet")
  bullet:Init("Arena/Bullet")
  bullet.bCheck = true
  bullet:UpdatePosition(-2, 0, -0.5)
  miniMap:Destroy()
  miniMap:Init("Arena/MiniMap")
  hero:SetMiniMapObject(miniMap, "Arena/MiniDot")
  rival:SetMiniMapObject(miniMap, "Arena/MiniDot")
  stage:Init("Arena/Stage")
  stage:UpdateModel(skin, 1)
  map:PlayPar("Arena/Burst", Vector3Int(-2500, 1000, 500), Vector3Int(1000, 1000, 1000), true, 0, 0)
  GrassManager.SetBlockTwinkle(-5, 5, -4, 4)
  check(GrassManager.IsActorInGrass(-2000, -2000) == 1, "the arena's grass holds its cells")
end

function Program.RunGame()
  hud = GuiManager.Get():CreateGuiScene("Battle"):LoadGuiObject("Hud", "UI/Hud")
  hud:Show(false, nil)
  GrassManager.AddActor(hero)
  GrassManager.AddActor(rival)
  GrassManager.AddBlister(bullet)
  OpenArena()

  BattleStateManager.Get().onUpdate = function()
    check(Time.frameCount ~= lastFrameCount, "the battle hook runs once a frame")
    lastFrameCount = Time.frameCount
    frame = frame + 1
    -- Played every frame, whichever scene is open: views whose arena has gone do nothing.
    hero:UpdatePosition(1 + frame * 0.01, 0, 1)
    hero:UpdateRotation(1, 0, 0.2)
    rival:UpdatePosition(-2, 0, 1 - frame * 0.01)
    bullet:UpdatePosition(-2 + (frame % 40) * 0.02, 0, -0.5)
    hero:UpdateGraph(16)
    -- And what the arena set up holds in the frames after its load, not only in the frame of it.
    local inArena = frame < 60 or frame > 70
    if inArena then
      check(BattleMap.Instance ~= nil, "frame " .. frame .. ": there is a battle map")
      check(GameObject.Find("Arena/Actors").transform.childCount == 2, "frame " .. frame .. ": both units stand")
      check(GrassManager.IsActorInGrass(-2000, -2000) == 1, "frame " .. frame .. ": the grass holds its cells")
    end
    if frame == 30 then
      OpenArena()
    elseif frame == 60 then
      SceneManager.LoadScene("Game")
      check(BattleMap.Instance == nil, "the game scene has no battle map")
      check(GameObject.Find("Arena") == nil, "the arena has gone")
    elseif frame == 70 then
      OpenArena()
      GrassManager.DestroyBlock("5000_0")
    elseif frame == 100 then
      print("played on through " .. round .. " arenas")
      Application.Quit()
    end
  end
end

function Program.QuitGame()
  bullet:Dispose()
  stage:Dispose()
  rival:Dispose()
  hero:Dispose()
  miniMap:Destroy()
end
