/*
 * Measures laying out a hundred short labels with TextGenerator, and for comparison the cost of
 * loading each of their glyphs through FreeType just to add up advances. Both benchmarks take
 * their strings and font from one Labels object, built on first use. Layout runs once untimed so
 * that the timed passes see filled buffers, and allocations are counted in both.
 */
#include "AllocationCounter.h"
#include "base/Utf8.h"
#include "engine/SystemFontSource.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/text/Font.h"
#include "engine/text/TextGenerator.h"

#include <benchmark/benchmark.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <memory>
#include <string>
#include <vector>

namespace korvane {
namespace {

// A screen's worth of labels: names, counts, prompts and a few coloured ones, in Chinese and Latin.
struct Labels {
    Labels() : loader(std::make_unique<SystemFontSource>()) {
        request = loader.Load<Font>("Fonts/Default");
        font = request->GetAsset<Font>();
        // A missing font stops the run here with the request's own error, before anything uses the
        // pointer.
        if (!font)
            throw std::runtime_error(request->GetError());
        const std::vector<std::string> kinds{"开始匹配",
                                             "金币 x {0}",
                                             "Player_{0}",
                                             "<color=#ffcc00>限时活动</color> 还剩 {0} 分钟",
                                             "好友申请已发送，请等待对方确认。",
                                             "Level {0}",
                                             "商店",
                                             "每日任务 {0}/10",
                                             "<color=red>失败</color>",
                                             "Tap to continue"};
        for (int i = 0; i < 100; ++i) {
            std::string text = kinds[static_cast<size_t>(i) % kinds.size()];
            // Only the first placeholder is replaced, and kinds without one are kept as they are.
            // For i = 11 the kind is number 1 and the value 11 * 37, so the label reads "金币 x
            // 407".
            if (const auto at = text.find("{0}"); at != std::string::npos)
                text.replace(at, 3, std::to_string(i * 37));
            texts.push_back(text);
        }
        settings.font = font;
        settings.fontSize = 24;
        settings.size = {240, 60};
        settings.alignment = ETextAnchor::MiddleCenter;
        // One generator for each label, at the same index, so a repeated Populate meets the same
        // text it laid out before.
        generators.resize(texts.size());
    }

    AssetLoader loader;
    std::shared_ptr<AssetRequest> request;
    Font* font = nullptr;
    std::vector<std::string> texts;
    TextSettings settings;
    std::vector<TextGenerator> generators;
};

Labels& TheLabels() {
    static Labels labels;
    return labels;
}

void LayOut(benchmark::State& a_state) {
    Labels& labels = TheLabels();
    // The first pass renders the glyphs and sizes the buffers, as a screen's first frame does.
    for (size_t i = 0; i < labels.texts.size(); ++i)
        labels.generators[i].Populate(labels.texts[i], labels.settings);
    bench::CountAllocs allocs(a_state);
    for (auto _ : a_state) {
        for (size_t i = 0; i < labels.texts.size(); ++i)
            labels.generators[i].Populate(labels.texts[i], labels.settings);
        benchmark::DoNotOptimize(labels.generators.back().GetVertices().data());
    }
}

// The same labels only measured, with FreeType asked for every glyph each time: what laying out
// would cost without the atlas keeping its glyphs.
void MeasureWithFreeType(benchmark::State& a_state) {
    Labels& labels = TheLabels();
    FT_Face face = labels.font->GetFace().Get();
    FT_Size size = nullptr;
    // A separate size object keeps this pixel size apart from the one the face already had.
    // FT_New_Size does not select it, so it must be activated before FT_Set_Pixel_Sizes, which
    // changes the active size.
    FT_New_Size(face, &size);
    FT_Activate_Size(size);
    // A width of 0 means the same as the height; 24 matches the font size in the layout settings.
    FT_Set_Pixel_Sizes(face, 0, 24);
    std::vector<std::u32string> texts;
    // Decoded ahead of the loop, so that UTF-8 conversion is not timed.
    for (const std::string& text : labels.texts)
        texts.push_back(Utf8::ToUtf32(text));
    bench::CountAllocs allocs(a_state);
    for (auto _ : a_state) {
        // Advances are in 1/64 pixel, so a sum of 640 is ten pixels. FT_Load_Char returns 0 on
        // success, and a character that fails to load adds nothing.
        long width = 0;
        for (const std::u32string& text : texts)
            for (char32_t c : text)
                if (!FT_Load_Char(face, c, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT))
                    width += face->glyph->advance.x;
        benchmark::DoNotOptimize(width);
    }
    FT_Done_Size(size);
}

BENCHMARK(LayOut)->Name("Engine/TextLayout")->Unit(benchmark::kMicrosecond);
BENCHMARK(MeasureWithFreeType)->Name("Engine/TextLayout/baseline")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane
