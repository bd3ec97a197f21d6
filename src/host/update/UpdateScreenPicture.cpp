/*
 * Draws the update screen in two stages: a layout turns the state and the screen size into
 * rectangles and placed texts without touching a pixel, and the painter then fills them in from
 * back to front. Sizes are given in units of a 720-unit square and scaled to the shorter side of
 * the screen. Text is measured with the same face that paints it, so wrapping and alignment match
 * the result. Without a face the layout still works, with text widths taken as 0, and the painter
 * leaves the texts out.
 */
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
    // Cuts the rectangle to the picture: x -5 with width 20 covers columns 0 to 14. A width or
    // height of zero or less leaves the loops without a turn.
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
                // The sum is formed in `unsigned`, as it reaches 65025 and would not fit in a
                // byte. The shade (alpha 150) over a white channel gives (0 * 150 + 255 * 105) /
                // 255 = 105.
                return static_cast<std::uint8_t>((a_over * alpha + a_under * (255 - alpha)) / 255);
            };
            a_picture.SetPixel(x, y, {mix(a_color.r, under.r), mix(a_color.g, under.g), mix(a_color.b, under.b), 255});
        }
}

/// A filled rectangle with an edge of `a_edge` pixels.
void Box(Image& a_picture, int a_x, int a_y, int a_width, int a_height, int a_edge, Rgba a_fill, Rgba a_line) {
    // The whole area is painted in the edge colour first and the inside is laid over it: 100
    // pixels with an edge of 2 leave an inside of 96. A box too small for an inside shows only its
    // edge colour.
    Fill(a_picture, a_x, a_y, a_width, a_height, a_line);
    Fill(a_picture, a_x + a_edge, a_y + a_edge, a_width - 2 * a_edge, a_height - 2 * a_edge, a_fill);
}

enum class EAlign { Left, Centre, Right };

/// Breaks the text into lines no wider than `a_width`: after the line's last space when it has
/// one, else between any two code points, since Chinese has no spaces to break at. Line feeds
/// always break.
std::vector<std::string> Wrap(GlyphFace* a_face, std::string_view a_text, int a_width, int a_pixels) {
    // Starts with one line, so even an empty text yields one; callers rely on that when they
    // subtract 1 from the count or use the last line.
    std::vector<std::u32string> lines(1);
    const auto width = [&](const std::u32string& a_line) { return a_face->Measure(Utf8::FromUtf32(a_line), a_pixels); };
    for (const char32_t code : Utf8::ToUtf32(Utf8::Sanitize(a_text))) {
        if (code == U'\n') {
            lines.emplace_back();
            continue;
        }
        lines.back().push_back(code);
        // The face is tested first because `width` uses it unchecked. A single code point stays
        // even when it is too wide, as moving it on would only leave an empty line. A space may
        // overhang, since it is trimmed if the line breaks there.
        if (!a_face || lines.back().size() == 1 || code == U' ' || width(lines.back()) <= a_width)
            continue;
        std::u32string& line = lines.back();
        const std::size_t space = line.find_last_of(U' ');
        // When "hello wor" becomes too wide, the space at 5 gives a cut at 6 and "wor" moves on.
        // "abcd" has no space, so only "d" moves. A space at the very start does not count, as
        // breaking there would leave a blank line.
        const std::size_t cut = space != std::u32string::npos && space > 0 ? space + 1 : line.size() - 1;
        std::u32string rest = line.substr(cut);
        line.erase(cut);
        // Trailing spaces would count in the measured width and push a centred line off its
        // middle.
        while (!line.empty() && line.back() == U' ')
            line.pop_back();
        // This must stay the last use of `line`: adding to the vector can reallocate it and leave
        // the reference dangling.
        lines.push_back(std::move(rest));
    }
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const std::u32string& line : lines)
        texts.push_back(Utf8::FromUtf32(line));
    return texts;
}

/// Shortens the line until it and a trailing "…" fit in `a_width`.
std::string EndCut(GlyphFace* a_face, std::string a_line, int a_width, int a_pixels) {
    std::u32string codes = Utf8::ToUtf32(a_line);
    // Whole code points are removed, so no UTF-8 sequence is split. If nothing fits, the ellipsis
    // alone remains; without a face the line keeps its full length and just gains the ellipsis.
    while (!codes.empty() && a_face && a_face->Measure(Utf8::FromUtf32(codes) + "…", a_pixels) > a_width)
        codes.pop_back();
    return Utf8::FromUtf32(codes) + "…";
}

/// Lays out lines of text against a point: `a_x` is their left edge, centre or right edge.
class TextColumn {
public:
    TextColumn(GlyphFace* a_face, std::vector<UpdateScreenText>& a_out) : m_face(a_face), m_out(a_out) {}

    void Line(std::string a_text, int a_x, int a_y, int a_pixels, Rgba a_color, EAlign a_align = EAlign::Left) {
        if (a_text.empty())
            return;
        const int width = m_face ? m_face->Measure(a_text, a_pixels) : 0;
        // With `a_x` 400 and a width of 100 the text starts at 400, 350 or 300 for left, centre
        // and right. Without a face the width is 0 and all three start at `a_x`.
        const int left = a_align == EAlign::Left ? a_x : a_align == EAlign::Centre ? a_x - width / 2 : a_x - width;
        m_out.push_back({std::move(a_text), left, a_y, a_pixels, width, a_color});
    }

private:
    GlyphFace* m_face;
    std::vector<UpdateScreenText>& m_out;
};

}  // namespace

UpdateScreenLayout LayOutUpdateScreen(const UpdateScreenState& a_state, int a_width, int a_height, GlyphFace* a_face) {
    const int width = std::max(a_width, 1);
    const int height = std::max(a_height, 1);
    // A square of 720 units on the shorter side, centred: landscape and portrait alike.
    const float unit = static_cast<float>(std::min(width, height)) / 720.0f;
    // At 1920 by 1080 a unit is 1.5 pixels, so `at(24)` is 36 and `top` is 0; at 1080 by 1920 the
    // unit is the same and `top` is 420.
    const auto at = [unit](float a_units) { return static_cast<int>(std::lround(a_units * unit)); };
    const int top = (height - at(720)) / 2;
    const int margin = at(24);

    UpdateScreenLayout layout;
    TextColumn screen(a_face, layout.texts);
    // On a small screen 2 units can round to 0, which would make the edges vanish.
    layout.edge = std::max(at(2), 1);
    screen.Line("KORVANE", width / 2, top + at(180), at(56), kText, EAlign::Centre);

    // The bar takes 70% of the full width with 15% free on either side: 1920 pixels give x 288 and
    // width 1344.
    layout.bar = {width * 3 / 20, top + at(420), width * 7 / 10, std::max(at(26), 6)};
    const UpdateScreenRect& bar = layout.bar;
    // The status ends just above the bar, however many lines it takes.
    const int statusPixels = at(28);
    const int statusLine = at(36);
    const std::vector<std::string> status = Wrap(a_face, a_state.status, width - 2 * margin, statusPixels);
    // At 1920 by 1080 the bar starts at 630, so two status lines go to 630 - 75 - 54 = 501 and
    // 555; a single line also goes to 555.
    int statusY = bar.y - at(50) - static_cast<int>(status.size() - 1) * statusLine;
    for (const std::string& line : status) {
        screen.Line(line, width / 2, statusY, statusPixels, kText, EAlign::Centre);
        statusY += statusLine;
    }
    if (a_state.size > 0) {
        const std::string sizes = Downloader::FormatSize(a_state.done) + " / " + Downloader::FormatSize(a_state.size);
        const std::string speed = Downloader::FormatSpeed(a_state.speed);
        const int pixels = at(22);
        const int line = bar.y + bar.height + at(12);
        // Size and speed share a line only if both fit into the bar's width with a gap between
        // them; otherwise the speed moves to a line of its own below.
        const bool sideBySide =
            !a_face || a_face->Measure(sizes, pixels) + at(24) + a_face->Measure(speed, pixels) <= bar.width;
        screen.Line(sizes, bar.x, line, pixels, kQuietText);
        if (sideBySide)
            screen.Line(speed, bar.x + bar.width, line, pixels, kQuietText, EAlign::Right);
        else
            screen.Line(speed, bar.x, line + at(30), pixels, kQuietText);
    }
    // Placed from the screen's real bottom right corner, not from the centred square.
    screen.Line(a_state.version, width - margin, height - at(48), at(20), kQuietText, EAlign::Right);

    for (const Prompt& prompt : a_state.prompts) {
        // The reference is valid for this turn only, because adding the next prompt may move the
        // earlier ones.
        UpdatePromptLayout& placed = layout.prompts.emplace_back();
        TextColumn texts(a_face, placed.texts);
        const int panelWidth = std::min(width - 2 * margin, at(760));
        const int textPixels = at(26);
        const int textLine = at(36);
        const int textWidth = panelWidth - at(64);
        const int buttonHeight = at(60);
        // Title and text above, buttons below; the panel grows with its text up to the screen's
        // height, and a text longer than that is cut at its last line.
        const int above = at(92);
        const int below = at(28) + buttonHeight + at(28);
        std::vector<std::string> lines = Wrap(a_face, prompt.text, textWidth, textPixels);
        // At 1920 by 1080 this is (1080 - 72 - 138 - 174) / 54 = 12 lines. The inner `max`
        // prevents a division by zero when the line height rounds to 0, and the outer one keeps at
        // least one line for `EndCut`.
        const int room = std::max((height - 2 * margin - above - below) / std::max(textLine, 1), 1);
        if (static_cast<int>(lines.size()) > room) {
            lines.resize(static_cast<std::size_t>(room));
            lines.back() = EndCut(a_face, lines.back(), textWidth, textPixels);
            placed.cut = true;
        }
        // At the same size the minimum is 495 pixels, enough for three lines (138 + 162 + 174 =
        // 474); a fourth makes the panel grow to 528.
        const int panelHeight = std::max(at(330), above + static_cast<int>(lines.size()) * textLine + below);
        placed.panel = {(width - panelWidth) / 2, (height - panelHeight) / 2, panelWidth, panelHeight};
        const UpdateScreenRect& panel = placed.panel;
        texts.Line(prompt.title, width / 2, panel.y + at(24), at(32), kText, EAlign::Centre);
        int lineY = panel.y + above;
        for (std::string& line : lines) {
            texts.Line(std::move(line), width / 2, lineY, textPixels, kText, EAlign::Centre);
            lineY += textLine;
        }

        const int count = static_cast<int>(prompt.buttons.size());
        const int gap = at(48);
        // Buttons shrink to share the row once they no longer fit at full width. In a panel of
        // 1140 pixels three get 300 each, and four get (1140 - 96 - 216) / 4 = 207. The test of
        // `count` avoids a division by zero.
        const int buttonWidth =
            count > 0 ? std::min(at(200), (panelWidth - 2 * at(32) - (count - 1) * gap) / count) : 0;
        const int rowWidth = count * buttonWidth + std::max(count - 1, 0) * gap;
        const int buttonY = panel.y + panel.height - buttonHeight - at(28);
        const int labelPixels = std::min(at(28), buttonHeight * 3 / 5);
        for (int i = 0; i < count; ++i) {
            const int x = (width - rowWidth) / 2 + i * (buttonWidth + gap);
            // The area carries the prompt's id and the button's index, which is all a press needs
            // to reach the right button.
            placed.buttons.push_back({prompt.id, static_cast<std::size_t>(i), x, buttonY, buttonWidth, buttonHeight});
            texts.Line(prompt.buttons[static_cast<std::size_t>(i)], x + buttonWidth / 2,
                       buttonY + (buttonHeight - labelPixels) / 2 - at(2), labelPixels, kText, EAlign::Centre);
        }
    }
    return layout;
}

std::vector<PromptButtonArea> PaintUpdateScreen(const UpdateScreenState& a_state, Image& a_picture, GlyphFace* a_face) {
    const int width = a_picture.GetWidth();
    const int height = a_picture.GetHeight();
    const UpdateScreenLayout layout = LayOutUpdateScreen(a_state, width, height, a_face);
    const auto write = [&](const UpdateScreenText& a_text) {
        if (a_face)
            a_face->Paint(a_picture, a_text.text, a_text.x, a_text.y, a_text.pixels, a_text.color);
    };

    // The opaque background covers the whole picture, so nothing of the previous paint shows
    // through and no clearing is needed.
    Fill(a_picture, 0, 0, width, height, kBackground);
    const UpdateScreenRect& bar = layout.bar;
    const int edge = layout.edge;
    Box(a_picture, bar.x, bar.y, bar.width, bar.height, edge, kTrack, kBarEdge);
    // `clamp` would let a NaN through, so a value that is not finite is drawn as an empty bar.
    const float progress = std::isfinite(a_state.progress) ? std::clamp(a_state.progress, 0.0f, 1.0f) : 0.0f;
    const int inner = bar.width - 2 * edge;
    Fill(a_picture, bar.x + edge, bar.y + edge, static_cast<int>(std::lround(inner * progress)), bar.height - 2 * edge,
         kBarFill);
    for (const UpdateScreenText& text : layout.texts)
        write(text);

    for (const UpdatePromptLayout& prompt : layout.prompts) {
        // Each prompt darkens everything painted before it, so with two open the older panel is
        // shaded once and the screen behind it twice. Painting in list order puts the newest on
        // top.
        Fill(a_picture, 0, 0, width, height, kShade);
        const UpdateScreenRect& panel = prompt.panel;
        Box(a_picture, panel.x, panel.y, panel.width, panel.height, edge, kPanel, kPanelEdge);
        // The first button gets the stronger colour, and the labels must follow the boxes or they
        // would be painted over.
        for (const PromptButtonArea& button : prompt.buttons)
            Box(a_picture, button.x, button.y, button.width, button.height, edge,
                button.button == 0 ? kButton : kSecondButton, kPanelEdge);
        for (const UpdateScreenText& text : prompt.texts)
            write(text);
    }
    // Only the topmost prompt can be pressed; the buttons of those beneath are drawn but not
    // returned.
    return layout.prompts.empty() ? std::vector<PromptButtonArea>{} : layout.prompts.back().buttons;
}

}  // namespace korvane
