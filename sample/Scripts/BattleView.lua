-- The battle's views over the arena scene: a unit with its head-up display for every player (the own
-- one on its pet, followed by the camera), a bullet for every shot, the minimap with the blocks on it,
-- and a burst where a bullet stops. The views only follow the logic: after each frame they are given
-- its state and ease toward it.
local BattleLogic = require("BattleLogic")
local Sound = require("Sound")

local BattleView = {}
BattleView.__index = BattleView

local frameSeconds = 0.05
local rate = Utility.floatRate

local function Units(value)
  return value / rate
end

-- `mySeat` counts from 1.
function BattleView.New(logic, mySeat)
  local self = setmetatable({ map = BattleMap.Instance, actors = {}, bullets = {}, sinceFrame = 0 }, BattleView)
  assert(self.map, "the arena scene holds a battle map")

  self.miniMap = MiniMap()
  self.miniMap:Init("Arena/MiniMap")
  for _, block in ipairs(BattleLogic.Blocks) do
    self.miniMap:CreateObstacle(block.w > 1000 and "Arena/MiniRock" or "Arena/MiniDot", block.x, block.z)
  end

  -- A unit places its head-up display through the UI camera. Over the screen-space canvas that
  -- camera's world must be the screen's own, a unit a pixel from the centre, so it is sized to the screen.
  GuiManager.Get().uiCamera.orthographicSize = Screen.height / 2
  self.headers = GuiManager.Get():CreateGuiScene("Headers")
  for seat, player in ipairs(logic.players) do
    local skin = CombineSkin()
    skin.skeleton = "Arena/Hero"
    local actor = ActorEntity()
    actor:Init(skin, seat == mySeat)
    local x, z = Units(player.position._x), Units(player.position._z)
    actor:UpdatePositionImmediatery(x, 0, z)
    actor:UpdatePosition(x, 0, z)
    actor:UpdateRotation(player.facing)
    if seat == mySeat then
      actor:RidePet("Arena/Pet")
      -- The camera follows it inside the map's camera range, which on this small arena holds it still.
      actor:BindCamera()
    end
    actor:SetMiniMapObject(self.miniMap, "Arena/MiniDot")
    actor:PlayIdle(1)

    local header = self.headers:LoadGuiObject("Header" .. seat, "UI/Header")
    header:GetControl(1):ToGuiText().text = player.nickname
    header:Show(false, nil)
    actor:BindHeader(header)
    -- Grass turns see-through around the units that stand in it.
    GrassManager.AddActor(actor)
    self.actors[seat] = { view = actor, moving = false }
  end
  return self
end

-- Called after each logic frame.
function BattleView:Follow(logic)
  self.sinceFrame = 0
  for seat, player in ipairs(logic.players) do
    local actor = self.actors[seat]
    actor.view:UpdatePosition(player.position)
    actor.view:UpdateRotation(player.facing)
    local moving = player.moving ~= nil
    if moving ~= actor.moving then
      actor.moving = moving
      if moving then actor.view:PlayMove(1) else actor.view:PlayIdle(1) end
    end
  end

  local alive = {}
  for _, bullet in ipairs(logic.bullets) do
    local shown = self.bullets[bullet.id]
    if not shown then
      local view = BulletEntity()
      view:Init("Arena/Bullet")
      view:UpdateRotation(bullet.direction.x:ToFloat(), bullet.direction.z:ToFloat())
      GrassManager.AddBlister(view)
      shown = { view = view, from = bullet.position, to = bullet.position }
      self.bullets[bullet.id] = shown
      Sound.Play(Sound.Click)
    end
    shown.from, shown.to = shown.to, bullet.position
    alive[bullet.id] = shown
  end
  for _, bullet in ipairs(logic.stopped) do
    local shown = self.bullets[bullet.id]
    if shown then
      local at = bullet.position
      self.map:PlayPar("Arena/Burst", Vector3Int(at._x, 600, at._z), Vector3Int(600, 600, 600), false, 0, 0)
      GrassManager.RemoveBlister(shown.view)
      shown.view:Dispose()
    end
  end
  self.bullets = alive
end

-- Called every drawn frame: bullets glide from their last position to the new one over a frame's time.
function BattleView:Tick(seconds)
  self.sinceFrame = math.min(self.sinceFrame + seconds, frameSeconds)
  local t = self.sinceFrame / frameSeconds
  for _, shown in pairs(self.bullets) do
    local x = Units(shown.from._x) + (Units(shown.to._x) - Units(shown.from._x)) * t
    local z = Units(shown.from._z) + (Units(shown.to._z) - Units(shown.from._z)) * t
    shown.view:UpdatePosition(x, 0, z)
  end
end

function BattleView:Dispose()
  for _, shown in pairs(self.bullets) do
    shown.view:Dispose()
  end
  for _, actor in ipairs(self.actors) do
    GrassManager.RemoveActor(actor.view)
    actor.view:Dispose()
  end
  self.miniMap:Destroy()
  GuiManager.Get():DestroyGuiScene("Headers")
  self.bullets, self.actors = {}, {}
end

return BattleView
