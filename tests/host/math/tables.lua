-- The cell tables of the arena and the quadtree, and the smaller helpers of the vectors and the jitter
-- estimator, as scripts reach them.

case("a border's cell tables are the border's own, and removal from a script reaches it", function()
  local border = MapBorder()
  border:InitPlotData(0, 1, 0, 0)
  local voids = border.m_dicVoidPlot
  same(voids.Count, 2)
  same(voids:get_Item("1000_0"), 1)
  same(voids:get_Item("2000_0"), nil, "an absent key")
  same(table.concat({table.unpack(voids.Keys)}, ","), "0_0,1000_0", "keys in ordinal order")
  assert(voids:Remove("0_0") and not voids:Remove("0_0"), "Remove says whether it removed")
  assert(not border:IsVoidPlot("0_0"), "the border sees the removal")
  border:AddVoidPlot("5000_5000")
  same(voids.Count, 2, "and the table sees the border's additions")

  border:AddObsData(3000, -1000)
  local obstacles = border.m_dicObs
  assert(obstacles:ContainsKey("3000_-1000") and obstacles:get_Item("3000_-1000") == true)
  obstacles:set_Item("4000_0", true)
  assert(border:IsObs(4000, 0), "set_Item writes through")
  expect_error("is there already", function() obstacles:Add("4000_0", true) end)
  obstacles:Clear()
  assert(not border:IsObs(3000, -1000))

  local plots = border.m_dicPlot
  border = nil
  collectgarbage()
  plots:Add("0_0", 1)
  same(plots.Count, 1, "a table held by a script keeps its border alive")
  expect_error("CellIntTable.set_Item", function() plots:set_Item("0_0", "one") end)
end)

case("the quadtree's obstacle table answers by cell key and gives up what a script removes", function()
  local manager = QTreeManager.Insatnce
  manager:Init()
  local element = QTreeElement()
  element:UpdatePosition(2000, -3000)
  element:UpdateStrPos()
  manager:AddNode(element)
  local table_ = manager.m_dicObstacle
  same(table_.Count, 1)
  assert(table_:get_Item("2000_-3000") == element, "the element itself")
  same(table_:get_Item("0_0"), nil)
  assert(table_:Remove("2000_-3000"))
  assert(not manager:IsObstacle("2000_-3000"), "the manager sees the removal")
  table_:Add("1_1", element)
  assert(manager:GetObstacle("1_1") == element)
  expect_error("not nil", function() table_:set_Item("2_2", nil) end)
  assert(not manager:IsObstacle("2_2"), "a refused entry is not there")
  manager:Init()
  same(table_.Count, 0, "Init empties the very table")
end)

case("the integer vectors' Mathf and the engine's integer triple", function()
  same(LVector2Int.Mathf.Min(3, -4), -4)
  same(LVector3Int.Mathf.Max(3, -4), 3)
  same(LVector2Int.Mathf.Sqrt(LFloat(2))._val, 1414, "the fixed-point root")
  local triple = Vector3Int(1000, -2, 7):ToHalvexVector3Int()
  same(triple.x + triple.y + triple.z, 1005)
  local back = Vector3Int(triple)
  assert(back == Vector3Int(1000, -2, 7), "and back")
end)

case("the jitter estimator's search and exchange", function()
  local sorted = {0.5, 1.0, 1.5, 2.0, 2.5}
  same(NetJitterTime.BinarySearch(sorted, 0, 4, 2.0), 3, "the host's own numbering")
  same(NetJitterTime.BinarySearch(sorted, 0, 4, 1.25), -1)
  same(NetJitterTime.BinarySearch(sorted, 0, 9, 2.0), -1, "a range past the end")
  same(NetJitterTime.BinarySearch(NetJitterTime().sortedDelayArr, 0, 99, 0.0), 49, "zeros: the middle first")
  local a, b = NetJitterTime.Swap(1.5, -2.0)
  same(a, -2.0)
  same(b, 1.5)
end)

case("a tree's nodes, walked into a script's own list", function()
  local manager = QTreeManager.Insatnce
  manager:Init()
  local root = manager:CreateQTreeRoot(7)
  root:InitRect(-8, -8, 16, 16)
  manager:SplitQTree(root)
  local children = root.childNodes
  same(#children, 4)
  local nodes = QTreeList()
  nodes:Add(root)
  manager:QueryQTreeRetrunList(root, nodes)
  same(#nodes, 6, "what the list held, then the root and its four children")
  assert(nodes[2] == root and nodes[3] == children[1] and nodes[6] == children[4], "pre-order, the nodes themselves")
  manager:QueryQTreeReturnRiseList(root, nodes)
  same(#nodes, 6, "the rising walk adds nothing")
  root:Clear()
  same(children[1].depth, 8, "a child held by a script outlives Clear")
end)

case("whole numbers mix with the vectors where the maths takes an LFloat or an int", function()
  local a = LVector3(true, 1500, -200, 3000)
  same3(a * 2, {3000, -400, 6000}, "v * n, n taken as n.0")
  same3(2 * a, {3000, -400, 6000}, "n * v")
  same3(a / 2, {750, -100, 1500}, "v / n")
  -- 3,000,000 x 1,000,000 wraps in 32 bits before the division: the whole number went through LFloat.
  same3(LVector3(true, 3000000, 0, 0) * 1000, {2112827, 0, 0}, "the LFloat product's wrap")
  local milli = Vector3Int(1000, -2000, 3) * 2000
  same(milli.x, 2000)
  same(milli.y, -4000)
  same(milli.z, 6, "a milli-unit product is divided by the rate")
  local cells = LVector3Int(1, 2, 3) * 3
  same(cells.z, 9)
  assert(2 > LFloat(true, 1999) and LFloat(true, 2000) <= 2 and not (LFloat(true, 2001) <= 2))
end)
