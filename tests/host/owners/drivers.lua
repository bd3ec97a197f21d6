-- How to drive each owner until the callback that a script gave it runs. The test finds the
-- members that take a callback from the bindings and asks `Drive` for each; a member without a
-- driver here fails, named.
--
-- A driver gets `t`: `t.load(name, path)` loads and shows a screen object into the scene
-- "Owners"; `t.own(x, object)` names the owner (a screen object or a widget, else its scene
-- object is given too) or a function that destroys it; `t.callback` is the callback to give, which
-- destroys its target at once. The frames then run until it has.

local timers = TimerManager.Get()
local events = EventSystem.Get()
local kProbeEvent = 1493

local function owned(t)
  WriteResource("Fx/cues.timeline", [=[{"tracks": [{"name": "Slide", "kind": "animation",
      "clips": [{"start": 0, "duration": 0.3, "clip": "Anim/slide"}]},
    {"name": "Cues", "kind": "event", "events": [{"time": 0, "method": "RegistEffectPlayerEvent", "argument": "start"}]}]}]=])
  local effects = [=["m_guiEffectPlayer": {"fadeInEffect": {"strName": "fadeIn", "timelineAsset": "Fx/slide"},
      "fadeOutEffect": {"strName": "fadeOut", "timelineAsset": "Fx/slide"},
      "commonEffects": [{"strName": "pop", "timelineAsset": "Fx/slide"}, {"strName": "cues", "timelineAsset": "Fx/cues"}]}]=]
  WriteResource("UI/Owned.template", [=[{"root": {"name": "Owned", "components": [{"type": "RectTransform"},
    {"type": "GuiObject", "fields": {]=] .. effects .. [=[}}],
    "children": [{"name": "Badge", "components": [{"type": "RectTransform"},
      {"type": "GuiEffector", "fields": {"m_nID": 1, ]=] .. effects .. [=[}}]}]}}]=])
  return t.load("Owned", "UI/Owned")
end

-- Opening, closing and the effects, the same for a screen object and for a widget.
local function effects(drivers, class, owner)
  drivers[class .. ".Show"] = function(t)
    local shown = owner(t)
    shown:Hide(false, nil)
    shown:Show(true, t.callback)
  end
  drivers[class .. ".Hide"] = function(t) owner(t):Hide(true, t.callback) end
  drivers[class .. ".PlayEffect"] = function(t)
    owner(t):PlayEffect("pop", t.callback, EDirectorWrapMode.None, EDirectorUpdateMode.GameTime)
  end
  drivers[class .. ".PlaybackEffect"] = function(t) owner(t):PlaybackEffect("pop", t.callback) end
end

local function badge(t)
  local control = owned(t):GetControl(1)
  t.own(control)
  return control
end

local function screenOwned(t)
  local screen = owned(t)
  t.own(screen)
  return screen
end

local function control(t, name, path, id, cast)
  local widget = t.load(name, path):GetControl(id)
  widget = cast and widget[cast](widget) or widget
  t.own(widget)
  return widget
end

-- Widget `id` of a screen, cast: `prepare(widget)` runs first, then the callback is given as
-- `field` (unless `field` is nil and `drive` gives it), then `drive(widget, callback)` runs.
local function given(name, path, id, cast, field, drive, prepare)
  return function(t)
    local widget = control(t, name, path, id, cast)
    if prepare then prepare(widget) end
    if field then widget[field] = t.callback end
    drive(widget, t.callback)
  end
end

local function objectOf(widget)
  return widget.rectTransform.gameObject
end

local function tween(member)
  return function(t)
    local widget = badge(t)
    widget[member](widget, 10, 10, 0.2, t.callback, 1)
  end
end

local function clicked(cast, id)
  return function(t)
    local button = control(t, "Buttons", "UI/Buttons", id, cast)
    button.OnClick = t.callback
    button.Plorvin_Button.onClick:Invoke()
  end
end

local function listened(cast, id)
  return function(t)
    local button = control(t, "Buttons", "UI/Buttons", id, cast)
    button:AddListener(t.callback)
    button.Plorvin_Button.onClick:Invoke()
  end
end

local function chat(t)
  local list = control(t, "Chat", "UI/Chat", 5, "ToChatScrollView")
  list:SetCount(10)
  return list
end

local function shopList(t)
  local goods = t.load("Shop", "UI/Shop"):GetControl(1):ToScrollView()
  local list = goods.scrollList
  t.own(list, list.gameObject)
  return list, goods
end

-- Shown, as the script shows an item when it is told of it.
local function shopCell(goods, index)
  local item = goods:GetElemenetByIndex(index)
  item:Show(false, nil)
  return item.rectTransform.gameObject
end

local function lines(t)
  local list = t.load("Shop", "UI/Shop").rectTransform:Find("Chat").gameObject:GetComponent(VariableHeightList)
  t.own(list, list.gameObject)
  return list
end

local function listed(field)
  return function(t)
    local list, goods = shopList(t)
    list[field] = t.callback
    goods:SetCount(5)
  end
end

-- The second of five items, shown, gets these pointer events in turn.
local function pointed(field, ...)
  local events = {...}
  return function(t)
    local list, goods = shopList(t)
    goods:SetCount(5)
    list[field] = t.callback
    local cell = shopCell(goods, 1)
    for _, event in ipairs(events) do Pointer(cell, event, 5, 5) end
  end
end

local function heightListed(field, answer)
  return function(t)
    local list = lines(t)
    t.answer = answer
    list[field] = t.callback
    list:ResetItems(5)
    list:Refresh()
  end
end

local drivers = {
  ["GuiControl.OnRegistEffectPlayerEvent"] = function(t)
    local widget = badge(t)
    widget.OnRegistEffectPlayerEvent = t.callback
    widget:PlayEffect("cues", nil, EDirectorWrapMode.None, EDirectorUpdateMode.GameTime)
  end,
  ["GuiControl.ToTargetPosition"] = tween("ToTargetPosition"),
  ["GuiControl.ToTargetLocalPosition"] = tween("ToTargetLocalPosition"),
  ["GuiControl.ToTargetAnchoredPosition"] = tween("ToTargetAnchoredPosition"),
  ["GuiScene.onTick"] = function(t)
    t.load("Item", "UI/Item")
    t.own(function() GuiManager.Get():DestroyGuiScene("Owners") end)
    t.scene.onTick = t.callback
  end,

  ["GuiButton.OnClick"] = clicked("ToButton", 1),
  ["GuiButton.AddListener"] = listened("ToButton", 1),
  ["GuiCircularButton.OnClick"] = clicked("ToCircularButton", 4),
  ["GuiCircularButton.AddListener"] = listened("ToCircularButton", 4),
  ["GuiImage.OnClick"] = given("Buttons", "UI/Buttons", 2, "ToImage", "OnClick", function(image)
    Pointer(objectOf(image), "down", 5, 5)
    Pointer(objectOf(image), "up", 5, 5)
  end),
  ["GuiImage.OnDragCallBack"] = given("Buttons", "UI/Buttons", 2, "ToImage", "OnDragCallBack", function(image)
    Pointer(objectOf(image), "down", 5, 5)
    Pointer(objectOf(image), "drag", 15, 5)
  end),
  ["GuiToggle.OnClick"] = given("Choices", "UI/Choices", 1, "ToToggle", "OnClick", function(toggle)
    Pointer(objectOf(toggle), "click", 5, 5)
  end),
  ["GuiDropDown.onValueChanged"] = given("Choices", "UI/Choices", 2, "ToDropDown", "onValueChanged",
    function(dropdown) dropdown:SetDropIndex(1) end,
    function(dropdown)
      dropdown:UpdateItemName(0, "Calm")
      dropdown:UpdateItemName(1, "Fierce")
    end),
  ["GuiInputFiled.OnValueChanged"] = given("Choices", "UI/Choices", 3, "ToInputFiled", "OnValueChanged",
    function(field) field.Text = "Rook" end),
  ["GuiJoy.OnDragDeal"] = given("Sticks", "UI/Sticks", 1, "ToJoy", "OnDragDeal", function(joy) joy:ResetJoyStick() end),
  ["GuiJoystick.OnDragDeal"] = given("Sticks", "UI/Sticks", 2, "ToJoystick", "OnDragDeal", function(aim)
    Pointer(objectOf(aim), "down", 5, 5)
  end),
  ["GuiSlider.onValueChange"] = given("Widgets", "Leaf/Widgets", 4, "ToSlider", "onValueChange",
    function(slider) slider.progress = 6 end),
  ["GuiSpine.PlayAnim"] = given("Widgets", "Leaf/Widgets", 1, "ToSpine", nil, function(spine, callback)
    spine.SpinePath = "Leaf/Figure"
    spine:PlayAnim("win", false, callback)
  end),
  ["GuiSpine.OnEvent"] = given("Widgets", "Leaf/Widgets", 1, "ToSpine", "OnEvent", function(spine)
    spine:PlayAnim("win", false, nil)
  end, function(spine) spine.SpinePath = "Leaf/Figure" end),
  ["GuiTabPage.OnVisible"] = given("Tabs", "UI/Tabs", 4, "ToTabPage", "OnVisible", function(page) page:Setup(3, 2) end),
  ["GuiTabPage.OnSelectChange"] = given("Tabs", "UI/Tabs", 4, "ToTabPage", "OnSelectChange",
    function(page) page:SelectElement(0) end, function(page) page:Setup(3, 2) end),
  ["GuiBannerScrollView.OnVisible"] = given("Banner", "UI/Banner", 3, "ToBannerScrollView", "OnVisible",
    function(banner) banner:SetCount(3) end),
  -- Told in the banner's next frame.
  ["GuiBannerScrollView.OnSelect"] = given("Banner", "UI/Banner", 3, "ToBannerScrollView", "OnSelect",
    function(banner) banner:SetCount(3) end),
  ["GuiScrollView.OnVisible"] = given("Shop", "UI/Shop", 1, "ToScrollView", "OnVisible",
    function(goods) goods:SetCount(5) end),
  -- The scroll rect reports changes from where its first frame saw it.
  ["GuiScrollViewOriginal.SetOnValueChanged"] = given("Shop", "UI/Shop", 2, "ToScrollViewOriginal", nil,
    function(notes, callback)
      notes:SetOnValueChanged(callback)
      RunFrames(1)
      notes.verticalNormalizedPosition = 0
    end),
  ["ChatScrollView.OnVisible"] = given("Chat", "UI/Chat", 5, "ToChatScrollView", "OnVisible",
    function(list) list:SetCount(10) end),
  ["ChatScrollView.SmoothScrollTo"] = function(t) chat(t):SmoothScrollTo(9, 0.2, 0, 0, t.callback) end,

  ["ChatBrenlo.OnVisible"] = function(t)
    local chat = t.load("Chat", "UI/Chat"):GetControl(5):ToChatScrollView()
    local list = chat.List
    t.own(list, list.gameObject)
    list.OnVisible = t.callback
    list:SetCount(10)
  end,
  ["ComUIListScript.onBindItem"] = listed("onBindItem"),
  ["ComUIListScript.onItemVisiable"] = listed("onItemVisiable"),
  ["ComUIListScript.OnItemRecycle"] = function(t)
    local list, goods = shopList(t)
    goods:SetCount(5)
    list.OnItemRecycle = t.callback
    goods:SetCount(1)
  end,
  ["ComUIListScript.onItemChageDisplay"] = function(t)
    local list, goods = shopList(t)
    goods:SetCount(5)
    list.onItemChageDisplay = t.callback
    list:SelectElement(1, true)
  end,
  ["ComUIListScript.onItemSelected"] = pointed("onItemSelected", "down", "click"),
  ["ComUIListScript.OnItemBeginDrag"] = pointed("OnItemBeginDrag", "down", "begin"),
  ["ComUIListScript.OnItemEndDrag"] = pointed("OnItemEndDrag", "down", "begin", "end"),
  ["VariableHeightList.onCreateHolder"] = heightListed("onCreateHolder"),
  ["VariableHeightList.onFill"] = heightListed("onFill"),
  ["VariableHeightList.onMeasure"] = heightListed("onMeasure", 30),

  ["TimerManager.CreateTimer"] = function(t)
    t.own(function() timers:DestroyAllTimers() end)
    timers:CreateTimer(0.05, 1, t.callback)
  end,
  ["GameTimer.SetGameTimer"] = function(t)
    local id = timers:CreateTimer(5, 1, function() end)
    t.own(function() timers:DestroyTimer(id) end)
    timers:GetTimerFromId(id):SetGameTimer(0.05, 1, t.callback)
  end,
  ["EventSystem.RegisterEventHandler"] = function(t)
    events:DefineEvent(kProbeEvent, "OwnerProbe")
    t.own(function() events:UnRegisterEventHandler(kProbeEvent, t.callback) end)
    events:RegisterEventHandler(kProbeEvent, t.callback)
    events:SendEvent(kProbeEvent, 1)
  end,
}

effects(drivers, "GuiObject", screenOwned)
effects(drivers, "GuiControl", badge)

-- The widgets with a Show() and Hide() of their own keep the base forms that take a callback.
local ownShowAndHide = {
  GuiButton = {"Buttons", "UI/Buttons", 1, "ToButton"},
  GuiCircularButton = {"Buttons", "UI/Buttons", 4, "ToCircularButton"},
  GuiImage = {"Buttons", "UI/Buttons", 2, "ToImage"},
  GuiInputFiled = {"Choices", "UI/Choices", 3, "ToInputFiled"},
}
for class, place in pairs(ownShowAndHide) do
  drivers[class .. ".Show"] = function(t)
    local widget = control(t, table.unpack(place))
    widget:Hide(false, nil)
    widget:Show(true, t.callback)
  end
  drivers[class .. ".Hide"] = function(t) control(t, table.unpack(place)):Hide(true, t.callback) end
end

local function destroyed(object)
  local ok, message = pcall(function() return object.name end)
  return not ok and tostring(message):find("destroyed", 1, true) ~= nil
end

-- One run of the driver, with the callback destroying `target`: "owner", "screen" or "scene".
-- Returns whether the driver made a screen, for the targets that need one.
local function DriveOnce(driver, target)
  local manager = GuiManager.Get()
  local t = {fired = 0, scene = manager:CreateGuiScene("Owners")}
  function t.load(name, path)
    local screen = t.scene:LoadGuiObject(name, path)
    screen:Show(false, nil)
    t.screen = screen
    t.screenObject = screen.rectTransform.gameObject
    return screen
  end
  function t.own(owner, object)
    t.owner = owner
    if type(owner) ~= "function" then t.ownerObject = object or owner.rectTransform.gameObject end
  end
  t.callback = function()
    t.fired = t.fired + 1
    if target == "scene" then
      manager:DestroyGuiScene("Owners")
    elseif target == "screen" then
      -- A scene goes on ticking after its screen object is gone.
      if not destroyed(t.screenObject) then Object.DestroyImmediate(t.screenObject) end
    elseif type(t.owner) == "function" then
      t.owner()
    elseif not destroyed(t.ownerObject) then
      Object.DestroyImmediate(t.ownerObject)
    end
    collectgarbage()
    return t.answer
  end
  local function done()
    manager:DestroyGuiScene("Owners")
    timers:DestroyAllTimers()
    events:UnRegisterEventHandler(kProbeEvent, t.callback)
    RunFrames(1)
  end
  driver(t)
  if target ~= "owner" and t.screen == nil then
    done()
    return false
  end
  for _ = 1, 60 do
    if t.fired > 0 then break end
    RunFrames(1)
  end
  assert(t.fired > 0, "its callback never ran")
  RunFrames(3)
  -- What the script still holds is a Lua error now, not a crash.
  if target == "owner" and type(t.owner) ~= "function" then
    assert(destroyed(t.ownerObject), "the owner still stands")
  elseif target == "screen" then
    assert(destroyed(t.screenObject), "the screen object still stands")
    local ok, message = pcall(function() return t.screen.rectTransform end)
    assert(not ok and tostring(message):find("rectTransform", 1, true), "reading the screen object: " .. tostring(message))
  end
  done()
  return true
end

function Drive(setter)
  local driver = drivers[setter]
  if driver == nil then return "no driver: add one to owners/drivers.lua" end
  local failures = {}
  for _, target in ipairs({"owner", "screen", "scene"}) do
    local ok, made = pcall(DriveOnce, driver, target)
    if not ok then
      failures[#failures + 1] = "destroying its " .. target .. ": " .. tostring(made)
      -- Nothing of a failed run may reach the next.
      GuiManager.Get():DestroyGuiScene("Owners")
      timers:DestroyAllTimers()
      RunFrames(1)
    elseif not made then
      break
    end
  end
  return table.concat(failures, "\n")
end

function StaleDrivers(setters)
  local bound = {}
  for _, setter in ipairs(setters) do bound[setter] = true end
  local stale = {}
  for setter in pairs(drivers) do
    if not bound[setter] then stale[#stale + 1] = setter end
  end
  table.sort(stale)
  return table.concat(stale, ", ")
end
