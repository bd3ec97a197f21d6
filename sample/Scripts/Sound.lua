-- The sample's music and sounds. A sound is an object template with an audio source; the voice
-- table maps the ids that buttons carry to those templates.
local Sound = {}

Sound.Click = 1

function Sound.Load()
  -- id, type, template, loop, volume in percent
  Utility.SaveVoiceTableData(Sound.Click, 0, "Click", false, 80)
end

function Sound.PlayMusic()
  AudioManager.Get():PlayBGM("Lobby", true, 0.6)
end

function Sound.Play(id)
  local record = Utility.GetVoiceTableData(id)
  if record.id > 0 then
    return AudioManager.Get():PlayAudio(record.path, record.loop, record.volume / 100)
  end
  return -1
end

return Sound
