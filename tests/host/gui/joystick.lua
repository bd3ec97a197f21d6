-- The movement and aim sticks as a script reaches them: through the casts of their screen's widgets.

local function sticks()
  local scene = GuiManager.Get():CreateGuiScene("Sticks")
  return scene:LoadGuiObject("Sticks", "UI/Sticks")
end

case("the movement stick reports its rest and switches its joystick's mode", function()
  local screen = sticks()
  local joy = screen:GetControl(1):ToJoy()
  assert(joy ~= nil, "the movement stick casts")
  expect_eq(nil, screen:GetControl(2):ToJoy(), "the aim stick is no movement stick")
  local heard = {}
  joy.OnDragDeal = function(angle, stop) heard[#heard + 1] = tostring(angle) .. (stop and " stop" or "") end
  joy:ResetJoyStick()
  expect_eq("0 stop", table.concat(heard, ", "))

  local stick = joy.joystick
  expect_eq(JoystickType.Floating, stick.joystickType)
  joy:SetMode(JoystickType.Fixed)
  expect_eq(JoystickType.Fixed, stick.joystickType)
  stick.DeadZone = -0.25
  expect_eq(0.25, stick.DeadZone)
  stick.AxisOptions = AxisOptions.Vertical
  expect_eq(AxisOptions.Vertical, stick.AxisOptions)
  expect_eq(0, stick.Horizontal)
  expect_eq(0, stick:SnapFloat(0, AxisOptions.Horizontal))
  expect_eq(-1, stick:SnapFloat(-0.3, AxisOptions.Vertical), "one kept axis snaps to its sign")
  GuiManager.Get():DestroyGuiScene("Sticks")
end)

case("the aim stick answers only while pressed", function()
  local screen = sticks()
  local aim = screen:GetControl(2):ToJoystick()
  assert(aim ~= nil, "the aim stick casts")
  expect_eq(nil, screen:GetControl(1):ToJoystick())
  expect_eq(100, aim.m_radius)
  local heard = 0
  aim.OnDragDeal = function() heard = heard + 1 end
  aim:ResetJoyStick()
  expect_eq(0, heard, "a stick at rest has nothing to reset")
  expect_eq(true, aim.JoyActive)
  aim:SetJoyActive(false)
  expect_eq(false, aim.JoyActive)
  aim:SetJoyActive(true)
  aim:SetSkillDetail("Meteor")
  expect_eq("Meteor", screen.rectTransform:Find("Aim/Detail"):GetComponent("Text").text)
  aim:SetPanelActive(true)
  aim:SetMoveActive(false)
  aim.touch.localPosition = Vector3(5, 6, 0)
  aim:RefreshLocalPosition()
  GuiManager.Get():DestroyGuiScene("Sticks")
end)
