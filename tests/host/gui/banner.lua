-- The banner carousel as a script drives it, against UI/Banner.

case("the banner makes its items, knows where each is centred and glides on request", function()
  local scene = GuiManager.Get():CreateGuiScene("Banners")
  local screen = scene:LoadGuiObject("Banner", "UI/Banner")
  local banner = screen:GetControl(3):ToBannerScrollView()
  assert(banner ~= nil, "the banner casts")
  expect_eq(nil, screen:GetControl(3):ToJoy())
  expect_eq(10, banner.ScaleSpeed)

  local made = {}
  banner.OnVisible = function(item, index, extra) made[#made + 1] = index .. ":" .. extra end
  banner.OnSelect = function() end
  banner:SetCount(3)
  expect_eq("0:0, 1:0, 2:0", table.concat(made, ", "))
  local positions = banner.ChildrenPositions
  expect_eq(3, #positions)
  expect_eq(200, positions[1])
  expect_eq(-240, positions[3])
  local position, index = banner:FindClosestChildPos(-100)
  expect_eq(-20, position)
  expect_eq(1, index)
  expect_eq(200, banner:GetChildItemWidth(0))
  expect_eq(0, banner:GetChildItemWidth(9), "no such item")

  banner:SetCenterChild(2)
  expect_eq(2, banner.CurCenterChildIndex)
  banner:SetCenterChild(7)
  expect_eq(2, banner.CurCenterChildIndex, "an index outside the items changes nothing")
  assert(banner.CurCenterChildItem ~= nil)
  expect_eq(false, banner:MaskCheck())
  GuiManager.Get():DestroyGuiScene("Banners")
end)
