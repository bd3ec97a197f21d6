-- The core services as a script reaches them, against the sample's data files.
local heroPath = AppConst.TableAssetPath .. "/Hero"
local textPath = AppConst.XmlAssetPaht .. "/Language"

case("the sample's table reads back every column type, by row and by id", function()
  local heroes = BaseTable.Load(heroPath)
  assert(heroes, "the sample's hero table loads")
  assert(rawequal(heroes, BaseTable.Load(heroPath)), "a second load is the cached table")
  local rows = heroes:GetRowData()
  expect_eq(3, #rows, "rows")
  expect_eq(2, rows[2].nID, "second row's id")

  local knight = heroes:GetTableRow(1)
  expect_eq("Knight", heroes:GetStringValue(knight, "name"))
  expect_eq(1200, heroes:GetIntValue(knight, "hp"))
  expect_eq(4.5, heroes:GetFloatValue(knight, "speed"))
  expect_eq(false, heroes:GetBoolValue(knight, "ranged"))
  expect_eq(5.25, heroes:GetFloatValue(2, "speed"))
  expect_eq(true, heroes:GetBoolValue(3, "ranged"))
  expect_eq(800, heroes:GetIntValue(2, "hp"))

  local skills = heroes:GetIntArrayValue(knight, "skills")
  expect_eq(2, #skills, "knight's skills")
  expect_eq(101, skills[1])
  expect_eq(102, skills[2])
  local tags = heroes:GetStringArrayValue(1, "tags")
  expect_eq("melee", tags[1])
  expect_eq("tank", tags[2])
  local growth = heroes:GetFloatArrayValue(1, "growth")
  expect_eq(1.5, growth[1])
  expect_eq(2.0, growth[2])
  expect_eq(0, #heroes:GetIntArrayValue(3, "skills"), "the mage's empty skill list")
  expect_eq(0.5, heroes:GetFloatArrayValue(3, "growth")[1])
  -- The cell's own array: the same one on every call.
  assert(rawequal(heroes:GetStringArrayValue(knight, "tags"), heroes:GetStringArrayValue(knight, "tags")))

  -- The row's own typed cells, and the columns that describe them.
  expect_eq("Archer", rows[2].arrStringValues[1])
  expect_eq(201, rows[2].arrIntArrayValues[1].arrValues[1])
  expect_eq(true, rows[2].arrBoolValues[1])
  local column = heroes:GetColInfo("tags")
  expect_eq(ETableValueType.StringArray, column.type)
  expect_eq("tags", column.strName)
  expect_eq(7, #heroes:GetColInfos())
  expect_eq(heroPath, heroes:GetTableName())
end)

case("questions a table cannot answer give neutral values", function()
  local heroes = BaseTable.Load(heroPath)
  local cases = {
    {"a null row", function() return heroes:GetIntValue(nil, "hp") end, 0},
    {"a null row, text", function() return heroes:GetStringValue(nil, "name") end, ""},
    {"a null row, list", function() return heroes:GetIntArrayValue(nil, "skills") end, nil},
    {"a missing id", function() return heroes:GetIntValue(7, "hp") end, 0},
    {"a missing id, flag", function() return heroes:GetBoolValue(7, "ranged") end, false},
    {"a missing column", function() return heroes:GetIntValue(1, "mana") end, 0},
    {"a column of another type", function() return heroes:GetIntValue(1, "name") end, 0},
    {"a list column read as a float", function() return heroes:GetFloatValue(1, "growth") end, 0},
    {"a missing row", function() return heroes:GetTableRow(7) end, nil},
    {"a missing column's description", function() return heroes:GetColInfo("mana") end, nil},
  }
  for _, c in ipairs(cases) do expect_eq(c[3], c[2](), c[1]) end
  expect_eq(nil, BaseTable.Load(AppConst.TableAssetPath .. "/NoSuchTable"), "a path without a table")
end)

case("wrong arguments are errors that name the member", function()
  local heroes = BaseTable.Load(heroPath)
  expect_error("GetIntValue", function() return heroes:GetIntValue("one", "hp") end)
  expect_error("GetStringValue", function() return heroes:GetStringValue(1, 2, 3) end)
  expect_error("GetCmdID", function() return JsonBase.Load():GetCmdID({}) end)
  expect_error("NoSuchGetter", function() return heroes:NoSuchGetter(1) end)
  expect_error("GetIntValue", function() return heroes.GetIntValue(JsonBase.Load(), 1, "hp") end)
end)

case("rows and lists held after their table is unloaded read as they were read", function()
  local heroes = BaseTable.Load(heroPath)
  local knight = heroes:GetTableRow(1)
  local tags = heroes:GetStringArrayValue(knight, "tags")
  local rows = heroes:GetRowData()
  BaseTable.UnLoad(heroPath)
  expect_error("BaseTable.GetIntValue: the BaseTable has been destroyed", function() return heroes:GetIntValue(1, "hp") end)
  expect_eq(1, knight.nID)
  expect_eq("tank", tags[2])
  expect_eq(3, #rows)
  local again = BaseTable.Load(heroPath)
  expect_eq(1200, again:GetIntValue(1, "hp"), "a fresh load after unloading")
  expect_eq(1200, again:GetIntValue(knight, "hp"), "a held row asks the fresh table")
end)

-- A table made by the script: hp and skills, two rows.
local function smallTable()
  local table = BaseTable.Load(heroPath)
  local hp, skills = ColInfo(), ColInfo()
  hp.strName, hp.type, hp.nIdx = "hp", ETableValueType.Int, 0
  skills.strName, skills.type, skills.nIdx = "skills", ETableValueType.IntArray, 0
  local rows = {}
  for id = 1, 2 do
    local row, cell = RowData(), IntArray()
    row.nID = id
    row.arrIntValues = {id * 100}
    cell.arrValues = {id, id + 10}
    row.arrIntArrayValues = {cell}
    rows[id] = row
  end
  table:Setup({hp, skills}, rows)
  return table, hp, skills
end

case("what a table hands out outlives a Setup and cannot be changed under the table", function()
  local heroes, hp, skills = smallTable()
  local first = heroes:GetTableRow(1)
  local list = heroes:GetIntArrayValue(first, "skills")
  local byId = heroes:GetIntArrayValue(2, "skills")
  local all = heroes:GetRowData()
  local columns = heroes:GetColInfos()
  local other = RowData()
  other.nID = 9
  heroes:Setup({hp}, {other})
  -- The old rows stay as they were read.
  expect_eq(1, first.nID)
  expect_eq(100, first.arrIntValues[1])
  expect_eq(11, list[2])
  expect_eq(12, byId[2])
  expect_eq(2, #all)
  expect_eq(2, #columns)
  expect_eq(0, heroes:GetIntValue(1, "hp"), "the new table has no row 1")

  -- The table's rows, columns and cells are read-only; what the script made is its own.
  heroes = smallTable()
  first = heroes:GetTableRow(1)
  list = heroes:GetIntArrayValue(first, "skills")
  local cases = {
    {"RowData.arrIntArrayValues", function() first.arrIntArrayValues = {} end},
    {"RowData.nID", function() first.nID = 5 end},
    {"Clear", function() heroes:GetRowData():Clear() end},
    {"Add", function() heroes:GetRowData():Add(RowData()) end},
    {"List.[]", function() heroes:GetRowData()[1] = RowData() end},
    {"Clear", function() list:Clear() end},
    {"Add", function() first.arrIntValues:Add(1) end},
    {"ColInfo.strName", function() heroes:GetColInfo("hp").strName = "mana" end},
  }
  for _, c in ipairs(cases) do expect_error(c[1], c[2]) end
  expect_error("is read-only", function() first.nID = 5 end)
  expect_eq(11, list[2])
  expect_eq(100, heroes:GetIntValue(1, "hp"))
  expect_eq(200, heroes:GetIntValue(2, "hp"))

  -- A row of the script's own is changed at will; a list read from it is a copy.
  local mine = RowData()
  local cell = IntArray()
  cell.arrValues = {7}
  mine.arrIntArrayValues = {cell}
  local copy = heroes:GetIntArrayValue(mine, "skills")
  mine.arrIntArrayValues = {}
  expect_eq(7, copy[1])
  expect_eq(nil, heroes:GetIntArrayValue(mine, "skills"))
  BaseTable.UnLoad(heroPath)
end)

case("the command table maps message names to command ids", function()
  local commands = JsonBase.Load()
  assert(commands, "the sample's command table loads")
  expect_eq(1001, commands:GetCmdID("LoginReq"))
  expect_eq(2002, commands:GetCmdID("MatchRsp"))
  expect_eq(0, commands:GetCmdID("NoSuchMessage"), "an unknown name")
  local infos = commands:GetJsonInfos()
  assert(#infos >= 3, "the sample lists its commands")
  expect_eq("HeartBeatReq", infos[3].name, "in the file's order")
  expect_eq(1003, infos[3].id)
  -- The sample's list grows with its messages; whatever it holds, the list and the lookup agree.
  for _, info in ipairs(infos) do expect_eq(info.id, commands:GetCmdID(info.name), info.name) end
end)

case("texts switch between CN and EN and format their arguments", function()
  expect_eq("login", TR.Value("login"), "before any language is current, the key")
  assert(TR.Add(textPath, TR.EType.CN), "the CN texts load")
  assert(not TR.Add(textPath, TR.EType.EN), "a path loads once in a run, whatever the language")
  -- The file carries both languages; the second one names it with its extension.
  assert(TR.Add(textPath .. ".xml", TR.EType.EN), "the EN texts load")

  TR.SetCurrent(TR.EType.CN)
  expect_eq("登录", TR.Value("login"))
  expect_eq("欢迎，小明！", TR.Value("welcome", "小明"))
  expect_eq("第3名，得分1500", TR.Value("rank", 3, 1500))
  expect_eq("第3名，得分1500", TR.Value("rank", {3, 1500}), "a sequence is the argument list")
  expect_eq("第3名，得分1500", TR.ValueArgs("rank", {3, 1500}))
  assert(TR.HasKey("rank") and not TR.HasKey("nokey"))

  TR.SetCurrent(TR.EType.EN)
  expect_eq("Log in", TR.Value("login"))
  expect_eq("Rank 3, score 1500", TR.Value("rank", 3, 1500))
  TR.Remove(TR.EType.EN)
  assert(TR.IsValid(TR.EType.EN) and not TR.HasKey("login"), "a removed language is empty")
  TR.SetCurrent(TR.EType.CN)
  expect_eq("登录", TR.Value("login"), "back to CN")
end)

case("a missing text key gives the key, and placeholders that do not fit are an error", function()
  TR.SetCurrent(TR.EType.CN)
  expect_eq("nokey", TR.Value("nokey"))
  expect_eq("nokey", TR.Value("nokey", 5), "a missing key is not formatted")
  expect_error("Value", function() return TR.Value("rank", 3) end)
  expect_error("Add", function() return TR.Add(textPath, "CN") end)
end)

case("the word list masks each listed word, one star per character", function()
  Utility.InitializeSensitiveWords()
  local cases = {
    {"你是坏蛋", "你是**"},
    {"笨蛋和坏蛋", "**和**"},
    {"don't be a fool", "don't be a ****"},
    {"cheater", "*****er"},
    {"foo", "foo"},
    {"", ""},
  }
  for _, c in ipairs(cases) do expect_eq(c[2], Utility.IsContainSensitiveWords(c[1]), c[1]) end
  expect_eq("fool", Utility.sensitiveWordsArray[3], "the list's raw lines")
end)

case("utility records are values, and statics read and write", function()
  local empty = Utility.GetVoiceTableData(424242)
  expect_eq(0, empty.id)
  expect_eq("", empty.path)
  Utility.SaveVoiceTableData(424242, 1, "Sound/Click", false, 80)
  Utility.SaveVoiceTableData(424242, 2, "Sound/Other", true, 10)
  local click = Utility.GetVoiceTableData(424242)
  expect_eq("Sound/Click", click.path, "the first record stays")
  expect_eq(80, click.volume)
  click.volume = 5
  expect_eq(80, Utility.GetVoiceTableData(424242).volume, "a record read is a copy")

  expect_eq("d41d8cd98f00b204e9800998ecf8427e", Utility.GetMD5Hash(""))
  expect_eq(32, #Utility.GetNUUID())
  expect_eq(1000, Utility.intRate)
  local ip = Utility.ip
  Utility.ip = "10.0.0.1"
  expect_eq("10.0.0.1", Utility.ip)
  Utility.ip = ip
  expect_eq("b", Utility.GetFolderName("a/b/c.txt"))
  expect_eq(5, Utility.GetRandomValueRange(5, 5))
  expect_eq(0, Utility.GetRandomValueRange(6, 5))
  expect_eq(5.0, Utility.Get2PointDistance(Vector3(0, 0, 0), Vector3(3, 4, 0)))
  expect_eq(90.0, Utility.GetAngle2Point(Vector3(1, 0, 0), Vector3(0, 0, 0)), "from - to along +x")
  expect_eq(180.0, Utility.GetAngle(0, -1))
  expect_eq(2, DevicePerformanceUtil.QualityLevel.High)
  Utility.SetQualityLevel(0, true)
  expect_eq(0, Utility.GetQualityLevel(), "the engine's level")
  Utility.SetQualityLevel(9, true)
  expect_eq(0, Utility.GetQualityLevel(), "a level the engine does not have changes nothing")
  Utility.SetQualityLevel(2, true)
  expect_error("GetRandomValueRange", function() return Utility.GetRandomValueRange(1.5, 2) end)
end)

case("the desktop's ad glue and device queries give their neutral answers", function()
  expect_eq(nil, Ads.Instance)
  expect_eq("", Utility.GetManufacturer())
  expect_eq(0, Utility.GetNotchHeight())
  expect_eq(nil, Utility.CreateAndroidJavaClass("org.example.Missing"))
  expect_eq(nil, Utility.CreateAndroidJavaObject("org.example.Missing", "a", 1))
  expect_eq(nil, Utility.GetAndroidJavaObject("org.example.Missing", "field"))
end)

case("sounds are reached through the manager, and a missing one is an error", function()
  local audio = AudioManager.Get()
  assert(audio.BGMEnabled and not audio.AudioMute)
  audio.AudioMute = true
  audio.BGMMute = true
  assert(audio.AudioMute and audio.BGMMute)
  audio:SetBGMMute() -- the method, not the property's setter: silences the music there is
  audio:SetBGMReset()
  assert(audio:GetRoot(), "the holder of the sounds")
  expect_eq(1, audio:_GetValidID())
  expect_error("PlayAudio", function() return audio:PlayAudio("Sound/NoSuchSound", false, 1) end)
  expect_eq(0, audio:GetPlayingCount())
  expect_eq(nil, audio:GetCurrentBGM())
  expect_eq(-1, AudioManager.EAudioState.Invalid)
end)

case("an asset object loads by path and kind, and a shared asset is no scene object", function()
  local asset = AssetObj()
  expect_eq(EPooledState.Invalid, asset.PooledState)
  asset:Initialize(textPath, "TextAsset")
  expect_eq(textPath, asset.path)
  expect_eq("TextAsset", asset.type)
  assert(not asset:IsLoaded() and asset.Obj == nil, "nothing before Load")
  asset:Load()
  assert(asset:IsLoaded() and asset.Obj ~= nil, "the text is loaded")
  assert(not asset:IsTemplate() and asset.gameObject == nil, "a text is shared, not instantiated")
  asset:OnReleaseToPool()
  expect_eq(EPooledState.Invalid, asset.PooledState, "not from a pool: releasing changes nothing")
  asset:UnLoad()
  asset:Dispose()
  assert(not asset:IsLoaded() and asset.Obj == nil, "released and forgotten")
end)

case("component lookups walk a sound's tree by the names templates know types by", function()
  local audio = AudioManager.Get()
  local id = audio:PlayAudio("HotUpdateResources/Sound/Click", false, 1)
  local root = audio:GetRoot()
  local rootTransform = Utility.FindCompoent(root, "", "Transform")
  assert(rootTransform, "the holder's own transform")
  local click = Utility.FindChild(rootTransform, "Click")
  assert(click, "the sound's object is found below the holder")
  local source = Utility.FindCompoent(root, "Click", "AudioSource")
  assert(source, "the sound's source by the child's path")
  assert(rawequal(source, Utility.FindComponentOwner(click, "AudioSource")), "the owner from the child itself")
  assert(rawequal(source, Utility.GetCompoentInParentEx(source, false, "AudioSource")))
  expect_eq(nil, Utility.FindComponentOwner(click, "UserData"), "no such component up the tree")
  expect_eq(nil, Utility.FindChild(rootTransform, "Nothing"))
  expect_eq(nil, Utility.FindCompoent(nil, "", "Transform"))
  expect_eq(nil, Utility.FindChild(nil, "Click"))
  expect_error("no component type is named \"Nonsense\"", function() return Utility.FindComponentOwner(click, "Nonsense") end)
  expect_error("FindCompoent", function() return Utility.FindCompoent(root, "", "Vector3") end)
  audio:StopAudio(id)
end)

case("only a sprite converts to a sprite", function()
  local text = AssetObj()
  text:Initialize(textPath, "TextAsset")
  text:Load()
  expect_eq(nil, Utility.TypeConversion(text.Obj), "a text asset is no sprite")
  expect_eq(nil, Utility.TypeConversion(nil))
  text:UnLoad()
end)
