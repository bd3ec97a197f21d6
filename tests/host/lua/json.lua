-- JSON texts and Lua tables, both ways.

case("an exporter's file with a byte-order mark reads as tables", function()
  local data = Json.Decode("\xEF\xBB\xBF" .. '{"name": "arena", "size": [3, 4.5], "open": true, "none": null, "deep": {"k": "v"}}')
  assert(data.name == "arena" and data.size[1] == 3 and math.type(data.size[1]) == "integer" and data.size[2] == 4.5)
  assert(data.open == true and data.none == nil and data.deep.k == "v")
end)

case("a table goes to text and back unchanged", function()
  local value = { list = { 1, 2, 3 }, map = { a = "x", b = false }, empty = {}, text = "ü\"\n" }
  local back = Json.Decode(Json.Encode(value))
  assert(#back.list == 3 and back.list[3] == 3 and back.map.a == "x" and back.map.b == false)
  assert(next(back.empty) == nil and back.text == "ü\"\n")
  assert(Json.Encode({}) == "{}" and Json.Encode({ 5, 6 }) == "[5,6]")
end)

case("malformed, cyclic and too deeply nested values are errors", function()
  expect_error("Json.Decode", function() Json.Decode('{"a": ') end)
  expect_error("Json.Decode", function() Json.Decode(string.rep("[", 100000) .. string.rep("]", 100000)) end)
  local cyclic = { name = "loop" }
  cyclic.self = cyclic
  expect_error("Json.Encode", function() Json.Encode(cyclic) end)
  local deep = {}
  local at = deep
  for _ = 1, 1000 do at.next = {} at = at.next end
  expect_error("Json.Encode", function() Json.Encode(deep) end)
  expect_error("Json.Encode", function() Json.Encode({ f = print }) end)
  local ok, message = pcall(Json.Encode, Pb.LoginReq())
  assert(not ok and message:find("Json.Encode: a userdata has no JSON form", 1, true), message)
  assert(not message:find("Json.Encode: Json.Encode", 1, true), "the member is named once: " .. message)
end)
