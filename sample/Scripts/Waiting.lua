-- A dim layer over the screen with one line of text, shown while the road waits on a server. The road
-- shows it for its own long waits; any modal wait for a reply shows it too, through the events the
-- socket manager raises as such a wait begins and ends.
local Waiting = {}

local screen
local forReply = false

function Waiting.Show(text)
  if not screen then
    screen = GuiManager.Get():CreateGuiScene("Waiting"):LoadGuiObject("Waiting", "UI/Waiting")
  end
  forReply = false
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

-- A wait for a reply leaves a layer the road put up alone, and takes down only its own.
function Waiting.FollowReplies()
  local events = EventSystem.Get()
  events:RegisterEventHandler(EEventID.WaitServerGuiOpen, function()
    if not screen then
      Waiting.Show("等待服务器回应…")
      forReply = true
    end
  end)
  events:RegisterEventHandler(EEventID.WaitServerGuiClose, function()
    if forReply then
      Waiting.Hide()
    end
  end)
end

return Waiting
