#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Vector2.h"

namespace korvane {

class Font;

/// Where the text sits in its rectangle: upper-left 0 to lower-right 8, row by row.
enum class ETextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// `Wrap` breaks lines at the rectangle's width; `Overflow` lets them run past it.
enum class EHorizontalWrapMode { Wrap, Overflow };
/// `Truncate` drops the lines that do not fit the rectangle's height; `Overflow` keeps them all.
enum class EVerticalWrapMode { Truncate, Overflow };
enum class EFontStyle { Normal, Bold, Italic, BoldAndItalic };

/// How a text is laid out. Sizes are in pixels, which are the units of the rectangle.
struct TextSettings {
    /// Nothing is laid out without one. The caller keeps it loaded.
    Font* font = nullptr;
    /// Pixels from the font's em square; kept within `Font::kMinSize` and `Font::kMaxSize`.
    int fontSize = 14;
    EFontStyle fontStyle = EFontStyle::Normal;
    Color color = Color::White();
    /// Multiplies the distance from one baseline to the next.
    float lineSpacing = 1.0f;
    /// Reads `<color=...>`, `</color>` and `<quad .../>` as markup rather than as text.
    bool richText = true;
    ETextAnchor alignment = ETextAnchor::UpperLeft;
    EHorizontalWrapMode horizontalOverflow = EHorizontalWrapMode::Wrap;
    EVerticalWrapMode verticalOverflow = EVerticalWrapMode::Truncate;
    /// The rectangle the text is laid out in; a negative side counts as 0.
    Vector2 size{0, 0};
    /// The point of the rectangle that is the origin of the vertices, as parts of its size from its
    /// bottom-left corner.
    Vector2 pivot{0.5f, 0.5f};
    /// Pixels a unit for the sizes written in `<quad .../>`: the canvas's scale, for a text on one.
    float pictureScale = 1.0f;
};

/// Makes the text enumerations known by name to templates: "TextAnchor", "HorizontalWrapMode",
/// "VerticalWrapMode" and "FontStyle", with the value names above. Registering twice does nothing.
void RegisterTextEnums();

}  // namespace korvane
