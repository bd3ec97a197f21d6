-- The lobby screen: a title, the arena's picture and a start button, opened as the module loads.
local Lobby = {}

local scene = GuiManager.Get():CreateGuiScene("Lobby")
local screen = scene:LoadGuiObject("Lobby", "UI/Lobby")
screen:Show(false, nil)
screen:MoveToFront()

local start = screen:GetControl(3):ToButton()
start.OnClick = function()
  print("lobby: start pressed")
end
screen:GetControl(4):ToCircularButton().OnClick = function()
  print("lobby: settings pressed")
end
screen:GetControl(2):ToImage().OnClick = function()
  print("lobby: arena picture tapped")
end

Lobby.screen = screen
return Lobby
