-- Lists of records sorted by a script's comparison.

local function mail(id, status)
  local info = Pb.EmailInfo()
  info.emailId = id
  info.Status = status
  return info
end

local function ids(list, field)
  local out = {}
  for i = 1, #list do out[i] = tostring(list[i][field]) end
  return table.concat(out, ",")
end

case("mail and players sort by the comparison's sign, equal ones keeping their order", function()
  local data = Pb.LoginDataGetRsp()
  for i, status in ipairs({ 2, 0, 1, 0, 2 }) do data.emailLists:Add(mail("m" .. i, status)) end
  data.emailLists:Sort(function(a, b) return a.Status - b.Status end)
  assert(ids(data.emailLists, "emailId") == "m2,m4,m3,m1,m5", ids(data.emailLists, "emailId"))
  for i, level in ipairs({ 30, 10, 20 }) do
    local player = Pb.PlayerInfo()
    player.playerId = "p" .. i
    player.Lv = level
    data.friendLists:Add(player)
  end
  data.friendLists:Sort(function(a, b) return b.Lv - a.Lv end)
  assert(ids(data.friendLists, "playerId") == "p1,p3,p2")
  data.friendLists:Sort(function() return 0 end)
  assert(ids(data.friendLists, "playerId") == "p1,p3,p2", "all equal: nothing moves")
end)

case("an inconsistent comparison cannot lose or repeat an element", function()
  local data = Pb.LoginDataGetRsp()
  for i = 1, 40 do data.emailLists:Add(mail("m" .. i, i)) end
  local calls = 0
  data.emailLists:Sort(function() calls = calls + 1 return (calls % 3) - 1 end)
  assert(#data.emailLists == 40)
  local seen = {}
  for i = 1, 40 do
    local id = data.emailLists[i].emailId
    assert(not seen[id], "repeated " .. id)
    seen[id] = true
  end
end)

case("a comparison that fails or answers no integer leaves the list as it was", function()
  local data = Pb.LoginDataGetRsp()
  for i, status in ipairs({ 3, 1, 2 }) do data.emailLists:Add(mail("m" .. i, status)) end
  expect_error("bad mail", function() data.emailLists:Sort(function() error("bad mail") end) end)
  expect_error("not an integer", function() data.emailLists:Sort(function() return "less" end) end)
  expect_error("function expected", function() data.emailLists:Sort(5) end)
  assert(ids(data.emailLists, "emailId") == "m1,m2,m3")
end)
