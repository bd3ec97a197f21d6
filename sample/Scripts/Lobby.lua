-- The lobby screen: a title, the arena's picture, the player's name, the sound switch, the game mode and a
-- start button, opened as the module loads.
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

local name = screen:GetControl(7):ToInputFiled()
name.OnValueChanged = function(text)
  print("lobby: name " .. text)
end

screen:GetControl(5):ToToggle().OnClick = function(on)
  print("lobby: sound " .. (on and "on" or "off"))
end

local modes = {"经典", "团队", "乱斗"}
local mode = screen:GetControl(6):ToDropDown()
for index, caption in ipairs(modes) do
  mode:UpdateItemName(index - 1, caption)
end
mode:SetDropIndex(0)
mode.onValueChanged = function(index)
  print("lobby: mode " .. modes[index + 1])
end

Lobby.screen = screen
return Lobby
