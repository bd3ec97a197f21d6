-- The result screen: every player's result as the battle server sent it, and a button that closes the
-- connections and ends the game.
local Net = require("Net")

local Result = {}

local outcomes = { [0] = "平局", [1] = "胜利", [2] = "失败" }

-- `room` is what matching learnt, whose players give the names shown.
function Result.Open(result, room)
  local names = {}
  for _, player in ipairs(room.players) do
    names[player.playerId] = player.nickname
  end
  local screen = GuiManager.Get():CreateGuiScene("Result"):LoadGuiObject("Result", "UI/Result")
  screen:Show(false, nil)
  screen:MoveToFront()

  screen:GetControl(1):ToGuiText().text = "战斗结束"
  local lines = {}
  for _, player in ipairs(result.campResults) do
    local outcome = outcomes[player.Result] or tostring(player.Result)
    lines[#lines + 1] = string.format("%s  %s  击杀 %d", names[player.playerId] or player.playerId, outcome,
      player.killCount)
    print("result: " .. player.playerId .. " " .. player.Result .. " kills " .. player.killCount)
  end
  lines[#lines + 1] = string.format("胜场 %d  排名 %d", result.winNum, result.Rank)
  screen:GetControl(2):ToGuiText().text = table.concat(lines, "\n")

  screen:GetControl(3):ToButton().OnClick = function()
    print("result: exit")
    local sockets = SocketManager.Get()
    sockets:RemoveSocket(Net.Battle)
    sockets:RemoveSocket(Net.Gate)
    Application.Quit()
  end
end

return Result
