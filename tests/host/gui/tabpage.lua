-- The tab page as a script drives it, against UI/Tabs.

case("the tab page reports every tab with its look and follows the selection", function()
  local scene = GuiManager.Get():CreateGuiScene("Tabs")
  local screen = scene:LoadGuiObject("Tabs", "UI/Tabs")
  local page = screen:GetControl(4):ToTabPage()
  assert(page ~= nil, "the tab page casts")
  expect_eq(nil, screen:GetControl(4):ToBannerScrollView())

  local seen, changed = {}, {}
  page.OnVisible = function(look, index, selected) seen[#seen + 1] = index .. look.rectTransform.gameObject.name .. selected end
  page.OnSelectChange = function(index) changed[#changed + 1] = index end
  page:Setup(3, 2)
  expect_eq("0Off0, 1Off0, 2On1", table.concat(seen, ", "))
  expect_eq(2, page.SelectIndex)

  seen = {}
  page:SelectElement(0)
  expect_eq("2Off0, 0On1", table.concat(seen, ", "))
  expect_eq("0", table.concat(changed, ", "))
  page:Setup(2, {1})
  expect_eq(1, page.SelectIndex)
  expect_eq(nil, page:GetElemenetByIndex(5))
  page.LayoutType = ELayout.Vertical
  expect_eq(ELayout.Vertical, page.LayoutType)
  seen = {}
  page:Refresh()
  expect_eq("0Off0, 1On1", table.concat(seen, ", "))
  GuiManager.Get():DestroyGuiScene("Tabs")
end)

case("a tab cell centres the node it is given and keeps its parts", function()
  local cell = GuiTabCell()
  local node = GameObject.Create("Cell")
  cell.node = node
  cell.idx = 2
  local rect = node:GetComponent("RectTransform")
  assert(rect ~= nil, "the node got a rect transform")
  expect_eq(0.5, rect.pivot.x)
  expect_eq(0.5, rect.anchorMin.y)
  expect_eq(0.5, rect.anchorMax.x)
  expect_eq(node, cell.node)
  expect_eq(2, cell.idx)
  expect_eq(nil, cell.btn)
  Object.DestroyImmediate(node)
end)

case("a tab's callbacks may destroy the whole screen at once", function()
  for _, call in ipairs({"Setup", "SelectElement", "Refresh"}) do
    local scene = GuiManager.Get():CreateGuiScene("Tabs")
    local screen = scene:LoadGuiObject("Tabs", "UI/Tabs")
    local page = screen:GetControl(4):ToTabPage()
    page:Setup(3, 0)
    local seen = 0
    page.OnVisible = function()
      seen = seen + 1
      GuiManager.Get():DestroyGuiScene("Tabs")
      Object.DestroyImmediate(screen.rectTransform.gameObject)
    end
    page.OnSelectChange = function() error("called on a destroyed page") end
    if call == "Setup" then page:Setup(3, 1) elseif call == "SelectElement" then page:SelectElement(2) else page:Refresh() end
    expect_eq(1, seen, call)
    expect_error("has been destroyed", function() return page.SelectIndex end)
  end
end)

case("a tab left over by a smaller setup no longer hears the look it wore", function()
  local scene = GuiManager.Get():CreateGuiScene("Tabs")
  local screen = scene:LoadGuiObject("Tabs", "UI/Tabs")
  local page = screen:GetControl(4):ToTabPage()
  local looks = {}
  page.OnVisible = function(look, index) looks[index] = look end
  page:Setup(3, 0)
  page:Setup(2, 0)
  local changed = {}
  page.OnSelectChange = function(index) changed[#changed + 1] = index end
  local function tap(index) looks[index]:GetControl(0):ToButton().Plorvin_Button.onClick:Invoke() end
  tap(0)
  expect_eq("", table.concat(changed, ", "), "a tap on the selected tab raises nothing")
  expect_eq(0, page.SelectIndex)
  tap(1)
  expect_eq("1", table.concat(changed, ", "), "a tap on another tab selects it once")
  GuiManager.Get():DestroyGuiScene("Tabs")
end)
