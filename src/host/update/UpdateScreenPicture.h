#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "host/update/MessageBox.h"

namespace korvane {

class GlyphFace;

/// The screen's ground, which its camera clears to as well.
inline constexpr glm::u8vec4 kUpdateScreenBackground{18, 24, 38, 255};

/// What the update screen shows: the status line, the progress bar, the bytes and speed of a
/// download, the resource version and the open prompts, oldest first.
struct UpdateScreenState {
    std::string status;
    float progress = 0;
    std::int64_t done = 0;
    std::int64_t size = 0;
    float speed = 0;
    std::string version;
    std::vector<Prompt> prompts;
};

/// Where a prompt's button was painted, in pixels from the picture's top-left corner.
struct PromptButtonArea {
    int promptId = 0;
    std::size_t button = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// One line of text as laid out: its top-left corner in pixels, its size, its advance as the face
/// measures it (0 without a face), and its colour.
struct UpdateScreenText {
    std::string text;
    int x = 0;
    int y = 0;
    int pixels = 0;
    int width = 0;
    glm::u8vec4 color{255, 255, 255, 255};
};

/// A rectangle in pixels from the picture's top-left corner.
struct UpdateScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A prompt as laid out: its panel, its title, text lines and button labels, and its buttons.
struct UpdatePromptLayout {
    UpdateScreenRect panel;
    std::vector<UpdateScreenText> texts;
    std::vector<PromptButtonArea> buttons;
    /// The text did not fit on the screen, and its last line ends in "…".
    bool cut = false;
};

/// Where everything of the screen goes at a picture's size. It is laid out in a square of 720 units
/// scaled to the picture's shorter side and centred on it, so that it keeps its proportions at
/// every shape from 4:3 to 19.5:9, either way up; a text is wrapped to the room it has.
struct UpdateScreenLayout {
    std::vector<UpdateScreenText> texts;
    UpdateScreenRect bar;
    int edge = 1;
    std::vector<UpdatePromptLayout> prompts;
};

UpdateScreenLayout LayOutUpdateScreen(const UpdateScreenState& a_state, int a_width, int a_height, GlyphFace* a_face);

/// Paints the update screen into `a_picture`, at its size: status above a bar filled by the
/// progress, the sizes on its left and the speed on its right while a download runs (one above
/// the other where the two do not fit side by side), the version at the bottom, and each prompt
/// as a panel over a dimmed screen with its buttons. Returns the buttons of the newest prompt,
/// the only one that takes presses. Without a face, texts are left out and everything else is
/// painted.
std::vector<PromptButtonArea> PaintUpdateScreen(const UpdateScreenState& a_state, Image& a_picture, GlyphFace* a_face);

}  // namespace korvane
