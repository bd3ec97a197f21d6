#include "host/update/UpdateScreenPicture.h"

#include <algorithm>
#include <cmath>

#include "base/Utf8.h"
#include "host/update/Downloader.h"
#include "host/update/GlyphFace.h"

namespace korvane {

namespace {

using Rgba = glm::u8vec4;

constexpr Rgba kBackground = kUpdateScreenBackground;
constexpr Rgba kText{232, 236, 244, 255};
constexpr Rgba kQuietText{150, 160, 180, 255};
constexpr Rgba kTrack{40, 50, 72, 255};
constexpr Rgba kBarEdge{96, 110, 140, 255};
constexpr Rgba kBarFill{64, 196, 120, 255};
constexpr Rgba kShade{0, 0, 0, 150};
constexpr Rgba kPanel{44, 52, 74, 255};
constexpr Rgba kPanelEdge{120, 136, 170, 255};
constexpr Rgba kButton{70, 110, 200, 255};
constexpr Rgba kSecondButton{86, 94, 116, 255};

/// Blends a rectangle over the picture, cut to its edges.
void Fill(Image& a_picture, int a_x, int a_y, int a_width, int a_height, Rgba a_color) {
    const int left = std::max(a_x, 0);
    const int top = std::max(a_y, 0);
    const int right = std::min(a_x + a_width, a_picture.GetWidth());
    const int bottom = std::min(a_y + a_height, a_picture.GetHeight());
    const unsigned alpha = a_color.a;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            if (alpha == 255) {
                a_picture.SetPixel(x, y, a_color);
                continue;
            }
            const Rgba under = a_picture.GetPixel(x, y);
            const auto mix = [alpha](unsigned a_over, unsigned a_under) {
                return static_cast<std::uint8_t>((a_over * alpha + a_under * (255 - alpha)) / 255);
            };
            a_picture.SetPixel(x, y, {mix(a_color.r, under.r), mix(a_color.g, under.g), mix(a_color.b, under.b), 255});
        }
}

/// A filled rectangle with an edge of `a_edge` pixels.
void Box(Image& a_picture, int a_x, int a_y, int a_width, int a_height, int a_edge, Rgba a_fill, Rgba a_line) {
    Fill(a_picture, a_x, a_y, a_width, a_height, a_line);
    Fill(a_picture, a_x + a_edge, a_y + a_edge, a_width - 2 * a_edge, a_height - 2 * a_edge, a_fill);
}

enum class EAlign { Left, Centre, Right };

void Write(GlyphFace* a_face, Image& a_picture, std::string_view a_text, int a_x, int a_y, int a_pixels, Rgba a_color,
           EAlign a_align = EAlign::Left) {
    if (!a_face || a_text.empty())
        return;
    int x = a_x;
    if (a_align != EAlign::Left) {
        const int width = a_face->Measure(a_text, a_pixels);
        x = a_align == EAlign::Centre ? a_x - width / 2 : a_x - width;
    }
    a_face->Paint(a_picture, a_text, x, a_y, a_pixels, a_color);
}

/// Breaks the text into lines no wider than `a_width`, between any two code points, since the
/// prompts' texts have no spaces to break at; line feeds always break.
std::vector<std::string> Wrap(GlyphFace* a_face, std::string_view a_text, int a_width, int a_pixels) {
    std::vector<std::string> lines(1);
    for (const char32_t code : Utf8::ToUtf32(Utf8::Sanitize(a_text))) {
        if (code == U'\n') {
            lines.emplace_back();
            continue;
        }
        std::string longer = lines.back();
        Utf8::Append(longer, code);
        if (!lines.back().empty() && a_face && a_face->Measure(longer, a_pixels) > a_width) {
            lines.emplace_back();
            Utf8::Append(lines.back(), code);
        } else {
            lines.back() = std::move(longer);
        }
    }
    return lines;
}

}  // namespace

std::vector<PromptButtonArea> PaintUpdateScreen(const UpdateScreenState& a_state, Image& a_picture, GlyphFace* a_face) {
    const int width = a_picture.GetWidth();
    const int height = a_picture.GetHeight();
    // Laid out for 720 rows and scaled to the picture's height.
    const auto at = [height](float a_pixels) { return static_cast<int>(std::lround(a_pixels * height / 720.0f)); };

    Fill(a_picture, 0, 0, width, height, kBackground);
    Write(a_face, a_picture, "KORVANE", width / 2, at(180), at(56), kText, EAlign::Centre);
    Write(a_face, a_picture, a_state.status, width / 2, at(370), at(28), kText, EAlign::Centre);

    const int barX = width * 3 / 20;
    const int barWidth = width * 7 / 10;
    const int barY = at(420);
    const int barHeight = std::max(at(26), 6);
    const int edge = std::max(at(2), 1);
    Box(a_picture, barX, barY, barWidth, barHeight, edge, kTrack, kBarEdge);
    const float progress = std::isfinite(a_state.progress) ? std::clamp(a_state.progress, 0.0f, 1.0f) : 0.0f;
    const int inner = barWidth - 2 * edge;
    Fill(a_picture, barX + edge, barY + edge, static_cast<int>(std::lround(inner * progress)), barHeight - 2 * edge,
         kBarFill);
    if (a_state.size > 0) {
        const int line = barY + barHeight + at(12);
        Write(a_face, a_picture, Downloader::FormatSize(a_state.done) + " / " + Downloader::FormatSize(a_state.size),
              barX, line, at(22), kQuietText);
        Write(a_face, a_picture, Downloader::FormatSpeed(a_state.speed), barX + barWidth, line, at(22), kQuietText,
              EAlign::Right);
    }
    Write(a_face, a_picture, a_state.version, width - at(24), height - at(48), at(20), kQuietText, EAlign::Right);

    std::vector<PromptButtonArea> buttons;
    for (const Prompt& prompt : a_state.prompts) {
        buttons.clear();
        Fill(a_picture, 0, 0, width, height, kShade);
        const int panelWidth = std::min(width * 3 / 5, at(760));
        const int panelHeight = at(330);
        const int panelX = (width - panelWidth) / 2;
        const int panelY = (height - panelHeight) / 2;
        Box(a_picture, panelX, panelY, panelWidth, panelHeight, edge, kPanel, kPanelEdge);
        Write(a_face, a_picture, prompt.title, width / 2, panelY + at(24), at(32), kText, EAlign::Centre);
        const std::size_t count = prompt.buttons.size();
        const int buttonWidth = at(200);
        const int buttonHeight = at(60);
        const int gap = at(48);
        const int rowWidth = static_cast<int>(count) * buttonWidth + static_cast<int>(count > 0 ? count - 1 : 0) * gap;
        const int buttonY = panelY + panelHeight - buttonHeight - at(28);
        // A text longer than the panel holds is cut, so that it never runs over the buttons.
        int lineY = panelY + at(92);
        for (const std::string& line : Wrap(a_face, prompt.text, panelWidth - at(64), at(26))) {
            if (lineY + at(36) > buttonY)
                break;
            Write(a_face, a_picture, line, width / 2, lineY, at(26), kText, EAlign::Centre);
            lineY += at(36);
        }
        for (std::size_t i = 0; i < count; ++i) {
            const int x = (width - rowWidth) / 2 + static_cast<int>(i) * (buttonWidth + gap);
            Box(a_picture, x, buttonY, buttonWidth, buttonHeight, edge, i == 0 ? kButton : kSecondButton, kPanelEdge);
            Write(a_face, a_picture, prompt.buttons[i], x + buttonWidth / 2,
                  buttonY + (buttonHeight - at(28)) / 2 - at(2), at(28), kText, EAlign::Centre);
            buttons.push_back({prompt.id, i, x, buttonY, buttonWidth, buttonHeight});
        }
    }
    return buttons;
}

}  // namespace korvane
