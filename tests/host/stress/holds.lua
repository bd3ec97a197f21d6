-- Calls the bound members of what the host hands out, seeded and bounded. Each step either makes
-- an owner, calls a member with arguments drawn from a pool of values and of kept objects, lets an
-- owner go (destroys, clears, recycles, replaces), or reads something it kept. Every call must end
-- in a value or in a Lua error that names the member; `Report` lists those that did not.

math.randomseed(StressSeed)
local kSteps = 40000
local kKept = 120

local heroPath = AppConst.TableAssetPath .. "/Hero"
local sceneNames = { "Main", "Other" }
local classes = {
  "BaseTable", "RowData", "ColInfo", "IntArray", "FloatArray", "StringArray", "JsonBase", "JsonInfo",
  "AudioManager", "AudioManager.AudioObj", "AssetObj", "GuiManager", "GuiScene", "GuiObject",
  "ProtoFactory", "ProtoBufSerializer", "NetPacket", "MemoryStream",
}
local messageTypes = { "FrameCmdData", "FrameData", "SendFrameDataReq", "BroadcastFrameDataRsp", "LoginDataGetRsp" }

-- To look into one area alone: KORVANE_STRESS_AREAS=BaseTable,Audio (class-name prefixes; "Pb" for
-- the messages).
local areas = os.getenv("KORVANE_STRESS_AREAS")
if areas then
  local function wanted(name)
    for prefix in areas:gmatch("[^,]+") do
      if name:sub(1, #prefix) == prefix then return true end
    end
    return false
  end
  local chosen = {}
  for _, name in ipairs(classes) do if wanted(name) then chosen[#chosen + 1] = name end end
  classes = chosen
  if not wanted("Pb") then messageTypes = {} end
end

local members = {}
for _, name in ipairs(classes) do members[name] = MembersOf(name) end
local fields = {}
for _, name in ipairs(messageTypes) do fields["Pb." .. name] = FieldsOf(name) end

local failures = {}
local calls, errors = 0, 0

local function pick(list) return list and #list > 0 and list[math.random(#list)] or nil end

-- What was made or returned, with its class.
local kept = {}
local function keep(value)
  local class = ClassOf(value)
  if not class then return end
  local entry = { value = value, class = class }
  if #kept < kKept then kept[#kept + 1] = entry else kept[math.random(#kept)] = entry end
end
-- A kept entry of a class drawn evenly from the classes kept, so that a class of few objects is
-- used as often as one of many.
local function pickKept()
  local classes, seen = {}, {}
  for _, entry in ipairs(kept) do
    if not seen[entry.class] then
      seen[entry.class] = true
      classes[#classes + 1] = entry.class
    end
  end
  local class = pick(classes)
  if not class then return nil end
  local found = {}
  for _, entry in ipairs(kept) do
    if entry.class == class then found[#found + 1] = entry end
  end
  return pick(found)
end
local function keptOf(class)
  local found = {}
  for _, entry in ipairs(kept) do
    if entry.class == class then found[#found + 1] = entry.value end
  end
  return #found > 0 and pick(found) or nil
end

-- A call through `pcall`; an error must name `member`, when there is one.
local tally = {}
local function try(member, f, ...)
  calls = calls + 1
  if member then tally[member] = (tally[member] or 0) + 1 end
  local results = table.pack(pcall(f, ...))
  if not results[1] then
    errors = errors + 1
    if os.getenv("KORVANE_STRESS_SHOW") and member and member:find(os.getenv("KORVANE_STRESS_SHOW"), 1, true) then print(member, results[2]) end
    local message = tostring(results[2])
    local short = member and member:match("([^.:]+)$")
    if short and not message:find(short, 1, true) and #failures < 20 then
      failures[#failures + 1] = member .. " -> " .. message
    end
    return
  end
  for i = 2, results.n do keep(results[i]) end
  return table.unpack(results, 2, results.n)
end

-- Values by the type names of the API reference.
local ints = { 0, 1, 2, 3, -1, 7, 1000 }
local strings = { "hp", "skills", "tags", "name", "Main", "Other", "UI/Lobby", "UI/Login", heroPath,
  "Lobby", "Click", "HotUpdateResources/Sound/Lobby", "LoginReq", "" }
local valueOf

local function splitTypes(text)
  local types, depth, start = {}, 0, 1
  for i = 1, #text do
    local c = text:sub(i, i)
    if c == "(" or c == "<" then depth = depth + 1
    elseif c == ")" or c == ">" then depth = depth - 1
    elseif c == "," and depth == 0 then
      types[#types + 1] = text:sub(start, i - 1):match("^%s*(.-)%s*$")
      start = i + 1
    end
  end
  local last = text:sub(start):match("^%s*(.-)%s*$")
  if last ~= "" then types[#types + 1] = last end
  return types
end

local depth = 0
local act
local function callback()
  -- A callback may act too, once, but not without end.
  return function(...)
    if depth < 2 and math.random() < 0.3 then
      depth = depth + 1
      act()
      depth = depth - 1
    end
  end
end

function valueOf(type)
  if type:sub(-1) == "?" then
    if math.random() < 0.2 then return nil end
    type = type:sub(1, -2)
  end
  if type == "int" or type == "long" or type == "uint" then return pick(ints) end
  if type == "float" or type == "double" then return pick({ 0.0, 0.5, 1.0, 2.5 }) end
  if type == "bool" then return math.random() < 0.5 end
  if type == "string" or type == "bytes" then return pick(strings) end
  if type:match("^function") then return callback() end
  if type == "message type" then return Pb[pick(messageTypes)] end
  if type == "message" then
    local entry = pick(kept)
    return entry and entry.value
  end
  if type == "object" then
    local entry = pick(kept)
    return math.random() < 0.5 and entry and entry.value or pick(strings)
  end
  local element = type:match("^List<(.*)>$")
  if element then
    local list = {}
    for i = 1, math.random(0, 3) do list[i] = valueOf(element) end
    return list
  end
  if type:match("^E%u") or type:match("%.E%u") then return math.random(-1, 7) end
  return keptOf(type)
end

local function argumentsOf(signature)
  local inside = signature:match("^%((.-)%)") or ""
  local values = {}
  local types = splitTypes(inside)
  for i, type in ipairs(types) do values[i] = valueOf(type) end
  return values, #types
end

-- Reads all it can of a kept value: its properties, a list's elements, a message's fields.
local function read(entry, level)
  local value, class = entry.value, entry.class
  level = level or 0
  if level > 2 then return end
  if class:sub(1, 3) == "Pb." then
    for _, field in ipairs(fields[class] or {}) do
      local got = try(class .. "." .. field.name, function() return value[field.name] end)
      if got ~= nil and field.repeated then
        local n = try("__len", function() return #got end) or 0
        for i = 1, math.min(n, 3) do
          local item = try("List.[]", function() return got[i] end)
          if ClassOf(item) then read({ value = item, class = ClassOf(item) }, level + 1) end
        end
      elseif got ~= nil and ClassOf(got) then
        read({ value = got, class = ClassOf(got) }, level + 1)
      end
    end
    try("ProtoBufSerializer.Serialize", function() ProtoBufSerializer.Serialize(MemoryStream(), value) end)
    return
  end
  if class:match("^List") then
    local n = try("__len", function() return #value end) or 0
    for i = 1, math.min(n, 4) do
      local item = try("List.[]", function() return value[i] end)
      if item ~= nil and ClassOf(item) then read({ value = item, class = ClassOf(item) }, level + 1) end
    end
  end
  for _, member in ipairs(members[class] or {}) do
    if member.kind == "property" then
      local got = try(class .. "." .. member.name, function() return value[member.name] end)
      if got ~= nil and ClassOf(got) then read({ value = got, class = ClassOf(got) }, level + 1) end
    end
  end
end

-- Owners to make.
local makers = {
  { "BaseTable", function() return BaseTable.Load(heroPath) end },
  { "RowData", function() return RowData() end },
  { "ColInfo", function() return ColInfo() end },
  { "IntArray", function() return IntArray() end },
  { "JsonBase", function() return JsonBase.Load() end },
  { "AudioManager", function() return AudioManager.Get() end },
  { "GuiManager", function() return GuiManager.Get() end },
  { "GuiScene", function() return GuiManager.Get():CreateGuiScene(pick(sceneNames)) end },
  { "Pb", function() return Pb[pick(messageTypes)]() end },
  { "Pb", function() return ProtoFactory.Get(Pb[pick(messageTypes)]) end },
}
for i = #makers, 1, -1 do
  local class = makers[i][1]
  if not (members[class] or class == "Pb" and #messageTypes > 0) then table.remove(makers, i) end
end

-- Ways to let an owner go.
local function keptMessage()
  local found = {}
  for _, entry in ipairs(kept) do
    if entry.class:sub(1, 3) == "Pb." then found[#found + 1] = entry end
  end
  return #found > 0 and pick(found) or nil
end
local function listField(entry)
  local list = {}
  for _, field in ipairs(fields[entry.class] or {}) do
    if field.repeated or field.kind:sub(1, 3) == "Pb." then list[#list + 1] = field end
  end
  return #list > 0 and pick(list) or nil
end
local destroyers = {
  function() try("BaseTable.UnLoad", BaseTable.UnLoad, heroPath) end,
  function() try("JsonBase.UnLoad", JsonBase.UnLoad) end,
  function()
    local entry = keptMessage()
    if entry then try("ProtoFactory.Recycle", ProtoFactory.Recycle, entry.value) end
  end,
  function()
    local entry = keptMessage()
    local field = entry and listField(entry)
    if field then
      try(entry.class .. "." .. field.name, function() entry.value[field.name] = field.repeated and {} or nil end)
    end
  end,
  function()
    local entry = keptMessage()
    local field = entry and listField(entry)
    if field and field.repeated then
      try("List.Clear", function()
        local list = entry.value[field.name]
        if list then list:Clear() end
      end)
    end
  end,
  function()
    local entry = pick(kept)
    if entry and entry.class:match("^List") then try("List.Clear", function() entry.value:Clear() end) end
  end,
  function() try("GuiManager.DestroyGuiScene", function() GuiManager.Get():DestroyGuiScene(pick(sceneNames)) end) end,
  function() DestroyManager(pick({ "AudioManager", "GuiManager" })) end,
  function() try(nil, RunFrame) end,
  function() collectgarbage() end,
}

local function callStatic(class, member)
  local owner = _G
  for part in class:gmatch("[^.]+") do owner = owner[part] end
  local args, n = argumentsOf(member.signature)
  try(class .. "." .. member.name, function() return owner[member.name](table.unpack(args, 1, n)) end)
end

-- A static of any class, those that have no instances (the message pools, the serializer) too.
local function callAnyStatic()
  local class = pick(classes)
  local statics = {}
  for _, member in ipairs(members[class] or {}) do
    if member.kind == "static" then statics[#statics + 1] = member end
  end
  local member = pick(statics)
  if member then callStatic(class, member) end
end

-- Calls a member of a kept object (or a static of its class) with drawn arguments.
local function callMember()
  if math.random() < 0.15 then return callAnyStatic() end
  local entry = pickKept()
  if not entry then return end
  local class = entry.class
  if class:sub(1, 3) == "Pb." then
    local field = pick(fields[class])
    if not field then return end
    local name = class .. "." .. field.name
    if field.repeated then
      local element = field.kind:sub(1, 3) == "Pb." and (math.random() < 0.5 and keptOf(field.kind) or
        Pb[field.kind:sub(4)]()) or valueOf(field.kind)
      try(name, function()
        local list = entry.value[field.name]
        if list then list:Add(element) else entry.value[field.name] = { element } end
      end)
    elseif field.kind:sub(1, 3) == "Pb." then
      try(name, function() entry.value[field.name] = keptOf(field.kind) or Pb[field.kind:sub(4)]() end)
    else
      try(name, function() entry.value[field.name] = valueOf(field.kind) end)
    end
    return
  end
  local list = members[class]
  if not list or #list == 0 then return end
  local member = pick(list)
  local name = class .. "." .. member.name
  if member.kind == "method" then
    local args, n = argumentsOf(member.signature)
    try(name, function() return entry.value[member.name](entry.value, table.unpack(args, 1, n)) end)
  elseif member.kind == "static" then
    callStatic(class, member)
  elseif member.kind == "property" then
    if math.random() < 0.3 and not member.signature:find("read-only", 1, true) then
      local value = valueOf(member.signature:match("^[^,]+"))
      try(name, function() entry.value[member.name] = value end)
    else
      try(name, function() return entry.value[member.name] end)
    end
  end
end

function act()
  local roll = math.random()
  if roll < 0.15 or #kept < 10 then
    keep(try(nil, pick(makers)[2]))
  elseif roll < 0.65 then
    callMember()
  elseif roll < 0.75 then
    pick(destroyers)()
  else
    local entry = pickKept()
    if entry then read(entry) end
  end
end

local started = os.clock()
for step = 1, kSteps do act() end
-- Last, everything kept is read once more, its owners gone or not.
DestroyManager("AudioManager")
DestroyManager("GuiManager")
BaseTable.UnLoad(heroPath)
collectgarbage()
for _, entry in ipairs(kept) do read(entry) end

function Report()
  if os.getenv("KORVANE_STRESS_TALLY") then
    for name, count in pairs(tally) do print(count, name) end
  end
  print(string.format("seed %d: %d calls, %d errors, %.2f s", StressSeed, calls, errors, os.clock() - started))
  return table.concat(failures, "\n")
end
