-- The skeleton, particle, model and slider widgets and the slide switch, as a script drives them.

local function widgets()
  local scene = GuiManager.Get():CreateGuiScene("Leaf")
  local screen = scene:LoadGuiObject("Widgets", "Leaf/Widgets")
  screen:Show(false, nil)
  return screen
end

local function done()
  GuiManager.Get():DestroyGuiScene("Leaf")
end

case("a skeleton widget loads by path, plays once and calls back with its id", function()
  local spine = widgets():GetControl(1):ToSpine()
  assert(spine ~= nil, "the cast finds the skeleton widget")
  expect_eq(nil, widgets():GetControl(2):ToSpine(), "another kind casts to nil")
  spine.SpinePath = "Leaf/Figure"
  expect_eq("Leaf/Figure", spine.SpinePath)
  local events, completed = {}, nil
  spine.OnEvent = function(name) events[#events + 1] = name end
  spine:PlayAnim("win", false, function(id) completed = id end)
  expect_eq(nil, completed)
  spine.skeletonAnimation:Update(0.5)
  expect_eq(1, completed)
  expect_eq("cheer", events[1])
  spine:PlayBackAnim("win", true)
  spine:StopAnim("")
  spine.scale = 2
  expect_eq(2, spine.scale)
  spine.TimeScale = 0.5
  spine:SetSkeletonColor(1, 0, 0, 1)
  spine:SetCurrentSkin("base")
  spine:SetSlotAttachment("base", "head", "head")
  spine:ChangeAttachment("base", "head", "head", "Leaf/none")
  spine:RemoveAttachment("head", "head")
  spine.SpinePath = ""
  spine:PlayAnim("win", true, nil)
  done()
end)

case("a particle widget plays, stops and takes colours", function()
  local fx = widgets():GetControl(2):ToParticle()
  expect_eq(1, fx.SortingOrderOffset)
  assert(fx.particleSystem ~= nil, "the widget's particle system")
  fx.SortingOrderOffset = 4
  expect_eq(true, fx.followFinger)
  fx:Play(true)
  fx:SetColor("#ff0000", "#00ff00")
  fx:SetColor(Color(0, 0, 1, 1))
  fx:Stop(true)
  fx:Destroy(true)
  fx:InitRenderers()
  done()
end)

case("a model widget builds from a skin and poses it", function()
  local model = widgets():GetControl(3):To3DModel()
  local skin = CombineSkin()
  skin.skeleton = "Leaf/Knight"
  model:UpdateActorMode(0, skin)
  assert(model.model ~= nil, "a model is shown")
  model:SetModelScale(2, 2, 2)
  model:SetModelRotation(90)
  model:UpdateModeRotation(1)
  local idle = model.lastAnimator
  model:PlayResult(1)
  local win = model.lastAnimator
  assert(win ~= idle, "the win bool is raised")
  model:PlayResult(3)
  expect_eq(idle, model.lastAnimator)
  model:UpdateLayer("UI")
  model:SetAnimation("Idle")
  model:Dispose()
  expect_eq(nil, model.model)
  done()
end)

case("a slider widget sets its value and bounds, and a switch slides", function()
  local screen = widgets()
  local slider = screen:GetControl(4):ToSlider()
  slider.maxValue = 10
  slider.minValue = 2
  slider.progress = 4
  expect_eq(4, slider.progress)
  expect_eq(10, slider.maxValue)
  slider.interactable = false
  expect_eq(false, slider.interactable)
  local reported = nil
  slider.onValueChange = function(value) reported = value end
  slider.progress = 6
  expect_eq(6, reported)
  assert(slider.blood.bloodSlider == slider.slider, "the bar finds its slider")
  local switchObject = slider.rectTransform.parent:Find("Switch").gameObject
  local switch = switchObject:GetComponent(GuiSliderButton)
  local changed = 0
  switch.OnChange:AddListener(function() changed = changed + 1 end)
  switch:OnClick()
  expect_eq(true, switch.isMove)
  switch.value = 1.5
  switch:limitValue()
  expect_eq(1, changed)
  expect_eq(false, switch.isMove)
  expect_eq(1, switch.value)
  expect_eq(handlerState.right, switch.nowState)
  assert(switch.BgImg ~= nil and switch.handle == nil, "the references of the template")
  expect_eq(12, switchObject:GetComponent(GuideInfoCollect).guideId)
  done()
end)
