/*
 * Shared helpers for the text tests. SampleFont loads the font, Settings builds layout settings
 * around it, and LineTexts and IsCollapsed read results out of a populated TextGenerator by
 * character index.
 */
#pragma once

#include "base/Utf8.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/text/Font.h"
#include "engine/text/TextGenerator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace korvane::test {

/// The sample's font asset, loaded once for the whole program.
inline Font& SampleFont() {
    // Declared before the request so that it is destroyed after it. Both live until the program
    // ends, as does the font reference handed out.
    static AssetLoader loader(std::make_unique<FolderFileSource>(KORVANE_SOURCE_DIR "/sample/Assets"));
    static std::shared_ptr<AssetRequest> request = loader.Load<Font>("Fonts/Default");
    Font* font = request->GetAsset<Font>();
    if (!font)
        throw std::runtime_error("the sample font does not load: " + request->GetError());
    return *font;
}

inline TextSettings Settings(float a_width, float a_height, int a_size = 20) {
    TextSettings settings;
    settings.font = &SampleFont();
    settings.fontSize = a_size;
    settings.size = {a_width, a_height};
    // The pivot at the upper left puts the origin there: text runs right from x 0 and down into
    // negative y.
    settings.pivot = {0.0f, 1.0f};
    // Overflow keeps lines that do not fit the height, so a test may pass a height of 0.
    settings.verticalOverflow = EVerticalWrapMode::Overflow;
    return settings;
}

/// The source text of each laid-out line.
inline std::vector<std::string> LineTexts(const TextGenerator& a_generator, std::string_view a_text) {
    std::vector<std::string> lines;
    for (const TextLineInfo& line : a_generator.GetLines())
        lines.emplace_back(Utf8::Substring(a_text, static_cast<size_t>(line.startCharIdx),
                                           static_cast<size_t>(line.endCharIdx - line.startCharIdx)));
    return lines;
}

/// True when the character's four vertices lie on one point: it draws nothing.
inline bool IsCollapsed(const TextGenerator& a_generator, int a_char) {
    const auto& v = a_generator.GetVertices();
    // Character 3, for example, owns vertices 12 to 15.
    const size_t first = static_cast<size_t>(a_char) * 4;
    return v[first].position == v[first + 1].position && v[first].position == v[first + 2].position &&
           v[first].position == v[first + 3].position;
}

}  // namespace korvane::test
