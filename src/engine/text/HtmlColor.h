#pragma once

#include "engine/scene/Color.h"

#include <optional>
#include <string_view>

namespace korvane {

/// Colours written as texts do: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" (hexadecimal, either case)
/// or a name: aqua, black, blue, brown, clear, cyan, darkblue, fuchsia, green, grey, gray,
/// lightblue, lime, magenta, maroon, navy, olive, orange, purple, red, silver, teal, white, yellow.
class HtmlColor final {
public:
    /// Nothing when the text is no colour.
    static std::optional<Color> Parse(std::string_view a_text);
    static std::optional<Color> Parse(std::u32string_view a_text);
};

}  // namespace korvane
