// One GUI frame of 500 draws (fills and labels at mixed depths): built by
// a component's OnGUI, sorted and handed to the headless device; then the
// same frame rendered by the SDL software renderer offscreen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/gui/Gui.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlGraphics.h"
#include "OffscreenSdl.h"

namespace {

using namespace engine;

constexpr int kDraws = 500;

class Painter : public Component {
public:
    void OnGUI() override {
        static const char* words[] = {"Fridge", "Cake", "Door", "Grumbold", "Pranko", "Lamp", "Chair", "Bath"};
        for (int i = 0; i < kDraws; ++i) {
            Gui::depth = static_cast<float>((i * 37) % 100);
            Rect r{static_cast<float>((i * 53) % 700), static_cast<float>((i * 29) % 540), 90, 40};
            if (i % 2 == 0) Gui::FillRect(r, {0.2f + 0.001f * i, 0.4f, 0.6f, 0.9f});
            else Gui::Label(r, words[i % 8]);
        }
    }
};

std::unique_ptr<Scene> PaintedScene() {
    auto scene = std::make_unique<Scene>("bench");
    scene->CreateObject("Painter").AddComponent<Painter>();
    return scene;
}

// What one frame really made, to keep the benchmark honest about its size.
void CountDraws(benchmark::State& state, const Runtime& rt) {
    state.counters["draws"] = static_cast<double>(rt.lastDrawList().size());
}

void BM_FrameHeadless(benchmark::State& state) {
    HeadlessBackend backend(800, 600);
    Runtime rt(backend);
    rt.SetScene(PaintedScene());
    rt.Frame();  // Start runs
    for (auto _ : state) rt.Frame();
    CountDraws(state, rt);
}
BENCHMARK(BM_FrameHeadless)->Unit(benchmark::kMicrosecond);

std::unique_ptr<SdlBackend> OffscreenSoftware() { return bench::OffscreenSoftware(1.0 / 60); }

void BM_FrameSdlSoftware(benchmark::State& state) {
    auto backend = OffscreenSoftware();
    if (!backend) {
        state.SkipWithError("no offscreen SDL backend");
        return;
    }
    Runtime rt(*backend);
    rt.SetScene(PaintedScene());
    rt.Frame();
    for (auto _ : state) rt.Frame();
    CountDraws(state, rt);
}
BENCHMARK(BM_FrameSdlSoftware)->Unit(benchmark::kMicrosecond);

// Only the renderer's share: the sorted list presented again and again.
void BM_PresentSdlSoftware(benchmark::State& state) {
    auto backend = OffscreenSoftware();
    if (!backend) {
        state.SkipWithError("no offscreen SDL backend");
        return;
    }
    Runtime rt(*backend);
    rt.SetScene(PaintedScene());
    rt.Frame();
    DrawList list = rt.lastDrawList();
    for (auto _ : state) backend->graphics().Present(list);
    state.counters["draws"] = static_cast<double>(list.size());
}
BENCHMARK(BM_PresentSdlSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
