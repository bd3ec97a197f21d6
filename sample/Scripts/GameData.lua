-- The game's static data: texts in the player's language, the hero table, the command ids and the
-- word list that player names pass before they are shown.
local GameData = {}

function GameData.Load(language)
  -- The text file carries both languages; each is read under its own name of the file.
  local texts = AppConst.XmlAssetPaht .. "/Language"
  if language == ELanguage.EN then
    TR.Add(texts .. ".xml", TR.EType.EN)
    TR.SetCurrent(TR.EType.EN)
  else
    TR.Add(texts, TR.EType.CN)
    TR.SetCurrent(TR.EType.CN)
  end
  print(TR.Value("welcome", "Korvane"))

  local heroes = BaseTable.Load(AppConst.TableAssetPath .. "/Hero")
  for _, row in ipairs(heroes:GetRowData()) do
    local skills = heroes:GetIntArrayValue(row, "skills")
    print(heroes:GetStringValue(row, "name") .. " hp " .. heroes:GetIntValue(row, "hp") .. ", " .. #skills .. " skills")
  end
  print("LoginReq is command " .. JsonBase.Load():GetCmdID("LoginReq"))

  Utility.InitializeSensitiveWords()
  print(Utility.IsContainSensitiveWords("a cheat named fool"))
end

return GameData
