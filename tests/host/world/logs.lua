-- Log calls from a script carry the script's call stack.

case("an error logged by a script names where the script was", function()
  ClearLog()
  local function reporter() Debug.LogError("the reporter saw a fault") end
  reporter()
  assert(LoggedErrors("the reporter saw a fault") == 1)
  assert(LoggedErrors("stack traceback") == 1 and LoggedErrors("reporter") == 1, "with the script's stack")
  expect_error("Debug.LogError", function() Debug.LogError({}) end)
end)
