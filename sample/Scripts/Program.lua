-- The sample's entry: the host calls RunGame once the module has loaded and QuitGame as it ends. The
-- road runs from screen to screen: login, lobby, matching, the battle and its result.
local Greeting = require("Greeting")
local Login = require("Login")
local Lobby = require("Lobby")
local Match = require("Match")
local Battle = require("Battle")
local Result = require("Result")
local Sound = require("Sound")
local Waiting = require("Waiting")

HotUpdateScripts = HotUpdateScripts or {}
local Program = {}
HotUpdateScripts.Program = Program

function Program.RunGame()
  print(Greeting.Hello(InitKorvane.Instance.language))
  require("GameData").Load(InitKorvane.Instance.language)
  Sound.Load()
  Sound.PlayMusic()
  Waiting.FollowReplies()

  Login.Open(function(account)
    Lobby.Open(account, function()
      Match.Start(account, function(room)
        Lobby.Close()
        Battle.Start(room, function(result) Result.Open(result, room) end)
      end)
    end)
  end)
end

-- By now the host has destroyed its managers; what the module made goes with them.
function Program.QuitGame()
  print("QuitGame")
end
