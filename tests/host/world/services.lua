-- The main-thread queue, the frame counter and the engine's clocks as a game reads them.

case("queued actions run on later frames, in order, a delayed one when it is due", function()
  local trail = {}
  MainThread.Queue(function() trail[#trail + 1] = "delayed" end, 0.25)
  MainThread.Queue(function() trail[#trail + 1] = "first" end)
  MainThread.RunAsync(function() trail[#trail + 1] = "work" end, function() trail[#trail + 1] = "done" end)
  assert(#trail == 0 and MainThread.pendingCount == 4)
  RunFrames(1)
  assert(table.concat(trail, ",") == "first,work,done", table.concat(trail, ","))
  RunFrames(3)
  assert(table.concat(trail, ",") == "first,work,done,delayed", table.concat(trail, ","))
  assert(MainThread.pendingCount == 0)
end)

case("a failing action is logged and the others still run", function()
  ClearLog()
  local ran = false
  MainThread.Queue(function() error("queued fault") end)
  MainThread.Queue(function() ran = true end)
  RunFrames(1)
  assert(ran and LoggedErrors("queued fault") == 1)
end)

case("the frame counter and the clocks follow the frames", function()
  local counter = FrameCounter.Ensure()
  local frames, time = Time.frameCount, Time.time
  RunFrames(3)
  assert(Time.frameCount == frames + 3)
  assert(math.abs(Time.time - time - 0.3) < 1e-4 and math.abs(Time.deltaTime - 0.1) < 1e-6)
  assert(counter.frameCount >= 2, "counted " .. counter.frameCount)
end)
