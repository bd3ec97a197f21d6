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
  for _, want in ipairs({{250, 200, 0}, {-100, -20, 1}, {-1000, -240, 2}}) do
    local position, index = banner:FindClosestChildPos(want[1])
    expect_eq(want[2], position, "nearest to " .. want[1])
    expect_eq(want[3], index, "index nearest to " .. want[1])
  end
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
