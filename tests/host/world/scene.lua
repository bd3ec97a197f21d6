-- Scene objects, transforms, cameras and scenes as a game uses them.

local function near(a, b) return math.abs(a - b) < 1e-3 end
local function nearVector(a, b) return near(a.x, b.x) and near(a.y, b.y) and near(a.z, b.z) end

case("a child's place follows its parent's move, turn and scale", function()
  local parent = GameObject.Create("parent")
  local child = GameObject.Create("child")
  child.transform:SetParent(parent.transform)
  child.transform.localPosition = Vector3(1, 0, 0)
  parent.transform.position = Vector3(0, 5, 0)
  parent.transform.eulerAngles = Vector3(0, 90, 0)
  assert(nearVector(child.transform.position, Vector3(0, 5, -1)), tostring(child.transform.position))
  assert(near(child.transform.eulerAngles.y, 90))
  parent.transform.eulerAngles = Vector3(0, -90, 0)
  assert(near(parent.transform.eulerAngles.y, 270), "read back in 0..360")
  assert(child.transform.parent == parent.transform and parent.transform.childCount == 1)
  assert(parent.transform:Find("child") == child.transform and child.transform.root == parent.transform)
  local point = Vector3(2, 3, 4)
  assert(nearVector(parent.transform:InverseTransformPoint(parent.transform:TransformPoint(point)), point))
  Object.Destroy(parent)
  RunFrames(1)
  assert(GameObject.Find("child") == nil, "children go with their parent")
end)

case("a camera maps the world to the screen and back", function()
  local holder = GameObject.Create("Main Camera")
  holder.tag = "MainCamera"
  local camera = holder:AddComponent(Camera)
  holder.transform.position = Vector3(0, 0, -10)
  local world = Vector3(1, 2, 0)
  local screen = camera:WorldToScreenPoint(world)
  assert(near(screen.z, 10), "depth in front of the camera")
  assert(nearVector(camera:ScreenToWorldPoint(screen), world), tostring(camera:ScreenToWorldPoint(screen)))
  assert(near(camera:ScreenToViewportPoint(Vector3(400, 300, 0)).x, 0.5))
  local centre = camera:WorldToViewportPoint(Vector3(0, 0, 0))
  assert(near(centre.x, 0.5) and near(centre.y, 0.5))
  Object.Destroy(holder)
  RunFrames(1)
end)

case("a scene opens by name, lists its roots and closes with its objects", function()
  WriteResource("Lobby.scene", [[{"objects": [{"name": "Door"}, {"name": "Window"}]}]])
  local scene = SceneManager.LoadScene("Lobby", LoadSceneMode.Additive)
  assert(scene.isLoaded and scene.rootCount == 2)
  local roots = scene:GetRootGameObjects()
  assert(#roots == 2 and roots[1].name == "Door" and roots[2].scene == scene)
  SceneManager.UnloadScene(scene)
  RunFrames(1)
  assert(GameObject.Find("Door") == nil)
  expect_error("Missing", function() SceneManager.LoadScene("Missing") end)
end)

-- What a scene's objects undo as they go, and what its next objects set up as they come, in the
-- order of a rematch: the same scene loaded over itself.
local Seat = ScriptComponent.Class("Seat", {})
local seated, seatLog, seats = nil, {}, 0
function Seat:Awake()
  seats = seats + 1
  self.number = seats
  seatLog[#seatLog + 1] = self.number .. ":Awake"
  if seated == nil then seated = self end
end
function Seat:Start()
  seatLog[#seatLog + 1] = self.number .. ":Start"
  self.heightAtStart = self.transform.localPosition.y
end
function Seat:OnDestroy()
  seatLog[#seatLog + 1] = self.number .. ":OnDestroy"
  if seated == self then seated = nil end
end

case("a single load ends the old scene before the new one wakes, and returns with its objects started", function()
  WriteResource("Ring.scene", [[{"objects": [{"name": "Seat", "position": [0, 9, 0],
    "components": [{"script": "Seat"}]}]}]])
  SceneManager.LoadScene("Ring")
  assert(table.concat(seatLog, ",") == "1:Awake,1:Start", table.concat(seatLog, ","))
  local first = seated
  -- Written in the frame of the load, after it: the start has already read the scene's own height.
  first.transform.localPosition = Vector3(1, 0, 1)
  RunFrames(1)
  assert(first.heightAtStart == 9, "the start read " .. tostring(first.heightAtStart))

  seatLog = {}
  SceneManager.LoadScene("Ring")
  assert(table.concat(seatLog, ",") == "1:OnDestroy,2:Awake,2:Start", table.concat(seatLog, ","))
  assert(seated ~= nil and seated.number == 2, "the new seat holds the place its predecessor gave up")
  RunFrames(1)
  assert(seated.number == 2 and GameObject.Find("Seat") == seated.gameObject)

  -- A load over frames completes the same way, before its completion is called.
  seatLog = {}
  local startedAtCompletion
  SceneManager.LoadSceneAsync("Ring", LoadSceneMode.Single, function(operation)
    startedAtCompletion = seated ~= nil and seated.heightAtStart == 9
  end)
  RunFrames(3)
  assert(startedAtCompletion == true)
  assert(table.concat(seatLog, ",") == "2:OnDestroy,3:Awake,3:Start", table.concat(seatLog, ","))
  SceneManager.UnloadScene(SceneManager.GetSceneByName("Ring"))
  RunFrames(1)
end)

case("a scene loaded over itself from a step of its own object ends that object safely", function()
  local Rematch = ScriptComponent.Class("Rematch", {})
  local loads, gone = 0, 0
  function Rematch:Update()
    if loads < 2 then
      loads = loads + 1
      SceneManager.LoadScene("Arena2")
      -- Still running on the object that the load has ended: its own fields read as before.
      assert(self.gameObject.name == "Referee")
    end
  end
  function Rematch:OnDestroy() gone = gone + 1 end
  WriteResource("Arena2.scene", [[{"objects": [{"name": "Referee", "components": [{"script": "Rematch"}]}]}]])
  SceneManager.LoadScene("Arena2")
  RunFrames(3)
  assert(loads == 2 and gone == 2, loads .. " loads, " .. gone .. " gone")
  SceneManager.UnloadScene(SceneManager.GetSceneByName("Arena2"))
  RunFrames(1)
end)
