-- Lua classes derived from the component base: their steps, messages, invokes, lookups and copies,
-- and the script classes that templates and scenes declare.

local calls = {}
local function record(self, step) calls[#calls + 1] = self.tag_ .. ":" .. step end

local Probe = ScriptComponent.Class("Probe", { speed = 1.5, label = "probe", count = 0, offset = Vector3(0, 0, 0) })
Probe.tag_ = "probe"
for _, step in ipairs({ "Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy" }) do
  Probe[step] = function(self) record(self, step) end
end
function Probe:FixedUpdate() self.count = self.count + 1 end
function Probe:Hit(amount) record(self, "Hit " .. tostring(amount)) end
function Probe:Ping() record(self, "Ping") end

local Heavy = ScriptComponent.Class("Heavy", { armour = 3 }, Probe)
Heavy.tag_ = "heavy"

local function joined() local text = table.concat(calls, ",") calls = {} return text end

case("creation waits for an active object, then every step reaches its method by name", function()
  calls = {}
  local object = GameObject.Create("steps")
  object:SetActive(false)
  local probe = object:AddComponent(Probe)
  probe.speed = 4.0
  assert(joined() == "", "nothing runs while the object sleeps")
  object:SetActive(true)
  assert(joined() == "probe:Awake,probe:OnEnable")
  RunFrames(1)
  assert(joined() == "probe:Start,probe:Update,probe:LateUpdate")
  assert(probe.count == 5, "five physics steps in a tenth of a second, got " .. probe.count)
  assert(probe.speed == 4.0 and probe.gameObject == object and probe.enabled)
  Object.Destroy(object)
  RunFrames(1)
  assert(joined():find("probe:OnDisable,probe:OnDestroy", 1, true))
end)

case("messages, delayed and repeating invokes reach script components", function()
  local parent = GameObject.Create("parent")
  local child = GameObject.Create("child")
  child.transform:SetParent(parent.transform)
  local probe = child:AddComponent(Probe)
  RunFrames(1)
  calls = {}
  child:SendMessage("Hit", 3)
  parent:BroadcastMessage("Hit", "all")
  child:SendMessageUpwards("Hit")
  assert(joined() == "probe:Hit 3,probe:Hit all,probe:Hit nil")
  probe:Invoke("Ping", 0.15)
  assert(probe:IsInvoking("Ping"))
  RunFrames(1)
  assert(not joined():find("Ping"), "not yet")
  RunFrames(1)
  assert(select(2, joined():gsub("Ping", "")) == 1 and not probe:IsInvoking("Ping"))
  probe:InvokeRepeating("Ping", 0.05, 0.1)
  RunFrames(3)
  assert(select(2, joined():gsub("Ping", "")) == 3)
  probe:CancelInvoke("Ping")
  RunFrames(2)
  assert(not joined():find("Ping"))
  Object.Destroy(parent)
  RunFrames(1)
end)

case("script components are found by class, by name and through their base class", function()
  local object = GameObject.Create("lookup")
  local probe = object:AddComponent(Probe)
  local heavy = object:AddComponent("Heavy")
  assert(object:GetComponent(Probe) == probe, "the first of the class or a derived one")
  assert(object:GetComponent("Heavy") == heavy and heavy.armour == 3 and heavy.speed == 1.5)
  assert(#object:GetComponents(Probe) == 2 and #object:GetComponents(Heavy) == 1)
  assert(object:GetComponent(Transform) == object.transform)
  assert(heavy:GetComponent(Probe) == probe)
  expect_error("no component type is named Missing", function() object:AddComponent("Missing") end)
  Object.Destroy(object)
  RunFrames(1)
end)

case("a clone gets fresh script components with the fields copied", function()
  calls = {}
  local object = GameObject.Create("original")
  local probe = object:AddComponent(Probe)
  probe.label = "copied"
  probe.offset = Vector3(1, 2, 3)
  joined()
  local copy = Object.Instantiate(object)
  local cloned = copy:GetComponent(Probe)
  assert(cloned ~= nil and cloned ~= probe)
  assert(cloned.gameObject == copy and probe.gameObject == object)
  assert(cloned.label == "copied" and cloned.offset == Vector3(1, 2, 3))
  assert(joined() == "probe:Awake,probe:OnEnable", "the copy is created as a new component")
  cloned.label = "own"
  assert(probe.label == "copied")
  local viaComponent = Object.Instantiate(probe)
  assert(viaComponent ~= probe and viaComponent.label == "copied" and viaComponent.gameObject ~= object)
  Object.Destroy(object)
  Object.Destroy(copy)
  Object.Destroy(viaComponent.gameObject)
  RunFrames(1)
end)

local Enemy = ScriptComponent.Class("Enemy", { hp = 1, speed = 1.0, title = "", alive = true, home = Vector3(0, 0, 0),
  eye = Transform, buddy = GameObject })
function Enemy:Awake() self.hpAtAwake = self.hp self.eyeAtAwake = self.eye end

case("a template's declared script class is bound with typed fields before its creation", function()
  WriteResource("Template/Enemy.template", [[{"root": {"name": "Enemy", "id": "enemy",
    "components": [{"script": "Enemy", "fields": {"hp": 7, "speed": 2.5, "title": "orc", "alive": false,
      "home": [1, 2, 3], "eye": {"ref": "eye"}, "buddy": {"ref": "enemy"}}},
      {"script": "Probe", "enabled": false}],
    "children": [{"name": "Eye", "id": "eye"}]}}]])
  calls = {}
  local first = Assets.Instantiate("Enemy")
  local second = Assets.Instantiate("Enemy")
  for _, object in ipairs({ first, second }) do
    local enemy = object:GetComponent(Enemy)
    assert(enemy.hp == 7 and enemy.hpAtAwake == 7 and math.type(enemy.hp) == "integer")
    assert(enemy.speed == 2.5 and enemy.title == "orc" and enemy.alive == false and enemy.home == Vector3(1, 2, 3))
    assert(enemy.eye == object.transform:Find("Eye") and enemy.eyeAtAwake == enemy.eye)
    assert(enemy.buddy == object)
    local probe = object:GetComponent(Probe)
    assert(probe ~= nil and not probe.enabled)
  end
  assert(joined() == "probe:Awake,probe:Awake", "a disabled component wakes but is not enabled")
  Object.Destroy(first)
  Object.Destroy(second)
  RunFrames(1)
end)

local Scout = ScriptComponent.Class("Scout", { enemy = Enemy, near = Enemy, body = Renderer })
function Scout:Awake() self.enemyAtAwake = self.enemy end

case("a declared script component's id is referred to by the others, in either order", function()
  WriteResource("Template/Squad.template", [[{"root": {"name": "Squad", "id": "squad",
    "components": [{"script": "Scout", "id": "scout",
      "fields": {"enemy": {"ref": "brain"}, "near": {"ref": "guard"}, "body": {"ref": "guard"}}}],
    "children": [{"name": "Guard", "id": "guard",
      "components": [{"script": "Probe"}, {"type": "MeshRenderer"},
        {"script": "Enemy", "id": "brain", "fields": {"buddy": {"ref": "scout"}}}]}]}}]])
  local first = Assets.Instantiate("Squad")
  local second = Assets.Instantiate("Squad")
  for _, squad in ipairs({ first, second }) do
    local scout = squad:GetComponent(Scout)
    local enemy = squad.transform:Find("Guard").gameObject:GetComponent(Enemy)
    assert(enemy ~= nil and scout.enemy == enemy and scout.near == enemy, "by the component's id and by its object's")
    assert(scout.body == enemy.gameObject:GetComponent(Renderer), "an object's id picks the component of the field's type")
    assert(scout.enemyAtAwake == enemy, "set before the creation steps")
    assert(enemy.buddy == squad, "a scene-object field takes the component's object")
  end
  assert(first:GetComponent(Scout).enemy ~= second:GetComponent(Scout).enemy, "each copy refers into itself")
  Object.Destroy(first)
  Object.Destroy(second)
  RunFrames(1)
end)

case("an unknown script class or a mistyped field names the template and the field", function()
  local cases = {
    { [[{"script": "Nope"}]], "Template/Bad.template: root.components[0].script: no script class is named Nope" },
    { [[{"script": "Enemy", "fields": {"hp": "lots"}}]], "Template/Bad.template: root.components[0].fields.hp:" },
    { [[{"script": "Enemy", "fields": {"hp": 1.5}}]], "Template/Bad.template: root.components[0].fields.hp:" },
    { [[{"script": "Enemy", "fields": {"wings": 2}}]], "root.components[0].fields.wings: Enemy declares no such field" },
    { [[{"script": "Enemy", "fields": {"eye": {"ref": "nobody"}}}]], "root.components[0].fields.eye" },
    { [[{"script": "Enemy", "fields": {"eye": {"ref": "self"}, "buddy": {"ref": "self"}}, "colour": 1}]],
      "root.components[0].colour: unknown key" },
    { [[{"script": 5}]], "root.components[0].script: expected a script class name" },
    { [[{"script": "Enemy", "id": 5}]], "root.components[0].id: expected a name" },
    { [[{"script": "Enemy", "id": "self"}]], "root.components[0].id: id self is used twice" },
    { [[{"script": "Scout", "fields": {"enemy": {"ref": "self"}}}]], "root.components[0].fields.enemy: expected a Enemy" },
  }
  for i, entry in ipairs(cases) do
    WriteResource("Template/Bad" .. i .. ".template",
      '{"root": {"name": "Bad", "id": "self", "components": [' .. entry[1] .. ']}}')
    local expected = entry[2]:gsub("Template/Bad", "Template/Bad" .. i)
    expect_error(expected, function() Assets.Instantiate("Bad" .. i) end)
  end
  RunFrames(1)
  assert(GameObject.Find("Bad") == nil, "a failed template leaves nothing behind")
end)

case("a scene loaded before the scripts gets its script components before the entry call", function()
  WriteResource("Arena.scene", [[{"objects": [
    {"name": "Lookout", "components": [{"script": "Scout", "fields": {"enemy": {"ref": "brain"}, "near": {"ref": "boss"}}}]},
    {"name": "Boss", "id": "boss",
      "components": [{"script": "Enemy", "id": "brain", "fields": {"hp": 40, "buddy": {"ref": "boss"}}}]},
    {"name": "Minion", "components": [{"script": "Heavy", "fields": {"armour": 9}}]}]}]])
  BeforeScripts(function()
    SceneManager.LoadScene("Arena")
    assert(GameObject.Find("Boss"):GetComponent(Enemy) == nil, "the class is not bound yet")
  end)
  calls = {}
  BindSceneScripts()
  local boss = GameObject.Find("Boss")
  local enemy = boss:GetComponent(Enemy)
  assert(enemy.hp == 40 and enemy.hpAtAwake == 40 and enemy.buddy == boss)
  local scout = GameObject.Find("Lookout"):GetComponent(Scout)
  assert(scout.enemy == enemy and scout.near == enemy and scout.enemyAtAwake == enemy, "a later declaration, by id")
  assert(GameObject.Find("Minion"):GetComponent(Heavy).armour == 9)
  assert(joined() == "heavy:Awake,heavy:OnEnable")
  assert(#boss:GetComponents(Component) == 2, "the transform and the script: nothing waits any more")
end)

case("a list of script objects sorts by a script's comparison", function()
  local object = GameObject.Create("ranked")
  for _, speed in ipairs({ 3.0, 1.0, 2.0, 1.0 }) do object:AddComponent(Probe).speed = speed end
  local probes = object:GetComponents(Probe)
  local first = probes[2]
  probes:Sort(function(a, b) return a.speed < b.speed and -1 or (a.speed > b.speed and 1 or 0) end)
  assert(probes[1].speed == 1.0 and probes[2].speed == 1.0 and probes[3].speed == 2.0 and probes[4].speed == 3.0)
  assert(probes[1] == first, "equal ones keep their order")
  expect_error("Sort", function() probes:Sort(function() return "before" end) end)
  expect_error("ranking fault", function() probes:Sort(function() error("ranking fault") end) end)
  assert(#probes == 4 and probes[4].speed == 3.0)
  Object.Destroy(object)
  RunFrames(1)
end)
