-- The link text as a script drives it: its text, its links, its pictures and its click event.
local function expect_eq(want, got, what)
  if want ~= got then error((what or "value") .. ": want " .. tostring(want) .. ", got " .. tostring(got), 2) end
end

case("a link is drawn in its colour, its vertices counted in code points", function()
  link.text = "买 <a color=#ff0000 data=shop>这里</a>!"
  expect_eq("买 <color=#ff0000>这里</color>!", link.outputText)
  expect_eq(1, #link.hrefInfos, "links")
  local href = link.hrefInfos[1]
  expect_eq(17 * 4, href.startIndex, "two code points and the colour tag before the link's text")
  expect_eq(19 * 4 - 1, href.endIndex, "the last vertex of its two characters")
  expect_eq("shop", href.name)
end)

case("any text expands, each link recorded in order", function()
  expect_eq("<color=red>x</color> and <color=blue>y</color>",
            link:GetOutputText("<a color=red data=1>x</a> and <a color=blue data=two>y</a>"))
  expect_eq(2, #link.hrefInfos)
  expect_eq("1", link.hrefInfos[1].name)
  expect_eq("two", link.hrefInfos[2].name)
  expect_eq("no <a color=red>link</a>", link:GetOutputText("no <a color=red>link</a>"), "a tag without data stays")
  expect_eq(0, #link.hrefInfos)
end)

case("the click event calls each listener once with the data, and a removed one no more", function()
  local got = {}
  local function listener(data) got[#got + 1] = data end
  link.onHrefClick:AddListener(listener)
  link.onHrefClick:AddListener(listener)
  expect_eq(1, link.onHrefClick.listenerCount, "added once")
  link.onHrefClick:Invoke("shop")
  expect_eq(1, #got)
  expect_eq("shop", got[1])
  link.onHrefClick:RemoveListener(listener)
  link.onHrefClick:Invoke("again")
  expect_eq(1, #got, "removed")

  link.onHrefClick:AddListener(listener)
  link.onHrefClick = HrefClickEvent()
  expect_eq(0, link.onHrefClick.listenerCount, "a new event replaces the old one")
end)

case("pictures are made for their tags, kept for the next text, and let go by Clear", function()
  link.text = "<quad name=Pics/a x=10 y=12 width=1 />, <quad name=Pics/b x=5% y=5 width=1 />"
  expect_eq(2, #link.images, "pictures")
  local first = link.images[1].img
  link.text = "<quad name=Pics/a x=10 y=12 width=1 />"
  expect_eq(2, #link.images, "the second is kept")
  assert(link.images[1].img == first, "the first is the same object")
  link:Clear()
  expect_eq(0, #link.images)
end)

case("a picture is only a tag the text's layout reads as one: none longer than 256, none that a '<' breaks", function()
  local function tag(name) return "<quad name=" .. name .. " x=10 y=12 width=1 />" end
  local longest = tag("Pics/" .. string.rep("a", 219))
  expect_eq(256, utf8.len(longest))
  link:Clear()
  link.text = "A " .. longest
  expect_eq(1, #link.images, "256 characters make a picture")
  link:Clear()
  link.text = "A " .. tag("Pics/" .. string.rep("a", 220))
  expect_eq(0, #link.images, "257 are text")
  link.text = "A " .. tag("Pics/" .. string.rep("字", 220))
  expect_eq(0, #link.images, "characters are counted, not bytes")
  link.text = "<quad name=Pics/a <quad name=Pics/b x=20 y=12 width=1 />"
  expect_eq(1, #link.images, "the tag after a broken one is a picture")
  expect_eq(20, link.images[1].img.rectTransform.sizeDelta.x, "and the picture is the second tag's")
  link:Clear()
end)

case("a wrong argument is an error naming the member", function()
  expect_error("GetOutputText", function() link:GetOutputText({}) end)
  expect_error("AddListener", function() link.onHrefClick:AddListener(42) end)
end)
