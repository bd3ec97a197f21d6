-- A screen with a list of goods and a plain scroll view of notes, authored in UI/Shop.

local function shop()
  local scene = GuiManager.Get():CreateGuiScene("Main")
  local screen = scene:LoadGuiObject("Shop", "UI/Shop")
  screen:Show(false, nil)
  return screen
end

case("a scroll view reports every item it shows, with its index and the widget's number", function()
  local screen = shop()
  local goods = screen:GetControl(1):ToScrollView()
  assert(goods ~= nil, "the widget casts to a scroll view")
  expect_eq(nil, screen:GetControl(2):ToScrollView(), "a plain scroll view is not a list")
  expect_eq(200, goods.scollRect.content.rect.width, "the content is at least the area")

  local seen = {}
  goods.OnVisible = function(item, index, extra)
    expect_eq(EGuiObjectType.Node, item.GuiObjectType)
    expect_eq(4, extra)
    seen[#seen + 1] = index
  end
  goods:SetCount(5)
  -- Two 100-wide cells a row in a 200-wide area, rows 50 apart: the third row starts at the bottom edge.
  expect_eq("0 1 2 3 4", table.concat(seen, " "))
  expect_eq(-100, goods:GetElementRect(4).m_top)
  expect_eq(100, goods:GetElementRect(3).m_left)
  expect_eq(140, goods.contentSize.y)
  assert(goods:GetElemenetByIndex(4) ~= nil)
  expect_eq(nil, goods:GetElemenetByIndex(5))

  seen = {}
  goods:SetCount(2, {Vector2(0, 0), Vector2(0, 0)})
  expect_eq("0 1", table.concat(seen, " "), "grids keep their default size")
  goods:SetCount(3, {Vector2(0, 0)})
  expect_eq("0 1", table.concat(seen, " "), "a size list of the wrong count changes nothing")
  goods:SetCount(0)
  expect_eq(true, GameObject.Find("Empty").activeSelf, "the empty list shows its tips")
  GuiManager.Get():DestroyGuiScene("Main")
end)

case("the list under a scroll view selects and scrolls for scripts", function()
  local screen = shop()
  local goods = screen:GetControl(1):ToScrollView()
  local list = goods.scrollList
  local selected = {}
  list.onItemSelected = function(item) selected[#selected + 1] = item.m_index end
  list:SelectElement(2, true)
  list:SelectElement(2, true)
  expect_eq("2", table.concat(selected, " "))
  expect_eq(2, goods:GetSelectedIndex())
  expect_eq(true, list:IsElementInScrollArea(0))
  expect_eq(false, list:IsElementInScrollArea(9))
  goods.inertia = false
  expect_eq(false, goods.inertia)
  GuiManager.Get():DestroyGuiScene("Main")
end)

case("a plain scroll view passes its positions on", function()
  local screen = shop()
  local notes = screen:GetControl(2):ToScrollViewOriginal()
  notes:SetOnValueChanged(function(x, y) end)
  notes.verticalNormalizedPosition = 0
  expect_eq(300, notes.scollRect.content.anchoredPosition.y, "the 400 high content shows its bottom 100")
  expect_eq(0, notes.verticalNormalizedPosition)
  notes:RemoveOnValueChanged()
  notes.enabledScroll = false
  expect_eq(false, notes.scollRect.enabled)
  GuiManager.Get():DestroyGuiScene("Main")
end)

case("a list of measured heights fills only what it shows and follows inserts", function()
  local chat = shop().rectTransform:Find("Chat").gameObject:GetComponent(VariableHeightList)
  local filled = {}
  chat.onFill = function(holder, index) filled[#filled + 1] = index end
  chat.onMeasure = function(holder, index) return index == 0 and 50 or 20 end
  chat:ResetItems(10)
  chat:Refresh()
  -- Tops 0, 55 and 80 lie within the 100 of the view; item 3 would start at 105.
  expect_eq("0 1 2", table.concat(filled, " "))
  expect_eq(3, chat:GetVisibleCount())
  expect_eq(80, chat:GetItemTop(2))
  expect_eq(50 + 20 * 2 + 40 * 7 + 5 * 9, chat:GetContentHeight())
  chat:InsertItem(0)
  expect_eq(11, chat:GetItemsCount())
  filled = {}
  chat:Refresh()
  expect_eq("0 1 2", table.concat(filled, " "), "the holders after the insert are filled again")
  chat.normalizedPosition = 0
  expect_eq(0, chat.normalizedPosition)
  expect_eq(false, chat:IsDragging())
  GuiManager.Get():DestroyGuiScene("Main")
end)
