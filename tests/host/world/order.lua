-- Calls whose answer must not depend on what was called before them or on the frame they are made
-- in: fades cut short, screens and scenes let go and made again within one frame. The screen is
-- 800 x 600, a frame a tenth of a second, a fade three tenths.

local function expect_eq(want, got, what)
  if want ~= got then error((what or "value") .. ": want " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

WriteResource("UIRoot.template", [=[{"root": {"name": "UIRoot", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]}}]=])
WriteResource("Anim/in.anim", [=[{"curves": [{"component": "CanvasGroup", "field": "alpha", "keys": [[0, 0], [0.3, 1]]}]}]=])
WriteResource("Anim/out.anim", [=[{"curves": [{"component": "CanvasGroup", "field": "alpha", "keys": [[0, 1], [0.3, 0]]}]}]=])
for _, name in ipairs({"in", "out"}) do
  WriteResource("Fx/" .. name .. ".timeline", [=[{"tracks": [{"name": "Look", "kind": "animation",
    "clips": [{"start": 0, "clip": "Anim/]=] .. name .. [=["}]}]}]=])
end
WriteResource("UI/Faded.template", [=[{"root": {"name": "Faded", "components": [{"type": "RectTransform"},
  {"type": "CanvasGroup"}, {"type": "GuiObject", "fields": {"m_guiEffectPlayer": {
    "fadeInEffect": {"strName": "fadeIn", "timelineAsset": "Fx/in"},
    "fadeOutEffect": {"strName": "fadeOut", "timelineAsset": "Fx/out"}}}}]}}]=])

local function fading() return not GuiManager.Get():FadeInOrOutGuiObjectListIsEmpty() end
local function load(scene) return GuiManager.Get():CreateGuiScene(scene or "Order"):LoadGuiObject("Faded", "UI/Faded") end

-- A fade-in just started: still fading, and listed, a frame on (`when` says why it still is), and
-- open and unlisted once it has run its course.
local function fadesInToItsEnd(screen, when)
  RunFrames(1)
  expect_eq(EGuiState.FadeIn, screen.State)
  expect_eq(true, fading(), when)
  RunFrames(5)
  expect_eq(EGuiState.Opened, screen.State)
  expect_eq(false, fading())
end
local function done() GuiManager.Get():DestroyGuiScene("Order") end

-- Each shape: how the screen starts, the fade that is cut short, the call that cuts it, and the state it is left in.
local cuts = {
  {"a fade-in cut by a close at once", function(s) end, function(s) s:Show(true, nil) end,
   function(s) s:Hide(false, nil) end, EGuiState.Closed},
  {"a fade-out cut by an open at once", function(s) s:Show(false, nil) end, function(s) s:Hide(true, nil) end,
   function(s) s:Show(false, nil) end, EGuiState.Opened},
}
for _, cut in ipairs(cuts) do
  local what, prepare, fade, stop, left = table.unpack(cut)
  case(what .. " stays listed until a later fade of the screen ends", function()
    local screen = load()
    prepare(screen)
    fade(screen)
    RunFrames(1)
    stop(screen)
    expect_eq(left, screen.State)
    expect_eq(true, fading(), "just cut")
    RunFrames(6)
    expect_eq(left, screen.State, "the cut fade never ends")
    expect_eq(true, fading(), "frames later")
    -- Opened and closed at once again: still no fade has ended.
    if left == EGuiState.Closed then screen:Show(false, nil) else screen:Hide(false, nil) end
    expect_eq(true, fading(), "after another change at once")
    -- A later fade of either kind that runs to its end takes the name out.
    if screen.State == EGuiState.Closed then screen:Show(true, nil) else screen:Hide(true, nil) end
    RunFrames(2)
    expect_eq(true, fading(), "while the later fade runs")
    RunFrames(4)
    expect_eq(false, fading(), "once it has ended")
    done()
  end)

  case(what .. " leaves the list once the screen is let go", function()
    for _, letGo in ipairs({
      function() GuiManager.Get():GetGuiScene("Order"):UnloadGuiObject("Faded") end,
      function() GuiManager.Get():GetGuiScene("Order"):Clear() end,
      function() done() end,
    }) do
      local screen = load()
      prepare(screen)
      fade(screen)
      stop(screen)
      expect_eq(true, fading())
      letGo()
      expect_eq(false, fading(), "no fade of it can end now")
      RunFrames(1)
      expect_eq(false, fading(), "a frame later")
      done()
    end
  end)
end

case("a screen loaded, unloaded and loaded again in one frame: the new one's fade is listed until it ends", function()
  local first = load()
  first:Show(true, nil)
  GuiManager.Get():GetGuiScene("Order"):UnloadGuiObject("Faded")
  local again = load()
  assert(again ~= first, "a new instance")
  again:Show(true, nil)
  expect_eq(true, fading(), "in the frame")
  fadesInToItsEnd(again, "after the old one is destroyed at the end of the frame")
  done()
end)

case("a scene destroyed and created again under its name in one frame: its new screen fades as in a frame of its own", function()
  load():Show(true, nil)
  done()
  local screen = load()
  screen:Show(true, nil)
  fadesInToItsEnd(screen, "a frame later")
  done()
end)

case("a screen faded in, out and in again within one frame ends open, as one faded in alone", function()
  local screen = load()
  local opened, closed = 0, 0
  screen:Show(true, function() opened = opened + 1 end)
  screen:Hide(true, function() closed = closed + 1 end)
  screen:Show(true, function() opened = opened + 1 end)
  expect_eq(EGuiState.FadeIn, screen.State)
  RunFrames(6)
  expect_eq(EGuiState.Opened, screen.State)
  expect_eq(1, opened, "only the last fade reports its end")
  expect_eq(0, closed)
  expect_eq(1, screen.rectTransform.gameObject:GetComponent("CanvasGroup").alpha)
  expect_eq(false, fading())
  done()
end)
