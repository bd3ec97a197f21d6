// Text markup, as a chat line or a server's text brings it: the bytes as UTF-8, then the colour and
// placeholder tags. Every code point must give one element, and every placeholder must sit on the
// element of its tag's "<".

#include "base/Utf8.h"
#include "engine/text/RichTextParser.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    const std::string_view bytes(reinterpret_cast<const char*>(a_data), a_size);
    const std::u32string text = korvane::Utf8::ToUtf32(bytes);
    if (text.size() != korvane::Utf8::Length(bytes))
        std::abort();
    // Decoding replaces what is no UTF-8, so a second round changes nothing.
    if (korvane::Utf8::ToUtf32(korvane::Utf8::FromUtf32(text)) != text)
        std::abort();

    korvane::RichTextParser parser;
    std::vector<korvane::TextElement> elements;
    std::vector<korvane::TextQuad> quads;
    parser.Parse(text, true, korvane::Color{1, 1, 1, 0.5f}, 14, elements, quads);
    if (elements.size() != text.size())
        std::abort();
    int placeholders = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const korvane::TextElement& element = elements[i];
        if (element.codePoint != text[i])
            std::abort();
        if (element.kind == korvane::ETextElementKind::Quad) {
            if (element.quad != placeholders || quads[placeholders].charIndex != static_cast<int>(i))
                std::abort();
            ++placeholders;
        } else if (element.quad != -1) {
            std::abort();
        }
    }
    if (placeholders != static_cast<int>(quads.size()))
        std::abort();
    for (const korvane::TextQuad& quad : quads)
        if (!std::isfinite(quad.width) || !std::isfinite(quad.height) || quad.width < 0 || quad.height < 0)
            std::abort();
    return 0;
}
