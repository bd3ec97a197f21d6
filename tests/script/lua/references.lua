-- Shared classes: identity, inheritance, the most-derived class, lists and records inside records.

case("one proxy per object, so the same object is equal to itself", function()
  local zoo = Zoo()
  local rex = zoo:Make("dog", "rex")
  assert(zoo:First() == rex)
  assert(rawequal(zoo:First(), rex))
  assert(rex:Self() == rex)
  assert(zoo.animals[1] == rex)
end)

case("an object made as its base is seen as its most-derived bound class", function()
  local zoo = Zoo()
  local rex = zoo:Make("dog", "rex")
  assert(rex:Speak() == "woof")
  assert(rex:Fetch(3) == 6, "a Dog method on an Animal-typed result")
  assert(zoo:Make("cat", "tom"):Speak() == "...")
  expect_error("'Fetch' is not a member of Animal", function() return zoo:Make("cat", "x"):Fetch(1) end)
end)

case("a derived class inherits methods, properties and fields", function()
  local d = Dog("fido")
  assert(d.name == "fido")
  d.name = "odif"
  assert(d.name == "odif" and d:Speak() == "woof")
  assert(Animal.Speak(d) == "woof", "the base's Type.Method takes a derived object")
  d.marks:Add(5)
  assert(#d.marks == 1 and d.marks[1] == 5)
  expect_error("Dog.Fetch: self: Dog expected, got Animal", function() Dog.Fetch(Animal("a"), 1) end)
end)

case("a list inside an object writes through and keeps its owner alive", function()
  local marks
  do
    local a = Animal("a")
    marks = a.marks
    marks:Add(1)
    marks:Add(2)
    assert(#a.marks == 2 and a.marks == marks)
    marks[1] = 10
    assert(a.marks[1] == 10)
  end
  collectgarbage()
  collectgarbage()
  assert(#marks == 2 and marks[1] == 10 and marks[2] == 2)
  assert(marks[3] == nil and marks[0] == nil)
  marks[3] = 30
  assert(#marks == 3)
  expect_error("outside 1..4", function() marks[9] = 1 end)
  expect_error("List.[]: value: int expected, got string", function() marks[1] = "x" end)
  marks:Clear()
  assert(#marks == 0)
end)

case("a list or array may be assigned a Lua sequence", function()
  local a = Animal("a")
  a.marks = {4, 5, 6}
  assert(#a.marks == 3 and a.marks[3] == 6)
  assert(Service.Sum({1, 2, 3}) == 6)
  assert(Service.Sum(a.marks) == 15)
  expect_error("Service.Sum: argument 1 item: int expected, got string", function() Service.Sum({1, "x"}) end)
  expect_error("Service.Sum: argument 1: List<int> or a sequence expected, got integer", function() Service.Sum(4) end)
end)

case("a vector result is a list of its own", function()
  local zoo = Zoo()
  zoo:Make("dog", "b")
  zoo:Make("dog", "a")
  local names = zoo:Names()
  assert(#names == 2 and names[1] == "b" and names[2] == "a")
  names:Add("c")
  assert(#zoo:Names() == 2)
end)

case("a record inside a record stays valid after its owner is gone", function()
  local home, past
  do
    local p = Pb.Person()
    p.home.street = "Main"
    p.home.number = 7
    assert(p.home.street == "Main" and p.home == p.home)
    p.past:Add(p.home)
    home = p.home
    past = p.past
  end
  collectgarbage()
  collectgarbage()
  assert(home.number == 7 and past[1].street == "Main")
end)

case("a record read from a list is a copy that outlives the list's clearing", function()
  local p = Pb.Person()
  local a = Pb.Address()
  a.number = 1
  p.past:Add(a)
  local first = p.past[1]
  first.number = 2
  assert(p.past[1].number == 1, "an element read is a copy")
  p.past[1] = first
  assert(p.past[1].number == 2, "an element assigned is stored")
  p.past:Clear()
  for i = 1, 50 do p.past:Add(a) end
  assert(first.number == 2)
end)

case("a shared record field is nil until set, and then the same object", function()
  local p = Pb.Person()
  assert(p.work == nil)
  local a = Pb.Address()
  a.street = "Dock"
  p.work = a
  assert(p.work == a and p.work.street == "Dock")
  p.work = nil
  assert(p.work == nil)
  assert(p.name == "" and #p.tags == 0)
  p.tags = {"x", "y"}
  assert(p.tags[2] == "y")
end)

case("enumerations are tables of integers", function()
  assert(EColor.Red == 1 and EColor.Blue == 4)
  local a = Animal("a")
  assert(a.color == EColor.Red)
  a.color = EColor.Green
  assert(a.color == 2)
end)

case("unknown members and wrong assignments are errors naming them", function()
  local a = Animal("a")
  expect_error("references.lua", function() return a.nothing end)
  expect_error("'nothing' is not a member of Animal", function() return a.nothing end)
  expect_error("'nothing' is not a member of Animal", function() a.nothing = 1 end)
  expect_error("cannot assign to the method Animal.Speak", function() a.Speak = 1 end)
  expect_error("Animal.name: value: string expected, got integer", function() a.name = 1 end)
  expect_error("'Nope' is not a member of Zoo", function() return Zoo.Nope end)
  expect_error("Animal.Speak: self: Animal expected, got table", function() a.Speak({}) end)
  assert(getmetatable(a) == "Animal", "the metatable is not the script's to change")
end)
