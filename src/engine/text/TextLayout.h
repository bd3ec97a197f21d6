#pragma once

#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace korvane {

/// One corner of a character's quad. Four a character, in the order top-left, top-right,
/// bottom-right, bottom-left, in the rectangle's space: pixels from its pivot, y up.
struct TextVertex {
    glm::vec3 position{0.0f};
    glm::u8vec4 color{255};
    glm::vec2 uv{0.0f};
};

/// One line as laid out. Positions in the rectangle's space.
struct TextLineInfo {
    /// The code point index where the line starts.
    int startCharIdx = 0;
    /// Where the line's next one starts; the text's length for the last.
    int endCharIdx = 0;
    float topY = 0;
    float baselineY = 0;
    /// From the line's top to its lowest point: the font's descent below the baseline.
    float height = 0;
    /// Without the spaces at its end.
    float width = 0;
};

/// One code point of the source text as laid out.
struct TextCharacterInfo {
    /// Where the pen stood before it: x, and the baseline of its line.
    glm::vec2 cursorPos{0.0f};
    /// How far the pen moved for it; 0 for markup and for what draws nothing.
    float charWidth = 0;
    /// The index in the laid-out lines, or -1 when its line was cut off.
    int line = -1;
};

/// A picture placeholder written `<quad name=... x=W y=H width=... />`: the text keeps room for a
/// picture of W x H pixels, standing on the baseline, and draws nothing there itself.
struct TextQuad {
    /// The code point index of the tag's "<": its four vertices are the placeholder's corners.
    int charIndex = 0;
    /// The `name` attribute: the asset path of the picture.
    std::string name;
    float width = 0;
    float height = 0;
    /// The placeholder's bottom-left corner; where nothing is drawn because its line was cut off,
    /// that of the last drawn character.
    glm::vec2 position{0.0f};
    bool visible = false;
};

}  // namespace korvane
