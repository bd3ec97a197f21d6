-- Screens, their effects and their lists in a living world: frames run, the screens tick as the root ticks
-- them, and the layout solves what they hold. The screen is 800 x 600.

local function expect_eq(want, got, what)
  if want ~= got then error((what or "value") .. ": want " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

WriteResource("UIRoot.template", [=[{"root": {"name": "UIRoot", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]}}]=])
-- Fades from transparent and half size, the way out back again, and a pulse to 1.5 with a beat on the way.
WriteResource("Anim/in.anim", [=[{"curves": [
  {"component": "CanvasGroup", "field": "alpha", "keys": [[0, 0], [0.3, 1]]},
  {"component": "Transform", "field": "localScale", "keys": [[0, [0.5, 0.5, 1]], [0.3, [1, 1, 1]]]}]}]=])
WriteResource("Anim/out.anim", [=[{"curves": [{"component": "CanvasGroup", "field": "alpha", "keys": [[0, 1], [0.3, 0]]}]}]=])
WriteResource("Anim/pulse.anim", [=[{"curves": [{"component": "Transform", "field": "localScale", "keys": [[0, [1, 1, 1]], [0.3, [1.5, 1.5, 1]]]}],
  "events": [{"time": 0.1, "method": "RegistEffectPlayerEvent", "argument": "beat"}]}]=])
for _, name in ipairs({"in", "out", "pulse"}) do
  WriteResource("Fx/" .. name .. ".timeline", [=[{"tracks": [{"name": "Look", "kind": "animation",
    "clips": [{"start": 0, "clip": "Anim/]=] .. name .. [=["}]}]}]=])
end
local effects = [=[{"fadeInEffect": {"strName": "fadeIn", "timelineAsset": "Fx/in"},
  "fadeOutEffect": {"strName": "fadeOut", "timelineAsset": "Fx/out"},
  "commonEffects": [{"strName": "pulse", "timelineAsset": "Fx/pulse"}]}]=]
WriteResource("UI/Faded.template", [=[{"root": {"name": "Faded",
  "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "GuiObject", "fields": {"m_guiEffectPlayer": ]=] .. effects .. [=[}}],
  "children": [
    {"name": "Badge", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
      {"type": "GuiEffector", "fields": {"m_nID": 1, "m_guiEffectPlayer": ]=] .. effects .. [=[}}]},
    {"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
      {"type": "GuiObject", "fields": {"m_guiEffectPlayer": ]=] .. effects .. [=[}}]}]}}]=])

local function done() GuiManager.Get():DestroyGuiScene("Screens") end

-- These two run first: no frame has laid anything out yet.
case("the UI root's corners are those of the screen from the start, before any frame", function()
  local corners = GuiManager.Get().UICorners
  expect_eq(4, #corners)
  expect_eq(0, corners[1].x)
  expect_eq(0, corners[1].y)
  expect_eq(600, corners[2].y)
  expect_eq(800, corners[3].x)
  expect_eq(600, corners[3].y)
  expect_eq(0, corners[4].y)
end)

-- A list of rows 40 tall that stretches with the screen, 60 short of its height, with the trailing object
-- right under the content; another in a column that a layout group sizes; and a chat list of lines 30 tall whose newest line is taller than its estimate.
WriteResource("UI/Lists.template", [=[{"root": {"name": "Lists",
  "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}, {"type": "GuiObject"}],
  "children": [
    {"name": "Rows", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, -60]}},
        {"type": "ScrollRect", "fields": {"content": {"ref": "rows"}, "horizontal": false}},
        {"type": "ComUIListScript", "fields": {"m_elementAmount": 1, "m_useOptimized": true, "m_extraContent": {"ref": "more"}}},
        {"type": "GuiScrollView", "fields": {"m_nID": 1}}],
      "children": [{"name": "Content", "components": [{"type": "RectTransform", "id": "rows"}],
        "children": [
          {"name": "Row", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 40]}}, {"type": "ComUIListElementScript"}, {"type": "GuiObject"}]},
          {"name": "More", "id": "more", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 20]}}]}]}]},
    {"name": "Column", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 400]}},
        {"type": "VerticalLayoutGroup", "fields": {"childControlHeight": true, "childForceExpandHeight": true}}],
     "children": [{"name": "Stack", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 40]}},
        {"type": "LayoutElement", "fields": {"flexibleHeight": 1}},
        {"type": "ScrollRect", "fields": {"content": {"ref": "stack"}, "horizontal": false}},
        {"type": "ComUIListScript", "fields": {"m_elementAmount": 1, "m_useOptimized": true}},
        {"type": "GuiScrollView", "fields": {"m_nID": 3}}],
      "children": [{"name": "Content", "components": [{"type": "RectTransform", "id": "stack"}],
        "children": [{"name": "Row", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 40]}}, {"type": "ComUIListElementScript"}, {"type": "GuiObject"}]}]}]}]},
    {"name": "Chat", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 100]}},
        {"type": "ScrollRect", "fields": {"content": {"ref": "lines"}, "horizontal": false}},
        {"type": "ChatBrenlo", "fields": {"itemTemplate": {"ref": "line"}, "estimatedHeight": 100, "isPendingSizeChange": true}},
        {"type": "ChatScrollView", "fields": {"m_nID": 2}}],
     "children": [{"name": "Lines", "components": [{"type": "RectTransform", "id": "lines"}]},
                  {"name": "Line", "id": "line", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 10]}},
                      {"type": "GuiObject"}, {"type": "LayoutElement", "fields": {"preferredHeight": 30}},
                      {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}]}]}]}}]=])

local function lists()
  local scene = GuiManager.Get():CreateGuiScene("Screens")
  local screen = scene:LoadGuiObject("Lists", "UI/Lists")
  screen:Show(false, nil)
  return screen
end

case("a list that stretches with the screen shows the rows its laid-out size holds, and its trailing object stays put", function()
  ClearLog()
  local screen = lists()
  expect_eq(0, LoggedErrors("cannot put"), ErrorLines())
  local rows = screen:GetControl(1):ToScrollView()
  local list = rows.scrollList
  local function shown()
    local count = 0
    for i = 0, 29 do
      if list:GetElemenet(i) ~= nil then count = count + 1 end
    end
    return count
  end
  -- 540 tall: rows 0 to 13 lie in it, the last one touching its bottom edge.
  rows:SetCount(30)
  expect_eq(14, shown(), "rows shown before any frame")
  RunFrames(2)
  expect_eq(14, shown(), "rows shown after the layout")
  -- One whose height a layout group gives it: 400 tall, ten rows and the one touching its bottom edge.
  local stack = screen:GetControl(3):ToScrollView()
  stack:SetCount(30)
  local count = 0
  for i = 0, 29 do
    if stack.scrollList:GetElemenet(i) ~= nil then count = count + 1 end
  end
  expect_eq(11, count, "rows of the list a layout group sizes")
  done()
end)

local function faded()
  local scene = GuiManager.Get():CreateGuiScene("Screens")
  local screen = scene:LoadGuiObject("Faded", "UI/Faded")
  local object = screen.rectTransform.gameObject
  return screen, object:GetComponent("CanvasGroup"), object.transform
end

case("a screen opened or closed at once after a fade looks as it was made", function()
  local screen, group, transform = faded()
  screen:Show(false, nil)
  local closed = 0
  screen:Hide(true, function() closed = closed + 1 end)
  RunFrames(6)
  expect_eq(1, closed)
  screen:Show(false, nil)
  expect_eq(EGuiState.Opened, screen.State)
  expect_eq(1, group.alpha, "after a finished fade-out")

  screen:Hide(false, nil)
  screen:Show(true, nil)
  RunFrames(1)
  expect_eq(EGuiState.FadeIn, screen.State)
  assert(group.alpha < 1, "the fade-in runs")
  screen:Hide(false, nil)
  expect_eq(EGuiState.Closed, screen.State)
  expect_eq(1, group.alpha, "a fade-in cut short")
  expect_eq(1, transform.localScale.x)
  screen:Show(false, nil)
  expect_eq(1, group.alpha)
  expect_eq(1, transform.localScale.y)
  done()
end)

case("a widget opened at once after its fade-out looks as it was made", function()
  local screen = faded()
  screen:Show(false, nil)
  local badge = screen:GetControl(1)
  local group = badge.rectTransform.gameObject:GetComponent("CanvasGroup")
  badge:Hide(true, nil)
  RunFrames(6)
  expect_eq(EGuiState.Closed, badge.guiState)
  badge:Show(false, nil)
  expect_eq(1, group.alpha)
  badge:Show(true, nil)
  badge:Hide(false, nil)
  badge:Show(false, nil)
  expect_eq(1, badge.rectTransform.localScale.x, "a fade-in cut short")
  done()
end)

case("an effect that stops at its end leaves the look as it was made, and its clip's events reach the widget", function()
  local screen, group, transform = faded()
  screen:Show(false, nil)
  local ended = 0
  screen:PlayEffect("pulse", function() ended = ended + 1 end, EDirectorWrapMode.None, EDirectorUpdateMode.GameTime)
  RunFrames(2)
  assert(transform.localScale.x > 1, "the pulse runs")
  RunFrames(4)
  expect_eq(1, ended)
  expect_eq(1, transform.localScale.x, "not left at 1.5")

  local badge = screen:GetControl(1)
  local heard = {}
  badge.OnRegistEffectPlayerEvent = function(text) heard[#heard + 1] = text end
  badge:PlayEffect("pulse", nil, EDirectorWrapMode.None, EDirectorUpdateMode.GameTime)
  RunFrames(6)
  expect_eq("beat", table.concat(heard, ","), "the clip's event, once")
  expect_eq(1, badge.rectTransform.localScale.x)
  -- Held, the pose stays where the effect ends.
  badge:PlayEffect("pulse", nil, EDirectorWrapMode.Hold, EDirectorUpdateMode.GameTime)
  RunFrames(6)
  expect_eq(1.5, badge.rectTransform.localScale.x)
  badge:StopEffect()
  done()
end)

case("a screen found by name is ticked by the screen that found it: its fade ends", function()
  local screen = faded()
  screen:Show(false, nil)
  local panel = screen:FindGuiObjectByName("Panel")
  expect_eq(EGuiState.Opened, panel.State)
  local closed = 0
  panel:Hide(true, function() closed = closed + 1 end)
  expect_eq(EGuiState.FadeOut, panel.State)
  expect_eq(false, GuiManager.Get():FadeInOrOutGuiObjectListIsEmpty())
  RunFrames(6)
  expect_eq(1, closed)
  expect_eq(EGuiState.Closed, panel.State)
  expect_eq(true, GuiManager.Get():FadeInOrOutGuiObjectListIsEmpty())
  assert(screen:FindGuiObjectByName("Panel") == panel, "found again, the same")
  done()
end)


local Sender = ScriptComponent.Class("Sender", {})

case("a chat list sent to its bottom from a routine keeps the newest line in view once it is measured", function()
  local screen = lists()
  local chat = screen:GetControl(2):ToChatScrollView()
  local list = chat.List
  chat.OnVisible = function(line, index)
    line:SetPreferredSize(300, index == 3 and 209 or 30)
  end
  chat:SetCount(3)
  RunFrames(2)
  local sender = GameObject.Create("sender"):AddComponent(Sender)
  sender:StartRoutine(function()
    chat:AddItem(3)
    chat.normalizedPosition = 0
  end)
  RunFrames(60)
  expect_eq(209, list:GetItemHeight(3), "measured")
  local content = screen:GetControl(2).rectTransform.gameObject:GetComponent("ScrollRect").content
  local bottom = list:GetItemTop(3) + list:GetItemHeight(3) - content.anchoredPosition.y
  assert(math.abs(bottom - 100) < 0.5, "the newest line ends at the view's bottom, not " .. (bottom - 100) .. " below it")
  Object.Destroy(sender.gameObject)
  done()
end)
