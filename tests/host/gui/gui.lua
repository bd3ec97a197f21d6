-- Screens and widgets as a script drives them, against the templates beside this file.

local function lobby()
  local scene = GuiManager.Get():CreateGuiScene("Main")
  return scene, scene:LoadGuiObject("Lobby", "UI/Lobby")
end

case("a scene loads a screen once, closed, and shows it with a callback", function()
  local manager = GuiManager.Get()
  assert(rawequal(manager, GuiManager.Get()))
  local scene, screen = lobby()
  assert(rawequal(scene, manager:CreateGuiScene("Main")), "the same scene by name")
  expect_eq("Main", scene.Name)
  assert(screen == scene:LoadGuiObject("Lobby", "UI/Lobby"), "loaded once")
  assert(screen == scene:FindGuiObject("Lobby"))
  expect_eq(EGuiState.Closed, screen.State)
  expect_eq(false, screen.Visible)
  local opened = 0
  screen:Show(false, function() opened = opened + 1 end)
  expect_eq(1, opened)
  expect_eq(EGuiState.Opened, screen.State)
  expect_eq(true, screen.Visible)
  screen:Show(false, function() opened = opened + 1 end)
  expect_eq(1, opened, "an open screen calls nothing")
  manager:DestroyGuiScene("Main")
  expect_eq(nil, manager:GetGuiScene("Main"))
end)

case("a template without a screen object is an error", function()
  local scene = GuiManager.Get():CreateGuiScene("Broken")
  expect_error("has no GuiObject", function() scene:LoadGuiObject("Bare", "UI/Bare") end)
  expect_eq(nil, scene:FindGuiObject("Bare"))
  GuiManager.Get():DestroyGuiScene("Broken")
end)

case("orders, layers and geometry", function()
  local scene, screen = lobby()
  screen:Show(false, nil)
  screen:MoveToFront()
  expect_eq(1, screen.OpenOrder)
  expect_eq(3001, screen.sortingOrder)
  screen:MoveToFront(EGuiLayer.Top)
  expect_eq(EGuiLayer.Top, screen.GuiLayer)
  expect_eq(2, screen.OpenOrder, "the screen counts itself in its new layer")
  expect_eq(5002, screen.sortingOrder)
  screen:SetOpenOrder(1000)
  expect_eq(2, screen.OpenOrder, "out of range is refused")
  expect_eq(2, GuiManager.Get():GetMaxOrderInLayer(EGuiLayer.Top))
  screen:SetSize(200, 120)
  expect_eq(200, screen.rect.width)
  expect_eq(120, screen.rect.height)
  screen:UpdateCanvasGroup(0.5)
  screen:SetAsLastSibling()
  GuiManager.Get():DestroyGuiScene("Main")
end)

case("a fade cut short stays listed until its scene lets the screen go", function()
  local scene, screen = lobby()
  screen:Show(true, nil)
  expect_eq(EGuiState.FadeIn, screen.State)
  expect_eq(false, GuiManager.Get():FadeInOrOutGuiObjectListIsEmpty())
  screen:Hide(false, nil)
  expect_eq(EGuiState.Closed, screen.State)
  expect_eq(false, GuiManager.Get():FadeInOrOutGuiObjectListIsEmpty())
  GuiManager.Get():DestroyGuiScene("Main")
  expect_eq(true, GuiManager.Get():FadeInOrOutGuiObjectListIsEmpty())
end)

case("the scene's tick gets whole milliseconds and may destroy the scene", function()
  local scene = GuiManager.Get():CreateGuiScene("Ticking")
  local got = {}
  scene.onTick = function(ms)
    got[#got + 1] = ms
    GuiManager.Get():DestroyGuiScene("Ticking")
  end
  GuiManager.Get():Tick(0.0169)
  GuiManager.Get():Tick(0.0169)
  expect_eq(1, #got)
  expect_eq(16, got[1])
  expect_error("GuiScene.onTick: the GuiScene has been destroyed", function() return scene.onTick end)
end)

case("a scene kept after its manager destroyed it is destroyed to the script", function()
  local scene = GuiManager.Get():CreateGuiScene("Main")
  scene:LoadGuiObject("Lobby", "UI/Lobby")
  GuiManager.Get():DestroyGuiScene("Main")
  expect_eq(nil, GuiManager.Get():GetGuiScene("Main"))
  expect_error("GuiScene.LoadGuiObject: the GuiScene has been destroyed",
    function() return scene:LoadGuiObject("Lobby", "UI/Lobby") end)
  expect_error("GuiScene.FindGuiObject", function() return scene:FindGuiObject("Lobby") end)
  expect_error("GuiScene.Name", function() return scene.Name end)
  -- A scene of the name made again is a new one.
  local again = GuiManager.Get():CreateGuiScene("Main")
  assert(again ~= scene and again:LoadGuiObject("Lobby", "UI/Lobby"))
  GuiManager.Get():DestroyGuiScene("Main")
end)

case("widgets: id, user data, state, order, sub-screens", function()
  local scene, screen = lobby()
  screen:Show(false, nil)
  screen:SetOpenOrder(4)
  local badge = screen:GetControl(1)
  assert(badge, "widget 1")
  expect_eq(nil, screen:GetControl(2))
  expect_eq(1, badge.ID)
  assert(badge.Owner == screen)
  expect_eq(3, badge.userDataInt)
  expect_eq(1.5, badge.userDataFloat)
  expect_eq("gold", badge.userDataString)
  badge.userDataString = "silver"
  expect_eq("silver", badge.userDataString)
  local mine = {}
  badge.param = mine
  assert(rawequal(mine, badge.param), "param keeps the script's value")
  expect_eq(3006, badge:GetSortingOrder())
  expect_eq(EGuiState.Opened, badge.guiState)

  local closed = 0
  badge:Hide(true, function() closed = closed + 1 end)
  expect_eq(1, closed)
  expect_eq(EGuiState.Closed, badge.guiState)
  badge:Show(false, nil)

  local item = badge:CreateSubGui("UI/Item", "", false)
  assert(item == badge:CreateSubGui("UI/Item", "", false), "the path is the key")
  expect_eq(EGuiObjectType.Node, item.GuiObjectType)
  assert(item.parentControl == badge)
  badge:SetSize(30, 40)
  local w, h = badge:GetSize(false)
  expect_eq(30, w)
  expect_eq(40, h)
  badge:SetAnchorPosition(5, 6)
  badge:ToTargetAnchoredPosition(10, 10, 0.5, nil, 1)

  local events = {}
  badge.OnRegistEffectPlayerEvent = function(text) events[#events + 1] = text end
  badge:RegistEffectPlayerEvent("hit")
  expect_eq("hit", events[1])
  badge:PlayEffect("pop", nil, EDirectorWrapMode.None, EDirectorUpdateMode.GameTime)
  expect_eq(true, badge:IsPlaying())
  badge:StopEffect()
  expect_eq(false, badge:IsPlaying())
  GuiManager.Get():DestroyGuiScene("Main")
end)

case("wrong arguments are errors that name the member", function()
  local scene, screen = lobby()
  expect_error("SetOpenOrder", function() screen:SetOpenOrder("front") end)
  expect_error("Show", function() screen:Show(false, 3) end)
  GuiManager.Get():DestroyGuiScene("Main")
end)

case("buttons and images are reached through their casts", function()
  local scene = GuiManager.Get():CreateGuiScene("Main")
  local screen = scene:LoadGuiObject("Buttons", "UI/Buttons")
  screen:Show(false, nil)
  local button = screen:GetControl(1):ToButton()
  assert(button, "widget 1 is a button")
  expect_eq(nil, screen:GetControl(1):ToImage())
  expect_eq(nil, screen:GetControl(2):ToButton())
  expect_eq(true, button.isAnimate)
  local clicked
  button.OnClick = function(control) clicked = control end
  button.interactable = false
  expect_eq(false, button.interactable)
  button:SetColor("#FF0000", 0.5)
  button:SetScale(2, 2)
  button:Hide()
  expect_eq(EGuiState.Closed, button.guiState)
  button:Show()
  expect_eq(EGuiState.Opened, button.guiState)

  local image = GuiControl.ToImage(screen:GetControl(2))
  assert(image, "widget 2 is an image")
  image.fillAmount = 0.25
  expect_eq(0.25, image.fillAmount)
  image.fillAmount = 3
  expect_eq(1, image.fillAmount, "kept between 0 and 1")
  image.OnDragCallBack = function(dx, dy) end
  image:SetColor(0, 1, 0, 1)
  expect_error("has no image", function() screen:GetControl(3):ToImage().fillAmount = 0.5 end)

  local round = screen:GetControl(4):ToCircularButton()
  assert(round, "widget 4 is a round button")
  expect_eq(nil, screen:GetControl(4):ToButton())
  round.OnClick = function(control) end
  round.interactable = true
  expect_eq(false, round.isPointerDown)
  local clicks = 0
  local listener = function() clicks = clicks + 1 end
  round:AddListener(listener)
  round:AddListener(listener)
  round.Plorvin_Button.onClick:Invoke()
  expect_eq(1, clicks, "a listener is never registered twice")
  round:RemoveListener(listener)
  round:SetColor("#00FF00", 0.5)
  expect_eq(0.5, round.Plorvin_Image.color.a)
  round:DisableMake()
  expect_eq(false, round.Plorvin_Button.enabled)
  round.Plorvin_Image.segment = 8
  expect_eq(8, round.Plorvin_Image.segment)
  expect_eq(EGuiState.Opened, round.guiState)
  GuiManager.Get():DestroyGuiScene("Main")
end)

case("texts take their text, colour and gradient from scripts", function()
  local scene = GuiManager.Get():CreateGuiScene("Main")
  local screen = scene:LoadGuiObject("Texts", "UI/Texts")
  local title = screen:GetControl(1):ToGuiText()
  assert(title, "widget 1 is a text")
  expect_eq("Lobby", title.text)
  title.text = "商店"
  expect_eq("商店", title.text)
  title.gradient = 1
  title.fontSize = 30
  title:SetColor("#FFFFFF", 0.5)
  title:SetEffectColor("#000000")
  title:SetPreferred(100, 40)
  expect_eq(nil, screen:GetControl(1):ToButton())
  GuiManager.Get():DestroyGuiScene("Main")
end)

case("a text's effect colour is its outline's, and its shadow keeps its own", function()
  local scene = GuiManager.Get():CreateGuiScene("Main")
  local screen = scene:LoadGuiObject("Texts", "UI/Texts")
  local glow = screen:GetControl(2):ToGuiText()
  local object = glow.rectTransform.gameObject
  glow:SetEffectColor("#FF0000")
  local outline = object:GetComponent("Outline").effectColor
  expect_eq(1, outline.r)
  expect_eq(0, outline.g, "the outline is red")
  local shadow = object:GetComponent("Shadow").effectColor
  expect_eq(0, shadow.r, "the shadow stays black")
  expect_eq(0.5, shadow.a)
  glow:SetEffectColor(0, 0, 1, 1)
  expect_eq(1, object:GetComponent("Outline").effectColor.b)
  expect_eq(0, object:GetComponent("Shadow").effectColor.b)
  GuiManager.Get():DestroyGuiScene("Main")
end)

case("toggles, dropdowns and input fields are reached through their casts", function()
  local scene = GuiManager.Get():CreateGuiScene("Main")
  local screen = scene:LoadGuiObject("Choices", "UI/Choices")
  local toggle = screen:GetControl(1):ToToggle()
  assert(toggle, "widget 1 is a toggle")
  expect_eq(nil, screen:GetControl(1):ToDropDown())
  local heard = {}
  toggle.OnClick = function(on) heard[#heard + 1] = on end
  expect_eq(true, toggle.IsOn)
  toggle.IsOn = false
  expect_eq(false, toggle.IsOn)
  expect_eq(0, #heard, "setting the state is not a click")

  local dropdown = GuiControl.ToDropDown(screen:GetControl(2))
  assert(dropdown, "widget 2 is a dropdown")
  local chosen = {}
  dropdown.onValueChanged = function(index) chosen[#chosen + 1] = index end
  dropdown:UpdateItemName(0, "Calm")
  dropdown:UpdateItemName(1, "Fierce")
  dropdown:SetDropIndex(1)
  dropdown:SetDropIndex(7)
  expect_eq(2, #chosen)
  expect_eq(1, chosen[1])
  expect_eq(0, chosen[2], "past the options, the first")
  expect_error("no option 5", function() dropdown:UpdateItemName(5, "Lost") end)
  dropdown.interactable = false
  expect_eq(false, dropdown.interactable)

  local field = screen:GetControl(3):ToInputFiled()
  assert(field, "widget 3 is an input field")
  local typed
  field.OnValueChanged = function(text) typed = text end
  field.Text = "Rook"
  expect_eq("Rook", typed)
  expect_eq("Rook", field.Text)
  field:Hide()
  expect_eq(EGuiState.Closed, field.guiState)
  GuiManager.Get():DestroyGuiScene("Main")
end)
