-- Lists and dictionaries that the battle logic makes itself and hands to the quadtree and the views.

case("an element list made by a script holds the elements themselves and goes where a host list does", function()
  local list = QTreeElementList()
  same(#list, 0)
  local first, second = QTreeElement(), QTreeElement()
  first.guid, second.guid = 1, 2
  list:Add(first)
  list:Add(second)
  same(#list, 2)
  assert(list[1] == first and list[2] == second, "indexed from 1, the same objects")
  same(list[3], nil, "past the end")
  same(list[0], nil, "before the start")
  expect_error("List<QTreeElement>.Add: argument 1", function() list:Add(Vector3Int(1, 2, 3)) end)

  local root = QTreeManager.Insatnce:CreateQTreeRoot(8)
  root:InitRect(0, 0, 4, 4)
  root.childList = list
  same(#root.childList, 2, "assigned to a field of the host's list type")
  assert(root.childList[2] == second)
  list:Add(first)
  same(#root.childList, 3, "the node holds the script's list itself")
  root:Clear()

  list:Clear()
  same(#list, 0)
  first.guid = 9
  same(second.guid, 2, "clearing the list leaves the elements alone")
end)

case("an element dictionary keeps its keys in the order they were added", function()
  local byGuid = QTreeElementDictionary()
  local a, b, c = QTreeElement(), QTreeElement(), QTreeElement()
  byGuid:Add(30, a)
  byGuid:Add(10, b)
  byGuid:Add(20, c)
  same(byGuid.Count, 3)
  assert(byGuid:ContainsKey(10) and not byGuid:ContainsKey(11))
  assert(byGuid[20] == c, "read by key")
  same(byGuid[11], nil, "an absent key")
  local keys, values = {}, {}
  for key, value in pairs(byGuid) do
    keys[#keys + 1] = key
    values[#values + 1] = value
  end
  same(table.concat(keys, ","), "30,10,20")
  assert(values[1] == a and values[2] == b and values[3] == c, "the elements themselves")
  expect_error("an entry with the same key", function() byGuid:Add(10, c) end)
  assert(byGuid[10] == b, "a refused Add keeps the first entry")
  expect_error("QTreeElementDictionary.Add", function() byGuid:Add("x", a) end)
  expect_error("Add", function() byGuid[40] = a end)
  local walked = 0
  for key in pairs(byGuid) do
    walked = walked + 1
    byGuid:Clear()
  end
  same(walked, 1, "clearing during a walk ends it")
  same(byGuid.Count, 0)
  for _ in pairs(byGuid) do error("a cleared dictionary has no entries") end
end)

case("a list of integer vectors hands out copies", function()
  local positions = Vector3IntList()
  positions:Add(Vector3Int(1000, 0, -2000))
  positions:Add(Vector3Int.one)
  same(#positions, 2)
  same(positions[1].z, -2000)
  local copy = positions[1]
  copy.z = 5
  same(positions[1].z, -2000, "a value read out is a copy")
  positions[1] = copy
  same(positions[1].z, 5, "and is written back by index")
  positions[3] = Vector3Int(7, 8, 9)
  same(positions[3].y, 8, "one past the end appends")
  positions:Clear()
  same(#positions, 0)
end)
