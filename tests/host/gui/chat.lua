-- The chat list as a script drives it, against UI/Chat.

case("the chat list reports the lines it shows, measures them and ignores indexes outside", function()
  local scene = GuiManager.Get():CreateGuiScene("Chats")
  local screen = scene:LoadGuiObject("Chat", "UI/Chat")
  local chat = screen:GetControl(5):ToChatScrollView()
  assert(chat ~= nil, "the chat list casts")
  expect_eq(nil, screen:GetControl(5):ToTabPage())
  local list = chat.List
  -- Lines are measured on a shown screen.
  screen:Show(false, nil)

  local seen = {}
  chat.OnVisible = function(line, index, extra)
    assert(line ~= nil, "each line has its screen object")
    seen[#seen + 1] = index .. ":" .. extra
  end
  chat:SetCount(10)
  list:Refresh()
  -- Lines of 30 in a view of 100: four of them touch it.
  expect_eq("0:0, 1:0, 2:0, 3:0", table.concat(seen, ", "))
  expect_eq(30, list:GetItemHeight(0), "measured")
  expect_eq(40, list:GetItemHeight(9), "still the estimate")
  expect_eq(false, list:IsPendingSizeChange(0))
  expect_eq(true, list:IsPendingSizeChange(9))
  expect_eq(false, chat:IsDraging())

  chat:AddItem(-1)
  chat:AddItem(11)
  chat:RemoveItem(10)
  expect_eq(10, list.ItemCount, "an index outside the lines changes nothing")
  chat:AddItem(10)
  chat:RemoveItem(0)
  expect_eq(10, list.ItemCount)

  chat.normalizedPosition = 0
  list:Refresh()
  expect_eq(9, list:GetVisibleItemIndex(list:GetVisibleCount() - 1), "the last line at the bottom")
  assert(chat.normalizedPosition < 0.01, "at the bottom")

  -- A callback may rebuild the list that calls it.
  chat.normalizedPosition = 1
  local rebuilt = false
  chat.OnVisible = function(_, index)
    if index == 0 and not rebuilt then
      rebuilt = true
      chat:SetCount(2)
    end
  end
  chat:SetCount(5)
  list:Refresh()
  expect_eq(2, list.ItemCount)
  chat:SetCount(0)
  expect_eq(0, list.ItemCount)
  expect_eq(11, list.PooledModels, "every model made, 11 at most at once, is back in the pool")
  GuiManager.Get():DestroyGuiScene("Chats")
end)
