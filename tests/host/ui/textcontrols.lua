-- Dropdowns and input fields as a script reaches them.

case("a dropdown's options, value and caption", function()
  local heard = {}
  dropdown.onValueChanged:AddListener(function(index) heard[#heard + 1] = index end)
  dropdown:AddOptions({"Red", "Green"})
  local blue = OptionData()
  blue.text = "Blue"
  local options = dropdown.options
  assert(#options == 2 and options[1].text == "Red", "options read from 1")
  dropdown.options = {options[1], options[2], blue}
  assert(dropdown:GetOptionCount() == 3)
  dropdown.value = 2
  assert(heard[1] == 2 and #heard == 1, "the host's own numbering: 2 is the third option")
  assert(dropdown.captionText.text == "Blue")
  dropdown:SetOptionText(0, "Crimson")
  assert(dropdown:GetOptionText(0) == "Crimson")
  dropdown:SetValueWithoutNotify(0)
  assert(#heard == 1 and dropdown.captionText.text == "Crimson")
end)

case("a dropdown index out of range is a Lua error that names it", function()
  dropdown:AddOptions({"One"})
  local ok, message = pcall(function() dropdown.value = 5 end)
  assert(not ok and tostring(message):find("Dropdown", 1, true), tostring(message))
  ok, message = pcall(dropdown.SetOptionText, dropdown, -1, "x")
  assert(not ok and tostring(message):find("SetOptionText", 1, true), tostring(message))
  assert(dropdown.value == 0)
end)

case("the list opens and closes", function()
  dropdown:AddOptions({"A", "B"})
  dropdown:Show()
  assert(dropdown:IsExpanded())
  dropdown:Hide()
  assert(not dropdown:IsExpanded())
end)

case("an input field's text obeys its content type and limit", function()
  local changes, ends = {}, {}
  field.onValueChanged:AddListener(function(text) changes[#changes + 1] = text end)
  field.onEndEdit:AddListener(function(text) ends[#ends + 1] = text end)
  field.contentType = ContentType.IntegerNumber
  field.characterLimit = 3
  field.text = "-12345"
  assert(field.text == "-12" and changes[1] == "-12")
  field:SetTextWithoutNotify("7")
  assert(field.text == "7" and #changes == 1)
  field.contentType = ContentType.Password
  assert(field.textComponent.text == "*")
  field.caretPosition = 99
  assert(field.caretPosition == 1, "kept within the text")
  field:ActivateInputField()
  assert(field.isFocused and field.compositionString == "")
  field:DeactivateInputField()
  assert(not field.isFocused and ends[1] == "7")
end)
