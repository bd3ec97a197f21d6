-- The UI toolkit as a script reaches it: values, rectangles, graphics, layouts and controls.

case("rect transforms take vectors and give their rectangle and corners", function()
  local rect = image.rectTransform
  rect.sizeDelta = Vector2(50, 20)
  rect.pivot = Vector2(0, 0)
  assert(rect.rect.width == 50 and rect.rect.height == 20 and rect.rect.x == 0)
  rect.anchoredPosition = Vector2(5, 6)
  assert(rect.anchoredPosition.x == 5 and rect.anchoredPosition.y == 6)
  local corners = rect:GetLocalCorners()
  assert(#corners == 4)
  assert(corners[3].x == 50 and corners[3].y == 20, "the upper-right corner comes third")
  rect:SetSizeWithCurrentAnchors(RectAxis.Vertical, 8)
  assert(rect.sizeDelta.y == 8)
  local inside, point = RectTransformUtility.ScreenPointToLocalPointInRectangle(rect, Vector2(0, 0), nil)
  assert(inside == true and math.type(point.x) == "float")
end)

case("graphics and images keep their values within range", function()
  image.color = Color(1, 0, 0, 0.5)
  assert(image.color == Color(1, 0, 0, 0.5))
  image.type = ImageType.Filled
  image.fillMethod = FillMethod.Horizontal
  image.fillAmount = 3
  assert(image.type == 3 and image.fillAmount == 1)
  assert(image.canvas == canvas, "one proxy per object")
  group.alpha = -1
  assert(group.alpha == 0)
  canvas.sortingOrder = 7
  assert(canvas.renderOrder == 7 and canvas.isRootCanvas)
  row.spacing = 4
  row.padding = RectOffset()
  assert(row.spacing == 4 and row.padding.left == 0)
  LayoutRebuilder.ForceRebuildLayoutImmediate(image.rectTransform)
  expect_error("LayoutRebuilder.ForceRebuildLayoutImmediate", LayoutRebuilder.ForceRebuildLayoutImmediate, nil)
end)

case("a text keeps its settings in range and asks for no size without a font", function()
  label.text = "你好 <color=#ff0000>world</color>"
  assert(label.text == "你好 <color=#ff0000>world</color>")
  label.fontSize = 0
  assert(label.fontSize == 1, "sizes are kept within the font's")
  label.fontSize = 24
  label.alignment = TextAnchor.MiddleCenter
  label.horizontalOverflow = HorizontalWrapMode.Overflow
  label.fontStyle = FontStyle.Bold
  assert(label.alignment == TextAnchor.MiddleCenter and label.fontStyle == FontStyle.Bold)
  label.lineSpacing = 0 / 0
  assert(label.lineSpacing == 1, "a spacing that is not a number is the usual one")
  assert(label.preferredWidth == 0 and label.preferredHeight == 0 and label.font == "")
end)

case("a button calls a listener once however often it was added, until it is removed", function()
  local clicks = 0
  local function count() clicks = clicks + 1 end
  button.onClick:AddListener(count)
  button.onClick:AddListener(count)
  button:Press()
  assert(clicks == 1)
  button.interactable = false
  button:Press()
  assert(clicks == 1, "a button that is not interactable is not clicked")
  button.interactable = true
  button.onClick:RemoveListener(count)
  button:Press()
  assert(clicks == 1 and button.onClick:GetListenerCount() == 0)
end)

case("toggles of a group, sliders and scroll bars tell their listeners of changes", function()
  local heard = {}
  first.onValueChanged:AddListener(function(on) heard[#heard + 1] = "first " .. tostring(on) end)
  second.onValueChanged:AddListener(function(on) heard[#heard + 1] = "second " .. tostring(on) end)
  first.isOn = true
  second.isOn = true
  assert(table.concat(heard, ",") == "first true,first false,second true", table.concat(heard, ","))
  assert(not first.isOn and toggles:AnyTogglesOn() and #toggles:ActiveToggles() == 1)

  local values = {}
  slider.onValueChanged:AddListener(function(v) values[#values + 1] = v end)
  slider.maxValue = 10
  slider.wholeNumbers = true
  slider.value = 4.4
  slider.value = 40
  slider:SetValueWithoutNotify(2)
  assert(#values == 2 and values[1] == 4 and values[2] == 10)
  assert(slider.value == 2 and math.abs(slider.normalizedValue - 0.2) < 1e-6)
  assert(slider.fillRect.anchorMax.x == slider.normalizedValue, "the fill shows the value")

  scrollbar.size = 0.25
  scrollbar.value = 2
  assert(scrollbar.value == 1 and scrollbar.handleRect.anchorMin.x == 0.75)
  expect_error("Slider.value", function() slider.value = "much" end)
end)

case("a scroll rect moves its content by normalised position", function()
  scroll.horizontal = false
  scroll.movementType = MovementType.Clamped
  assert(scroll.verticalNormalizedPosition == 1, "the top shows")
  scroll.verticalNormalizedPosition = 0
  assert(scroll.content.anchoredPosition.y == 200)
  scroll.normalizedPosition = Vector2(0, 0.5)
  assert(scroll.content.anchoredPosition.y == 100)
  scroll.velocity = Vector2(0, 30)
  scroll:StopMovement()
  assert(scroll.velocity.y == 0 and not scroll:IsDragging())
end)

case("a destroyed component is an error, never a crash", function()
  expect_error("destroyed", function() return doomed.color end)
  expect_error("destroyed", function() doomed:SetAllDirty() end)
end)
