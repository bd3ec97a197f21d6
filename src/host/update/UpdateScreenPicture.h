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

/// Paints the update screen into `a_picture`, at its size: status above a bar filled by the
/// progress, the sizes on its left and the speed on its right while a download runs, the version
/// at the bottom, and each prompt as a panel over a dimmed screen with its buttons. Returns the
/// buttons of the newest prompt, the only one that takes presses. Without a face, texts are left
/// out and everything else is painted.
std::vector<PromptButtonArea> PaintUpdateScreen(const UpdateScreenState& a_state, Image& a_picture, GlyphFace* a_face);

}  // namespace korvane
