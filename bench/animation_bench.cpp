// The animations' share of a level frame: 50 walking pawns and 200 animated
// items stepped and drawn in one headless frame (sorted and submitted), and
// the first play requests of a pawn, which load its sheets from disk.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Vfs.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/Actor.h"

namespace {

using namespace zdr;

// Two benchmarks share the Looping helper but time different work. The frame benchmark gives its
// controllers one ready-made texture and times whole Runtime frames. The load benchmark writes
// small PNG headers to a temporary folder, mounts it, and times only the play calls, dropping the
// loaded textures before each round. In both, the scene is filled first and then handed over to
// the runtime.
constexpr int kPawns = 50;
constexpr int kItems = 200;
// Counts the files, the animations and the play requests alike, because animation i has state i
// and names file Sheet i.
constexpr int kPawnSheets = 40;

// Appends the most significant byte first, as PNG stores numbers: 1920 is 0x780 and becomes 00 00
// 07 80.
void Be32(std::string& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b += static_cast<char>((v >> s) & 0xff);
}

// A PNG header of the given size; headless loading reads only the size.
std::string PngHeader(int width, int height) {
    std::string b = "\x89PNG\r\n\x1a\n";
    std::string ihdr = "IHDR";
    Be32(ihdr, static_cast<uint32_t>(width));
    Be32(ihdr, static_cast<uint32_t>(height));
    // The explicit length keeps the zero bytes; without it the string would stop after 2 of the 5.
    // With width and height they make 4 + 4 + 5 = 13 data bytes, the length written next.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    Be32(b, 13);
    b += ihdr;
    // This zero fills the checksum field; the next one is the length of the empty IEND chunk.
    Be32(b, 0);
    Be32(b, 0);
    b += "IEND";
    Be32(b, 0);
    return b;
}

template <class Instance, class State>
Instance Looping(State name, int cells, const std::string& file) {
    Instance a;
    a.Name = name;
    a.Type = AnimationType::Looping;
    a.FrameRate = 12;
    a.StartFrame = 0;
    a.EndFrame = cells - 1;
    a.SheetColumns = 4;
    // Rounds up so that a part-filled last row counts: 6 cells give (6 + 3) / 4 = 2 rows.
    a.SheetRows = (cells + 3) / 4;
    a.TextureFileName = file;
    a.OriginalWidth = 480;
    a.OriginalHeight = 120.0f * static_cast<float>(a.SheetRows);
    return a;
}

std::unique_ptr<engine::Scene> BusyLevel() {
    auto scene = std::make_unique<engine::Scene>("bench");
    auto& cam = scene->CreateObject("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>();
    auto sheet = std::make_shared<engine::Texture>("Sprites/Bench/Sheet", 480, 240);
    for (int i = 0; i < kPawns; ++i) {
        auto& go = scene->CreateObject("Pawn" + std::to_string(i));
        // Ten to a row: pawn 37 stands at x = 7 - 5 = 2, y = 3 - 2 = 1.
        go.SetPosition({static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 2, 0});
        auto* owner = go.AddComponent<Actor>();
        auto* c = go.AddComponent<PawnAnimationController>();
        c->Owner = owner;
        auto walk = Looping<PawnAnimationInstance>(AnimationState::Walk_Left, 8, "Sheet");
        // Set before the list takes its copy; a later change to walk would not reach the
        // controller.
        walk.SheetTexture = sheet;
        c->Animations = {walk};
        c->PlayLoopingAnimation(AnimationState::Walk_Left);
    }
    for (int i = 0; i < kItems; ++i) {
        auto& go = scene->CreateObject("Item" + std::to_string(i));
        go.SetPosition({static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 5, 0});
        auto* c = go.AddComponent<ItemAnimationController>();
        auto idle = Looping<ItemAnimationInstance>(ItemAnimationState::TVOn, 6, "Sheet");
        idle.SheetTexture = sheet;
        c->Animations = {idle};
        c->PlayLoopingAnimation(ItemAnimationState::TVOn);
    }
    return scene;
}

void BM_AnimatedLevelFrame(benchmark::State& state) {
    engine::HeadlessBackend backend(800, 600);
    engine::Runtime rt(backend);
    rt.SetScene(BusyLevel());
    rt.Frame();  // starts
    for (auto _ : state) rt.Frame();
    state.counters["draws"] = static_cast<double>(rt.lastDrawList().size());
}
BENCHMARK(BM_AnimatedLevelFrame)->Unit(benchmark::kMicrosecond);

// A content folder of one pawn's sheets, mounted for the benchmark.
class SheetFolder {
public:
    SheetFolder() {
        dir_ = std::filesystem::temp_directory_path() / ("pranko_anim_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "Sprites/Bench");
        // Each stream is a temporary that closes with its statement, so the files are written out
        // before the folder is mounted.
        for (int i = 0; i < kPawnSheets; ++i)
            std::ofstream(dir_ / ("Sprites/Bench/Sheet" + std::to_string(i) + ".png"), std::ios::binary)
                << PngHeader(1920, 1080);
        engine::Vfs::Init(nullptr);
        engine::Vfs::Mount(dir_.string());
    }
    // Loaded resources go first, then the mount, and the files last, so nothing stays mounted on a
    // deleted folder.
    ~SheetFolder() {
        engine::Resources::Reset();
        engine::Vfs::Unmount(dir_.string());
        std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path dir_;
};

void BM_PawnFirstUseLoad(benchmark::State& state) {
    // Declared first, so it is destroyed last, after the runtime and the backend.
    SheetFolder folder;
    engine::HeadlessBackend backend(800, 600);
    engine::Runtime rt(backend);
    auto scene = std::make_unique<engine::Scene>("bench");
    auto& go = scene->CreateObject("Pranko");
    auto* c = go.AddComponent<PawnAnimationController>();
    c->BaseAnimationPath = "Sprites/Bench/";
    for (int i = 0; i < kPawnSheets; ++i)
        c->Animations.push_back(
            Looping<PawnAnimationInstance>(static_cast<AnimationState>(i), 16, "Sheet" + std::to_string(i)));
    rt.SetScene(std::move(scene));
    for (auto _ : state) {
        state.PauseTiming();
        // Both holders of a texture are cleared, the animation and the resource cache; otherwise
        // later rounds could reuse sheets loaded in the first.
        for (auto& a : c->Animations) a.SheetTexture.reset();
        engine::Resources::Reset();
        state.ResumeTiming();
        for (int i = 0; i < kPawnSheets; ++i) c->PlayLoopingAnimation(static_cast<AnimationState>(i));
    }
    state.counters["sheets"] = kPawnSheets;
}
BENCHMARK(BM_PawnFirstUseLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
