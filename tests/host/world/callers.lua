-- Callbacks that destroy, at once, the screen or widget that is calling them, while the host is
-- still walking or playing it. Each ends, and what the script still holds is a Lua error.

local function expect_eq(want, got, what)
  if want ~= got then error((what or "value") .. ": want " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

local function root()
  WriteResource("UIRoot.template", [=[{"root": {"name": "UIRoot", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
    "children": [{"name": "UICamera", "components": [{"type": "Camera"}]}]}}]=])
  WriteResource("Anim/slide.anim", [=[{"curves": [{"component": "Transform", "field": "localPosition",
    "keys": [[0, [0, 0, 0]], [0.2, [1, 0, 0]]]}]}]=])
  WriteResource("Fx/slide.timeline", [=[{"tracks": [{"name": "Slide", "kind": "animation",
    "clips": [{"start": 0, "duration": 0.2, "clip": "Anim/slide"}]}]}]=])
  -- A cue at its very start and one at its very end: playing back starts at the end.
  WriteResource("Fx/cues.timeline", [=[{"tracks": [{"name": "Slide", "kind": "animation",
      "clips": [{"start": 0, "duration": 0.5, "clip": "Anim/slide"}]},
    {"name": "Cues", "kind": "event", "events": [{"time": 0, "method": "RegistEffectPlayerEvent", "argument": "start"},
      {"time": 0.5, "method": "RegistEffectPlayerEvent", "argument": "end"},
      {"time": 0.25, "method": "RegistEffectPlayerEvent", "argument": "middle"}]}]}]=])
  return GuiManager.Get():CreateGuiScene("Callers")
end

local function gone(what, object)
  expect_error("destroyed", function() return object.rectTransform end)
  RunFrames(2)
  assert(GuiManager.Get():GetGuiScene("Callers") ~= nil, what)
  GuiManager.Get():DestroyGuiScene("Callers")
  RunFrames(1)
end

case("a sub-screen whose fade-in ends by destroying its parent screen at once", function()
  WriteResource("UI/Fading.template", [=[{"root": {"name": "Fading", "components": [{"type": "RectTransform"},
    {"type": "GuiObject", "fields": {"m_guiEffectPlayer": {"fadeInEffect": {"strName": "fadeIn", "timelineAsset": "Fx/slide"}}}}]}}]=])
  WriteResource("UI/Parent.template", [=[{"root": {"name": "Parent", "components": [{"type": "RectTransform"}, {"type": "GuiObject"}],
    "children": [{"name": "Holder", "components": [{"type": "RectTransform"}, {"type": "GuiEffector", "fields": {"m_nID": 1}}]}]}}]=])
  -- Under the screen itself, and under one of its widgets: each ticks its sub-screens in a walk of its own.
  for _, under in ipairs({"screen", "widget"}) do
    local scene = root()
    local parent = scene:LoadGuiObject("Parent", "UI/Parent")
    parent:Show(false, nil)
    local maker = under == "screen" and parent or parent:GetControl(1)
    local names = {"First", "Second", "Third"}
    local ended = 0
    for i, name in ipairs(names) do
      local sub = maker:CreateSubGui("UI/Fading", name, false)
      sub:Show(true, function()
        ended = ended + 1
        Object.DestroyImmediate(parent.rectTransform.gameObject)
        collectgarbage()
      end)
      assert(sub.State == EGuiState.FadeIn, under .. ": fading in")
    end
    RunFrames(4)
    expect_eq(1, ended, under .. ": the first to end destroys the others with their parent")
    gone(under, parent)
  end
end)

-- A screen with a cue effect of its own, received by the widget on its root (9), and a badge (1)
-- with the same effect.
local function cued()
  WriteResource("UI/Cued.template", [=[{"root": {"name": "Cued", "components": [{"type": "RectTransform"},
    {"type": "GuiObject", "fields": {"m_guiEffectPlayer": {"commonEffects": [{"strName": "cues", "timelineAsset": "Fx/cues"}]}}},
    {"type": "GuiEffector", "fields": {"m_nID": 9}}],
    "children": [{"name": "Badge", "components": [{"type": "RectTransform"}, {"type": "GuiEffector", "fields": {"m_nID": 1,
      "m_guiEffectPlayer": {"commonEffects": [{"strName": "cues", "timelineAsset": "Fx/cues"}]}}}]}]}}]=])
  return root():LoadGuiObject("Cued", "UI/Cued")
end

case("a cue where playing back or posing an effect starts may destroy its owner at once", function()
  -- The screen's cues reach the widget on its own object; the badge's reach the badge.
  local plays = {
    {"the screen played back", 9, function(screen) screen:PlaybackEffect("cues", nil) end, "end"},
    {"the screen posed at its start", 9, function(screen) screen:StopEffectForTime("cues", 0) end, "start"},
    {"the screen posed in the middle", 9, function(screen) screen:StopEffectForTime("cues", 0.25) end, "middle"},
    {"the badge played back", 1, function(screen) screen:GetControl(1):PlaybackEffect("cues", nil) end, "end"},
    {"the badge posed at its end", 1, function(screen) screen:GetControl(1):StopEffectForTime("cues", 0.5) end, "end"},
  }
  for _, play in ipairs(plays) do
    local what, id, start, cue = play[1], play[2], play[3], play[4]
    local screen = cued()
    screen:Show(false, nil)
    local heard = {}
    local doomed = id == 9 and screen.rectTransform.gameObject or screen:GetControl(1).rectTransform.gameObject
    screen:GetControl(id).OnRegistEffectPlayerEvent = function(text)
      heard[#heard + 1] = text
      Object.DestroyImmediate(doomed)
      collectgarbage()
    end
    start(screen)
    expect_eq(cue, table.concat(heard, ","), what)
    if id == 9 then
      gone(what, screen)
    else
      expect_error("destroyed", function() return doomed.name end)
      RunFrames(2)
      GuiManager.Get():DestroyGuiScene("Callers")
      RunFrames(1)
    end
  end
end)

case("a cue sent again as a playing effect is stopped or replaced may destroy its owner at once", function()
  -- Stopping poses the effect at its start, and that sends the cue there once more.
  local ends = {
    {"stopped", function(badge) badge:StopEffect() end},
    {"replaced", function(badge) badge:PlayEffect("cues", nil, EDirectorWrapMode.None, EDirectorUpdateMode.GameTime) end},
  }
  for _, ending in ipairs(ends) do
    local screen = cued()
    screen:Show(false, nil)
    local badge = screen:GetControl(1)
    local doomed = badge.rectTransform.gameObject
    local armed, heard = false, 0
    badge.OnRegistEffectPlayerEvent = function()
      heard = heard + 1
      if armed then
        Object.DestroyImmediate(doomed)
        collectgarbage()
      end
    end
    badge:PlayEffect("cues", nil, EDirectorWrapMode.None, EDirectorUpdateMode.GameTime)
    RunFrames(1)
    armed = true
    ending[2](badge)
    expect_eq(2, heard, ending[1])
    expect_error("destroyed", function() return doomed.name end)
    RunFrames(2)
    GuiManager.Get():DestroyGuiScene("Callers")
    RunFrames(1)
  end
end)

case("a banner whose item template lies in its content keeps the template and copies it", function()
  WriteResource("UI/Carousel.template", [=[{"root": {"name": "Carousel",
    "components": [{"type": "RectTransform", "fields": {"sizeDelta": [600, 300]}}, {"type": "GuiObject"}],
    "children": [
      {"name": "Banner", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [600, 200]}}, {"type": "Image"},
          {"type": "ScrollRect", "fields": {"content": {"ref": "content"}, "vertical": false}},
          {"type": "GuiBannerScrollView", "fields": {"m_nID": 3, "child": {"ref": "item"}}}],
       "children": [{"name": "Content", "components": [{"type": "RectTransform", "id": "content"},
                                                      {"type": "HorizontalLayoutGroup", "fields": {"spacing": 20}}],
          "children": [{"name": "Card", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}},
                                                      {"type": "GuiObject", "id": "item"}]}]}]}]}}]=])
  local scene = root()
  local screen = scene:LoadGuiObject("Carousel", "UI/Carousel")
  screen:Show(false, nil)
  local banner = screen:GetControl(3):ToBannerScrollView()
  local content = screen.rectTransform:Find("Banner/Content")
  local made = {}
  banner.OnVisible = function(item, index) made[#made + 1] = index .. ":" .. item.rectTransform.gameObject.name end
  banner:SetCount(3)
  expect_eq("0:Card, 1:Card, 2:Card", table.concat(made, ", "))
  expect_eq(3, content.childCount, "the items alone are the content's children")
  local pattern = screen.rectTransform:Find("Banner/Card")
  assert(pattern ~= nil and not pattern.gameObject.activeSelf, "the template waits beside the content, hidden")
  expect_eq(-240, banner:FindClosestChildPos(-1000), "laid out as three cards")
  made = {}
  banner:SetCount(2)
  expect_eq("0:Card, 1:Card", table.concat(made, ", "), "the template still serves")
  expect_eq(2, content.childCount)
  RunFrames(2)

  -- And an item's callback may destroy the banner's screen at once.
  banner.OnVisible = function()
    Object.DestroyImmediate(screen.rectTransform.gameObject)
    collectgarbage()
  end
  banner:SetCount(3)
  expect_error("destroyed", function() banner:SetCount(1) end)
  gone("the banner", screen)
end)

case("a chat list whose line callback destroys its screen at once", function()
  WriteResource("UI/Talk.template", [=[{"root": {"name": "Talk",
    "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 300]}}, {"type": "GuiObject"}],
    "children": [
      {"name": "Chat", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 100]}}, {"type": "Image"},
          {"type": "ScrollRect", "fields": {"content": {"ref": "content"}, "horizontal": false}},
          {"type": "ChatBrenlo", "fields": {"itemTemplate": {"ref": "line"}, "estimatedHeight": 40, "isPendingSizeChange": true}},
          {"type": "ChatScrollView", "fields": {"m_nID": 5}}],
       "children": [{"name": "Content", "components": [{"type": "RectTransform", "id": "content"}]},
                    {"name": "Line", "id": "line", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 10]}},
                        {"type": "GuiObject"}, {"type": "LayoutElement", "fields": {"preferredHeight": 30}},
                        {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}]}]}]}}]=])
  -- Refreshed by the script, and by the list's own frame step.
  for _, refresh in ipairs({"by the script", "by the frame"}) do
    local scene = root()
    local screen = scene:LoadGuiObject("Talk", "UI/Talk")
    screen:Show(false, nil)
    local chat = screen:GetControl(5):ToChatScrollView()
    local list = chat.List
    local seen = 0
    chat.OnVisible = function()
      seen = seen + 1
      Object.DestroyImmediate(screen.rectTransform.gameObject)
      collectgarbage()
    end
    chat:SetCount(10)
    if refresh == "by the script" then
      list:Refresh()
      expect_error("destroyed", function() list:Refresh() end)
    end
    RunFrames(2)
    expect_eq(1, seen, refresh)
    gone(refresh, screen)
  end
end)

case("a slide switch whose listener destroys it at once as it reaches its end in its frame step", function()
  WriteResource("UI/Switches.template", [=[{"root": {"name": "Switches", "components": [{"type": "RectTransform"}, {"type": "GuiObject"}],
    "children": [{"name": "Switch", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [40, 20]}},
      {"type": "Image", "id": "bg"}, {"type": "GuiSliderButton", "fields": {"BgImg": {"ref": "bg"}, "moveSpeed": 0.5}}]}]}}]=])
  local scene = root()
  local screen = scene:LoadGuiObject("Switches", "UI/Switches")
  screen:Show(false, nil)
  local switch = screen.rectTransform:Find("Switch").gameObject:GetComponent(GuiSliderButton)
  local changed = 0
  switch.OnChange:AddListener(function()
    changed = changed + 1
    Object.DestroyImmediate(switch.gameObject)
    collectgarbage()
  end)
  -- Started first: starting stops the switch.
  RunFrames(1)
  switch:OnClick()
  RunFrames(4)
  expect_eq(1, changed)
  expect_error("destroyed", function() return switch.value end)
  GuiManager.Get():DestroyGuiScene("Callers")
  RunFrames(1)
end)

-- Destroys its object at once in the step that `doom` names.
local Doomed = ScriptComponent.Class("Doomed", {})
for _, step in ipairs({"OnEnable", "OnDisable"}) do
  Doomed[step] = function(self)
    if doom == step then
      doom = nil
      Object.DestroyImmediate(self.gameObject)
      collectgarbage()
    end
  end
end

case("a screen's or a widget's own script component may destroy it at once as it is set up, shown or hidden", function()
  WriteResource("UI/Doomed.template", [=[{"root": {"name": "Doomed", "components": [{"type": "RectTransform"},
    {"type": "GuiObject"}, {"script": "Doomed"}],
    "children": [{"name": "Badge", "components": [{"type": "RectTransform"}, {"type": "GuiEffector", "fields": {"m_nID": 1}},
      {"script": "Doomed"}]}]}}]=])
  local scene = root()
  doom = "OnDisable"
  expect_eq(nil, scene:LoadGuiObject("Doomed", "UI/Doomed"), "destroyed as it was set up")
  local steps = {
    {"the screen shown", "OnEnable", function(screen) screen:Hide(false, nil) return screen, function() screen:Show(false, nil) end end},
    {"the screen hidden", "OnDisable", function(screen) return screen, function() screen:Hide(false, nil) end end},
    {"the widget shown", "OnEnable", function(screen)
      local badge = screen:GetControl(1)
      badge:Hide(false, nil)
      return badge, function() badge:Show(false, nil) end
    end},
    {"the widget hidden", "OnDisable", function(screen)
      local badge = screen:GetControl(1)
      return badge, function() badge:Hide(false, nil) end
    end},
  }
  for _, step in ipairs(steps) do
    local screen = scene:LoadGuiObject("Doomed", "UI/Doomed")
    screen:Show(false, nil)
    local doomed, act = step[3](screen)
    doom = step[2]
    act()
    expect_eq(nil, doom, step[1] .. ": the component ran")
    expect_error("destroyed", function() return doomed.rectTransform end)
    RunFrames(1)
    scene:UnloadGuiObject("Doomed")
  end

  -- A banner's item, as it is set up.
  WriteResource("UI/DoomedCards.template", [=[{"root": {"name": "DoomedCards", "components": [{"type": "RectTransform"},
    {"type": "GuiObject"}],
    "children": [
      {"name": "Banner", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [600, 200]}}, {"type": "Image"},
          {"type": "ScrollRect", "fields": {"content": {"ref": "content"}, "vertical": false}},
          {"type": "GuiBannerScrollView", "fields": {"m_nID": 3, "child": {"ref": "item"}}}],
       "children": [{"name": "Content", "components": [{"type": "RectTransform", "id": "content"},
                                                      {"type": "HorizontalLayoutGroup"}]}]},
      {"name": "Card", "components": [{"type": "RectTransform"}, {"type": "GuiObject", "id": "item"}, {"script": "Doomed"}]}]}}]=])
  local cards = scene:LoadGuiObject("DoomedCards", "UI/DoomedCards")
  cards:Show(false, nil)
  local banner = cards:GetControl(3):ToBannerScrollView()
  local told = 0
  banner.OnVisible = function() told = told + 1 end
  doom = "OnDisable"
  banner:SetCount(3)
  expect_eq(nil, doom, "the first card's component ran")
  expect_eq(0, told, "a card destroyed as it was set up is not told of")
  RunFrames(1)
  GuiManager.Get():DestroyGuiScene("Callers")
  RunFrames(1)
end)

case("a screen found by name may destroy itself at once as it is set up or shown", function()
  WriteResource("UI/DoomedFound.template", [=[{"root": {"name": "DoomedFound", "components": [{"type": "RectTransform"},
    {"type": "GuiObject"}],
    "children": [{"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "GuiObject"}, {"script": "Doomed"}]}]}}]=])
  local scene = root()
  for _, step in ipairs({"OnDisable", "OnEnable"}) do
    local screen = scene:LoadGuiObject("DoomedFound", "UI/DoomedFound")
    screen:Show(false, nil)
    doom = step
    expect_eq(nil, screen:FindGuiObjectByName("Panel"), step .. ": destroyed as it was found")
    expect_eq(nil, doom, step .. ": the component ran")
    RunFrames(2)
    scene:UnloadGuiObject("DoomedFound")
  end
  GuiManager.Get():DestroyGuiScene("Callers")
  RunFrames(1)
end)
