-- A second file of the module, reached with require.
local Greeting = {}

function Greeting.Hello(language)
  if language == ELanguage.EN then
    return "Hello from Korvane"
  end
  return "你好，Korvane"
end

return Greeting
