-- A dim layer over the screen with one line of text, shown while the road waits on a server.
local Waiting = {}

local screen

function Waiting.Show(text)
  if not screen then
    screen = GuiManager.Get():CreateGuiScene("Waiting"):LoadGuiObject("Waiting", "UI/Waiting")
  end
  screen:GetControl(1):ToGuiText().text = text
  screen:Show(false, nil)
  screen:MoveToFront()
end

function Waiting.Hide()
  if screen then
    GuiManager.Get():DestroyGuiScene("Waiting")
    screen = nil
  end
end

return Waiting
