-- The lobby screen: a title, a row of friends online, the arena's picture, the player's name, the sound
-- switch, the game mode and a start button that starts matching. Its "更多" button opens a second page
-- with the other widgets: tabs, a banner, a list, a scroll view, link text, a slider, a slide switch, the
-- movement and the aim joysticks, a particle effect, a skeleton, a 3D model and a chat panel.
local Lobby = {}

-- A visibility callback for the looks of a list, tab page or banner: each look made from a template shows
-- once it is shown, and its first control takes the caption of its place.
local function Captioned(captions)
  return function(look, index)
    look:Show(false, nil)
    look:GetControl(1):ToGuiText().text = captions[index + 1]
  end
end

-- Fills a recycling list with one name a row, each filled as it comes into view; a tap on a row
-- reports its name as `what`.
local function ShowNames(view, names, what)
  view.OnVisible = Captioned(names)
  view.scrollList.onItemSelected = function(row)
    print("lobby: " .. what .. " " .. names[row.m_index + 1])
  end
  view:SetCount(#names)
end

-- Opens the lobby for the logged-in `account`; its start button calls `onStart`.
function Lobby.Open(account, onStart)
  local scene = GuiManager.Get():CreateGuiScene("Lobby")
  local screen = scene:LoadGuiObject("Lobby", "UI/Lobby")
  screen:Show(false, nil)
  screen:MoveToFront()

  local start = screen:GetControl(3):ToButton()
  start.OnClick = function()
    print("lobby: start pressed")
    onStart()
  end
  screen:GetControl(4):ToCircularButton().OnClick = function()
    print("lobby: settings pressed")
  end
  screen:GetControl(2):ToImage().OnClick = function()
    print("lobby: arena picture tapped")
  end
  -- The arena's ring, a texture drawn as it is, inside the picture.
  screen:GetControl(9):ToRawImage():SetMaterailAndTexture("", "Arena/ring")

  -- Friends online: a recycling list laid out in a row, swiped sideways; a tap picks one.
  ShowNames(screen:GetControl(10):ToScrollView(), {"阿岚", "北辰", "小鹿", "铁山", "青禾", "木木", "星河"}, "friend")

  local name = screen:GetControl(7):ToInputFiled()
  name.Text = account.nickname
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

  -- The second page, loaded into the same scene and hidden until "更多" is pressed.
  local more = scene:LoadGuiObject("LobbyMore", "UI/LobbyMore")
  more:Hide(false, nil)
  local openChat -- set up with the chat panel below

  screen:GetControl(8):ToButton().OnClick = function()
    print("lobby: more pressed")
    screen:Hide(false, nil)
    more:Show(false, nil)
    more:MoveToFront()
    local banner = more:GetControl(3):ToBannerScrollView()
    banner:SetCount(3)
    banner:SetCenterChild(0)
    openChat()
    -- The knight is drawn by the UI root's model camera, needed only while this page is open, and shown in
    -- its box. The layer reaches only objects that are active, so it is set once the page is.
    GuiManager.Get():SetLightAnd3DCamera(true)
    more:GetControl(14):To3DModel():UpdateLayer("UI")
  end
  more:GetControl(1):ToButton().OnClick = function()
    print("lobby: back pressed")
    more:Hide(false, nil)
    GuiManager.Get():SetLightAnd3DCamera(false)
    screen:Show(false, nil)
    screen:MoveToFront()
  end

  -- Tabs: three tabs, the first selected. The page makes a look for each tab from the selected or the
  -- unselected template; like every screen object made from a template, a look shows once it is shown.
  local tabs = more:GetControl(2):ToTabPage()
  tabs.OnVisible = Captioned({"英雄", "装备", "好友"})
  tabs.OnSelectChange = function(index)
    print("lobby: tab " .. index)
  end
  tabs:Setup(3, 0)

  -- Banner: three cards that snap to the centre after a swipe, the centred one enlarged. They are made each
  -- time the page opens, as the banner measures its cards while it is on the screen, and the first glides
  -- to the centre.
  local banner = more:GetControl(3):ToBannerScrollView()
  banner.OnVisible = Captioned({"新英雄", "限时活动", "每日任务"})
  banner.OnSelect = function(card, index)
    print("lobby: banner card " .. index)
  end

  -- List: a recycling list of heroes; each row is filled as it comes into view, and a tap selects it.
  ShowNames(more:GetControl(4):ToScrollView(), {"骑士", "弓手", "法师", "刺客", "牧师"}, "hero")

  -- Scroll view: the rules, longer than their box; a drag reports how far down they are.
  local notes = more:GetControl(5):ToScrollViewOriginal()
  notes:SetOnValueChanged(function(x, y)
    print(string.format("lobby: rules at %.2f", y))
  end)

  -- Link text: each <a data=...> part of the line reports its data when tapped.
  local link = more.rectTransform:Find("Link").gameObject:GetComponent(TextPicLink)
  link.onHrefClick:AddListener(function(data)
    print("lobby: link " .. data)
  end)

  -- Slider: the music volume, from 0 to 1, shown in hundredths. Its bar is cropped to the filled part, so
  -- it grows from green to red rather than squeezing the whole of its picture.
  local volume = more:GetControl(7):ToSlider()
  volume.minValue = 0
  volume.maxValue = 1
  volume.progress = 0.6
  volume.onValueChange = function(value)
    print(string.format("lobby: volume %d", math.floor(value * 100 + 0.5)))
  end

  -- Slide switch: a tap slides the handle to the other end, and it reports once it arrives.
  local switch = more.rectTransform:Find("Switch").gameObject:GetComponent(GuiSliderButton)
  switch.OnChange:AddListener(function()
    print("lobby: switch " .. (switch.nowState == handlerState.right and "on" or "off"))
  end)

  -- Movement joystick: reports the angle of the drag.
  local stick = more:GetControl(8):ToJoy()
  stick.OnDragDeal = function(angle, stopped)
    print("lobby: stick at " .. angle .. " degrees" .. (stopped and ", stopped" or ""))
  end

  -- Aim joystick: a press reports 0 and the stop flag, a drag its angle, and the release the stop flag
  -- again. Let go, it bursts the particle effect at its centre.
  local sparks = more:GetControl(10):ToParticle()
  local aim = more:GetControl(9):ToJoystick()
  aim:SetMoveActive(false) -- the knob stops at the rim rather than pulling the panel along
  local aimed = 0
  aim.OnDragDeal = function(angle, stopped)
    if not stopped then
      aimed = angle
    elseif not aim.IsDown then
      print("lobby: aimed at " .. aimed .. " degrees, sparks")
      sparks:Play(true)
    end
  end

  -- Skeleton: the hero nods while idle; a tap makes it wave once, and its "cheer" event fires mid-wave.
  local hero = more:GetControl(12):ToSpine()
  hero.OnEvent = function(name)
    print("lobby: hero event " .. name)
  end
  hero:PlayAnim("idle", true, nil)
  more:GetControl(11):ToButton().OnClick = function()
    print("lobby: hero tapped")
    hero:PlayAnim("win", false, function()
      print("lobby: hero waved")
      hero:PlayAnim("idle", true, nil)
    end)
  end

  -- Model: a knight built from its skin, turned to show its shield; a tap spins it a quarter turn back.
  local knight = more:GetControl(14):To3DModel()
  local skin = CombineSkin()
  skin.skeleton = "Models/Knight"
  knight:UpdateActorMode(0, skin)
  knight:SetModelScale(70, 70, 70)
  knight:SetModelRotation(150)
  more:GetControl(13):ToButton().OnClick = function()
    print("lobby: knight turned")
    knight:UpdateModeRotation(9)
  end

  -- Chat: a list of lines of their own heights, each filled as it comes into view. A line sent from the
  -- field below it is the player's own and stays on this machine; the list keeps the last line in view.
  local lines = {}
  local chat = more:GetControl(15):ToChatScrollView()
  chat.OnVisible = function(row, index)
    local line = lines[index + 1]
    row:Show(false, nil)
    row:GetControl(1):ToGuiText().text = string.format("<color=%s>%s</color>：%s", line.color, line.who, line.text)
  end
  local function say(who, color, text)
    lines[#lines + 1] = {who = who, color = color, text = text}
    chat:AddItem(#lines - 1)
    chat.normalizedPosition = 0
  end
  local field = more:GetControl(16):ToInputFiled()
  more:GetControl(17):ToButton().OnClick = function()
    local text = field.Text
    if text == "" then
      return
    end
    print("lobby: chat " .. text)
    say(account.nickname, "#66ccff", text)
    field.Text = ""
  end
  -- Each time the page opens the chat starts anew with a greeting.
  openChat = function()
    lines = {}
    chat:SetCount(0)
    say("系统", "#ffd24d", "欢迎来到竞技场，" .. account.nickname .. "！文明聊天，祝你好运。")
  end

  Lobby.screen = screen
end

-- Closes the lobby as the battle begins.
function Lobby.Close()
  GuiManager.Get():DestroyGuiScene("Lobby")
  Lobby.screen = nil
end

return Lobby
