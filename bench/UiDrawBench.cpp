/*
 * Splits the cost of a UI frame in two on one canvas of images and texts: presenting it through
 * SDL's dummy video driver, and stepping the runtime with no platform at all. Both benchmarks
 * build the canvas inside a live Runtime and step it once before timing, so the first layout stays
 * out of the figures.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/SdlPlatform.h"

using namespace engine;

namespace {

// A canvas of 500 images (sprites of the common sheet, some plain) and 200 texts.
void BuildCanvas() {
    auto sheet = AssetLoader<SpriteSheet>::Load("sprites/CommonAtlas.json");
    SceneObject* canvas = CreateCanvasObject("Canvas");
    for (int i = 0; i < 500; ++i) {
        SceneObject* o = CreateUIObject("img" + std::to_string(i), canvas);
        auto* rt2 = o->GetComponent<RectTransform>();
        rt2->SetAnchors({0, 0}, {0, 0});
        rt2->SetPivot({0, 0});
        rt2->SetSizeDelta({48, 48});
        // The multipliers scatter the images without randomness, so every run draws the same
        // overlaps. Image 25 lands at x = 1325 % 1290 = 35 and y = 925 % 700 = 225.
        rt2->SetAnchoredPosition({static_cast<float>((i * 53) % 1290), static_cast<float>((i * 37) % 700)});
        auto* img = o->AddComponent<Image>();
        // Every fifth image stays a plain colour; without a usable sheet all of them do, and the
        // benchmark still runs.
        if (sheet && !sheet->sprites.empty() && i % 5 != 0)
            img->SetSprite(sheet->sprites[static_cast<size_t>(i) % sheet->sprites.size()]);
        else
            img->color = {0.2f, 0.5f, 0.9f, 0.8f};
    }
    const char* words[] = {"Gold",    "领取奖励", "Level 12", "设置",
                           "Upgrade", "每日任务", "x1,250",   "Victory!"};
    for (int i = 0; i < 200; ++i) {
        SceneObject* o = CreateUIObject("txt" + std::to_string(i), canvas);
        auto* rt2 = o->GetComponent<RectTransform>();
        rt2->SetAnchors({0, 0}, {0, 0});
        rt2->SetPivot({0, 0});
        rt2->SetSizeDelta({160, 40});
        rt2->SetAnchoredPosition({static_cast<float>((i * 97) % 1170), static_cast<float>((i * 61) % 710)});
        auto* t = o->AddComponent<Text>();
        // Sizes cycle through 20, 24 and 28.
        t->fontSize = 20 + i % 3 * 4;
        // The index makes all 200 strings different, such as "Gold 0" and "Gold 8", so no two
        // labels have the same text.
        t->SetText(std::string(words[i % 8]) + " " + std::to_string(i));
        t->color = {1, 1, 1, 1};
    }
}

void BM_DrawCanvasSoftware(benchmark::State& state) {
    // SDL reads this variable when video starts, so it must be set before the platform is created.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Log::SetStderrEnabled(false);
    WindowOptions opts;
    opts.vsync = false;
    opts.paceFrames = false;
    auto platform = CreateSdlPlatform(opts);
    if (!platform) {
        state.SkipWithError("no software renderer");
        return;
    }
    {
        // The block ends the runtime and its scene objects before platform.reset() below takes the
        // platform away.
        Runtime rt;
        BuildCanvas();
        rt.Step();
        platform->Present(rt);  // first frame rasterises sprites and texts
        for (auto _ : state) platform->Present(rt);
        state.counters["ms_per_frame"] =
            benchmark::Counter(static_cast<double>(state.iterations()),
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    platform.reset();
    Log::SetStderrEnabled(true);
}
BENCHMARK(BM_DrawCanvasSoftware)->Unit(benchmark::kMillisecond);

// The frame step of the same canvas without drawing: layout and canvas upkeep only.
void BM_CanvasStepHeadless(benchmark::State& state) {
    Runtime rt;
    BuildCanvas();
    rt.Step();
    for (auto _ : state) rt.Step();
}
BENCHMARK(BM_CanvasStepHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
