-- Callbacks that change, while the host walks them, the very lists the host is walking: timers,
-- events, screens and widgets, script components and routines.

local timers = TimerManager.Get()

case("a timer's callback may destroy itself, a timer due with it, or all of them", function()
  local trail = {}
  local function note(text) trail[#trail + 1] = text end
  local own, later
  own = timers:CreateTimer(0.05, 0, function() note("own") timers:DestroyTimer(own) timers:DestroyTimer(later) end)
  later = timers:CreateTimer(0.05, 0, function() note("later") end)
  RunFrames(3)
  assert(table.concat(trail, ",") == "own", table.concat(trail, ","))
  assert(not timers:IsTimerValid(own) and not timers:IsTimerValid(later))

  trail = {}
  local made
  timers:CreateTimer(0.05, 0, function()
    note("clearing")
    timers:DestroyAllTimers()
    made = timers:CreateTimer(0.05, 1, function() note("made") end)
  end)
  timers:CreateTimer(0.05, 0, function() note("cleared") end)
  RunFrames(3)
  assert(table.concat(trail, ",") == "clearing,made", "made in the tick, it runs in the tick: " .. table.concat(trail, ","))
  assert(not timers:IsTimerValid(made))
end)

case("a timer's callback that ticks the timers again makes none of them skip this frame", function()
  local trail = {}
  local early
  early = timers:CreateTimer(0.05, 0, function() trail[#trail + 1] = "early" end)
  local ticking = timers:CreateTimer(0.05, 0, function()
    trail[#trail + 1] = "ticking"
    timers:DestroyTimer(early)
    timers:Tick(0)
  end)
  local last = timers:CreateTimer(0.05, 0, function() trail[#trail + 1] = "last" end)
  RunFrames(1)
  assert(table.concat(trail, ",") == "early,ticking,last", table.concat(trail, ","))
  timers:DestroyTimer(ticking)
  timers:DestroyTimer(last)
  RunFrames(1)
end)

case("a failing timer is logged, the timers due with it still fire, and a one-shot one ends", function()
  ClearLog()
  local once, other = 0, 0
  timers:CreateTimer(0.05, 1, function() once = once + 1 error("timer fault") end)
  local id = timers:CreateTimer(0.05, 0, function() other = other + 1 end)
  RunFrames(3)
  assert(LoggedErrors("timer fault") == 1, ErrorLines())
  assert(once == 1, "a one-shot timer fired " .. once .. " times")
  assert(other == 3, "the timer after it fired " .. other .. " times")
  timers:DestroyTimer(id)
  RunFrames(1)
end)

case("a handler may unregister itself and register another while its event is delivered", function()
  local events = EventSystem.Get()
  events:DefineEvent(1490, "ReentryProbe")
  local trail = {}
  local second = function(event) trail[#trail + 1] = "second " .. event.intParam end
  local first
  first = function(event)
    trail[#trail + 1] = "first " .. event.intParam
    events:UnRegisterEventHandler(1490, first)
    events:RegisterEventHandler(1490, second)
    events:SendEvent(1490, event.intParam + 1)
  end
  events:RegisterEventHandler(1490, first)
  events:SendEvent(1490, 1)
  RunFrames(3)
  assert(table.concat(trail, ",") == "first 1,second 2", table.concat(trail, ","))
  events:UnRegisterEventHandler(1490, second)
end)

-- A screen with a button, a dropdown and an input field.
local function screen()
  WriteResource("UIRoot.template", [[{"root": {"name": "UIRoot", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
    "children": [{"name": "UICamera", "components": [{"type": "Camera"}]}]}}]])
  WriteResource("UI/Probe.template", [[{"root": {"name": "Probe", "components": [{"type": "RectTransform"}, {"type": "GuiObject"}],
  "children": [
    {"name": "Ok", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, {"type": "GuiButton", "fields": {"m_nID": 1}}]},
    {"name": "Mode", "components": [{"type": "RectTransform"}, {"type": "Image"},
      {"type": "Dropdown", "fields": {"options": [{"text": "Easy"}, {"text": "Hard"}]}}, {"type": "GuiDropDown", "fields": {"m_nID": 2}}]},
    {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "InputField"},
      {"type": "GuiInputFiled", "fields": {"m_nID": 3}}]}]}}]])
  local scene = GuiManager.Get():CreateGuiScene("Reentry")
  local object = scene:LoadGuiObject("Probe", "UI/Probe")
  object:Show(false, nil)
  return scene, object
end

case("a button's click may replace its own callback, or close the scene it is on", function()
  local _, object = screen()
  local button = object:GetControl(1):ToButton()
  local trail = {}
  button.OnClick = function()
    button.OnClick = function() trail[#trail + 1] = "replaced" end
    collectgarbage()
    trail[#trail + 1] = "first"
  end
  button.Plorvin_Button.onClick:Invoke()
  button.Plorvin_Button.onClick:Invoke()
  assert(table.concat(trail, ",") == "first,replaced", table.concat(trail, ","))

  button.OnClick = function()
    GuiManager.Get():DestroyGuiScene("Reentry")
    button.OnClick = nil
    collectgarbage()
    trail[#trail + 1] = "closed"
  end
  button.Plorvin_Button.onClick:Invoke()
  assert(GuiManager.Get():GetGuiScene("Reentry") == nil)
  RunFrames(2)
  assert(trail[#trail] == "closed")
end)

case("a click that fails is logged and the click's other listeners still run", function()
  ClearLog()
  local _, object = screen()
  local button = object:GetControl(1):ToButton()
  local heard = 0
  button.OnClick = function() error("click fault") end
  button:AddListener(function() heard = heard + 1 end)
  button.Plorvin_Button.onClick:Invoke()
  assert(LoggedErrors("click fault") == 1, ErrorLines())
  assert(heard == 1)
  GuiManager.Get():DestroyGuiScene("Reentry")
  RunFrames(1)
end)

case("value callbacks may replace themselves or destroy their screen at once", function()
  local _, object = screen()
  local dropdown = object:GetControl(2):ToDropDown()
  local field = object:GetControl(3):ToInputFiled()
  local trail = {}
  dropdown.onValueChanged = function(index)
    dropdown.onValueChanged = function(i) trail[#trail + 1] = "then " .. i end
    collectgarbage()
    trail[#trail + 1] = "chose " .. index
  end
  dropdown:SetDropIndex(1)
  dropdown:SetDropIndex(0)
  field.OnValueChanged = function(text)
    Object.DestroyImmediate(object.rectTransform.gameObject)
    collectgarbage()
    trail[#trail + 1] = "typed " .. text
    expect_error("has been destroyed", function() field.OnValueChanged = nil end)
  end
  field.Text = "Rook"
  assert(table.concat(trail, ",") == "chose 1,then 0,typed Rook", table.concat(trail, ","))
  expect_error("has been destroyed", function() return field.Text end)
  RunFrames(1)
  GuiManager.Get():DestroyGuiScene("Reentry")
  RunFrames(1)
end)

local Walker = ScriptComponent.Class("ReentryWalker", { steps = 0 })
local walked = {}
function Walker:Update()
  self.steps = self.steps + 1
  walked[#walked + 1] = self.gameObject.name
  if self.onUpdate then self:onUpdate() end
end
function Walker:OnDisable() if self.onDisable then self:onDisable() end end
function Walker:OnDestroy() if self.onDestroy then self:onDestroy() end end

local function walker(name)
  local object = GameObject.Create(name)
  return object, object:AddComponent(Walker)
end

case("a component's step may destroy at once itself, its object or one walked after it", function()
  local a, first = walker("a")
  local b, second = walker("b")
  local c, third = walker("c")
  RunFrames(1)
  walked = {}
  first.onUpdate = function(self)
    self.onUpdate = nil
    Object.DestroyImmediate(c)
    Object.DestroyImmediate(self)
  end
  second.onUpdate = function(self)
    self.onUpdate = nil
    Object.DestroyImmediate(self.gameObject)
  end
  RunFrames(2)
  assert(table.concat(walked, ",") == "a,b", "walked " .. table.concat(walked, ","))
  assert(a:GetComponent(Walker) == nil)
  Object.Destroy(a)
  RunFrames(1)
end)

case("a component's step may add components, and its destruction may touch its siblings", function()
  local a, first = walker("a")
  local b, second = walker("b")
  RunFrames(1)
  walked = {}
  local added
  first.onUpdate = function(self)
    self.onUpdate = nil
    added = self.gameObject:AddComponent(Walker)
  end
  RunFrames(2)
  assert(added.steps >= 1, "the added component steps from the next frame")
  local trail = {}
  first.onDisable = function(self) trail[#trail + 1] = "disable" Object.DestroyImmediate(self) end
  first.onDestroy = function(self)
    trail[#trail + 1] = "destroy"
    Object.DestroyImmediate(b)
    expect_error("while it is being destroyed", function() self.gameObject:AddComponent(Walker) end)
  end
  second.onDestroy = function() trail[#trail + 1] = "sibling" end
  ClearLog()
  Object.DestroyImmediate(a)
  RunFrames(1)
  assert(table.concat(trail, ",") == "disable,destroy,sibling", table.concat(trail, ","))
  assert(LoggedErrors("") == 0, ErrorLines())
  assert(GameObject.Find("a") == nil and GameObject.Find("b") == nil)
end)

case("a routine may stop itself or destroy its owner and is not resumed after", function()
  local object, owner = walker("runner")
  local steps = 0
  local routine
  routine = owner:StartRoutine(function()
    steps = steps + 1
    coroutine.yield()
    steps = steps + 1
    owner:StopRoutine(routine)
    coroutine.yield()
    steps = steps + 100
  end)
  RunFrames(4)
  assert(steps == 2, "steps " .. steps)
  owner:StartRoutine(function()
    Object.DestroyImmediate(object)
    collectgarbage()
    coroutine.yield()
    steps = steps + 100
  end)
  RunFrames(3)
  assert(steps == 2, "steps " .. steps)
end)

case("a load's completion may release what it loaded, load it again, or fail, and the others complete", function()
  WriteResource("Text/first.txt", "first text")
  WriteResource("Text/second.txt", "second text")
  ClearLog()
  local trail = {}
  local again
  Assets.LoadAsync("first", "TextAsset", function(request)
    trail[#trail + 1] = "first " .. request.asset.text
    request:Release()
    again = Assets.LoadAsync("first", "TextAsset", function(next) trail[#trail + 1] = "again " .. next.asset.text end)
    error("completion fault")
  end)
  local dropped
  local releaser = Assets.LoadAsync("first", "TextAsset", function() dropped:Release() end)
  dropped = Assets.LoadAsync("second", "TextAsset", function() trail[#trail + 1] = "dropped" end)
  local kept = Assets.LoadAsync("second", "TextAsset", function(request)
    trail[#trail + 1] = "second " .. request.asset.text
  end)
  RunFrames(2)
  assert(LoggedErrors("completion fault") == 1, ErrorLines())
  assert(table.concat(trail, ",") == "first first text,second second text,again first text", table.concat(trail, ","))
  again:Release()
  releaser:Release()
  kept:Release()
end)

case("objects destroyed with their scene may destroy each other and make new ones", function()
  WriteResource("Hall.scene", [[{"objects": [{"name": "Left"}, {"name": "Right"}]}]])
  local scene = SceneManager.LoadScene("Hall", LoadSceneMode.Additive)
  local left, right = GameObject.Find("Left"), GameObject.Find("Right")
  local first = left:AddComponent(Walker)
  local second = right:AddComponent(Walker)
  local trail = {}
  first.onDestroy = function()
    trail[#trail + 1] = "left"
    Object.DestroyImmediate(right)
    GameObject.Create("Spare")
  end
  second.onDestroy = function() trail[#trail + 1] = "right" end
  SceneManager.UnloadScene(scene)
  RunFrames(1)
  assert(GameObject.Find("Left") == nil and GameObject.Find("Right") == nil)
  assert(table.concat(trail, ",") == "left,right" or table.concat(trail, ",") == "right,left", table.concat(trail, ","))
  local spare = GameObject.Find("Spare")
  if spare then Object.Destroy(spare) end
  RunFrames(1)
end)
