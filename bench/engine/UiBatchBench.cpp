#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/SystemFontSource.h"
#include "engine/assets/AssetLoader.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTypes.h"

namespace korvane {
namespace {

// 1,000 icons of one 256 x 256 atlas (sixteen 64-pixel cells, used in turn) laid out by a grid on an overlay
// canvas, and 100 labels over them, drawn every frame, as a shop or bag screen is.
struct IconScreen {
    IconScreen()
        : platform(PlatformOptions{"bench", 640, 480, true}),
          graphics(world, device, &platform),
          fonts(std::make_unique<SystemFontSource>()) {
        RegisterUiTypes();
        RegisterRenderAssets(fonts);
        Image pixels(256, 256, {255, 255, 255, 255});
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                pixels.SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128, 255});
        const std::shared_ptr<Texture> atlas = Texture::FromImage(pixels, "icons");

        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        auto* grid = root->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({15, 15});
        grid->SetSpacing({1, 1});
        for (int i = 0; i < 1000; ++i) {
            GameObject* icon = GameObject::Create("Icon" + std::to_string(i), root->GetTransform());
            icon->AddComponent<RectTransform>();
            auto sprite = std::make_shared<Sprite>();
            sprite->texture = atlas;
            sprite->rect = {static_cast<float>(i % 4 * 64), static_cast<float>(i / 4 % 4 * 64), 64, 64};
            images.push_back(icon->AddComponent<UiImage>());
            images.back()->SetSprite(sprite);
        }
        // The labels lie on a panel of their own that the grid leaves alone, ten rows of ten.
        GameObject* panel = GameObject::Create("Labels", root->GetTransform());
        auto* area = panel->AddComponent<RectTransform>();
        area->SetAnchorMin({0, 0});
        area->SetAnchorMax({1, 1});
        area->SetSizeDelta({0, 0});
        panel->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
        for (int i = 0; i < 100; ++i) {
            GameObject* label = GameObject::Create("Label" + std::to_string(i), panel->GetTransform());
            auto* rect = label->AddComponent<RectTransform>();
            rect->SetSizeDelta({60, 20});
            rect->SetAnchoredPosition({static_cast<float>(i % 10 * 64 - 288), static_cast<float>(i / 10 * 48 - 216)});
            Text* text = label->AddComponent<Text>();
            text->SetFontPath("Fonts/Default");
            text->SetFontSize(14);
            text->SetText(i % 3 == 0 ? "金币 x " + std::to_string(i * 7) : "Item " + std::to_string(i));
        }
        world.RunFrame();
    }
    ~IconScreen() { SetRenderAssetLoader(nullptr); }

    Platform platform;
    World world;
    RenderDevice device;
    Graphics graphics;
    AssetLoader fonts;
    std::vector<UiImage*> images;
};

void Run(benchmark::State& a_state, bool a_changeOne) {
    // Made afresh for each run: a world left alive would stop the next benchmark from making its own.
    IconScreen screen;
    const std::uint64_t meshes = Canvas::GetRebuildCount();
    const std::uint64_t fills = Graphic::GetMeshFillCount();
    const std::uint64_t layouts = LayoutRebuilder::GetRebuildCount();
    float shade = 0.0f;
    for (auto _ : a_state) {
        if (a_changeOne) {
            shade = shade > 0.5f ? 0.0f : 1.0f;
            screen.images[500]->SetColor({1.0f, shade, 1.0f, 1.0f});
        }
        screen.world.RunFrame();
        screen.device.ReadPixels(nullptr);  // waits for the device to finish
    }
    const double frames = static_cast<double>(a_state.iterations());
    a_state.counters["draws"] = screen.graphics.GetDrawCalls();
    a_state.counters["meshRebuilds"] = static_cast<double>(Canvas::GetRebuildCount() - meshes) / frames;
    a_state.counters["meshFills"] = static_cast<double>(Graphic::GetMeshFillCount() - fills) / frames;
    a_state.counters["layoutRebuilds"] = static_cast<double>(LayoutRebuilder::GetRebuildCount() - layouts) / frames;
}

void Unchanged(benchmark::State& a_state) {
    Run(a_state, false);
}

// The same screen with one icon recoloured every frame: the canvas rebuilds its mesh each time.
void OneChangeAFrame(benchmark::State& a_state) {
    Run(a_state, true);
}

BENCHMARK(Unchanged)->Name("Engine/UiBatch")->Unit(benchmark::kMillisecond);
BENCHMARK(OneChangeAFrame)->Name("Engine/UiBatch/baseline")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
