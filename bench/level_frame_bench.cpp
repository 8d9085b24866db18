// What a frame of a shipped level costs: headless (the replays, checks and
// tests) with the heap allocations each frame makes, and under SDL's software
// renderer next to a bare SDL loop that draws the same rectangles, pictures
// and text lines (the floor the engine's renderer is held to).
#include <SDL.h>
#include <execinfo.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Vfs.h"
#include "engine/scene/SceneLoader.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlGraphics.h"
#include "OffscreenSdl.h"
#include "game/Registration.h"
#include "game/characters/Grumbold.h"
#include "game/level/GameInfo.h"
#include "game/nav/Zone.h"
#include "game/routine/RoutineActionUse.h"

// Every heap allocation of the process, counted (the frames run on this
// thread). With PRANKO_TRACE_ALLOCS set, the callers of the allocations of
// the measured frames go to stderr, to find who allocates.
namespace {
std::atomic<unsigned long long> gAllocations{0};
bool gTrace = false;
thread_local bool tTracing = false;

void Trace() {
    if (!gTrace || tTracing) return;
    tTracing = true;
    void* frames[12];
    int n = backtrace(frames, 12);
    backtrace_symbols_fd(frames, n, 2);
    write(2, "--\n", 3);
    tTracing = false;
}
}  // namespace

void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void* operator new(std::size_t n, std::align_val_t a) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    const std::size_t align = static_cast<std::size_t>(a);
    if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
// Out of line, so the compiler does not pair an inlined new with free().
__attribute__((noinline)) void Release(void* p) noexcept { std::free(p); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

using namespace engine;

constexpr double kStep = 1.0 / 60.0;
// Headless runs measure the second minute of play: by then every sheet and
// sound of the tour has had its first use, so what is left is steady state.
constexpr int kHeadlessWarmup = 3600;
// Under SDL a frame costs milliseconds: past the opening walk only.
constexpr int kSdlWarmup = 300;
constexpr const char* kSampleHouse = "SampleHouse";
// Every run covers the same stretch of play, so runs (and builds) compare.
constexpr int kMinuteOfPlay = 3600;
constexpr int kSdlFrames = 300;

// Content mounted and the game's types registered, once per process.
class Game {
public:
    static Game& Get() {
        static Game g;
        return g;
    }

    // The shipped playable level with the most components: a referee, and
    // Grumbold with items in his routine to use.
    const std::string& largestScene() const { return largest_; }
    std::size_t largestComponents() const { return largestCount_; }

private:
    Game() {
        Log::SetStderrLevel(LogLevel::Error);
        Paths::Init("pranko");
        Paths::SetContent(PRANKO_CONTENT_DIR);
        Paths::SetGenerated(PRANKO_GENERATED_DIR);
        prefs_ = (std::filesystem::temp_directory_path() / ("pranko_frame_bench_" + std::to_string(::getpid()) + ".json"))
                     .string();
        Paths::SetPrefsFile(prefs_);
        Vfs::Init(nullptr);
        Vfs::Mount(PRANKO_CONTENT_DIR);
        Vfs::Mount(PRANKO_GENERATED_DIR);
        RegisterEngineComponents();
        zdr::RegisterGameComponents();
        PlayerPrefs::Open(prefs_);
        for (const std::string& file : Vfs::List("Scenes")) {
            std::filesystem::path p(file);
            if (p.extension() != ".yaml") continue;
            SceneLoadReport report;
            auto scene = SceneLoader().LoadByName(p.stem().string(), report);
            if (!scene || !Playable(*scene)) continue;
            if (scene->ordered().size() > largestCount_) {
                largestCount_ = scene->ordered().size();
                largest_ = p.stem().string();
            }
        }
    }
    static bool Playable(const Scene& scene) {
        return scene.FindObjectOfType<zdr::GameInfo>(true) && scene.FindObjectOfType<zdr::Grumbold>(true) &&
               !scene.FindObjectsOfType<zdr::RoutineActionUse>(true).empty();
    }
    ~Game() {
        std::error_code ec;
        std::filesystem::remove(prefs_, ec);
    }
    std::string prefs_;
    std::string largest_;  // none playable: the bench says the scene did not load
    std::size_t largestCount_ = 0;
};

// The app's headless run keeps no draw list (nobody reads it); an engine
// without that switch records every frame.
template <class R>
void LikeTheHeadlessApp(R& rt) {
    if constexpr (requires { rt.SetRecordDraws(false); }) rt.SetRecordDraws(false);
}

// A level started as the game starts it, warmed up.
struct Level {
    std::unique_ptr<Runtime> rt;
    Level(Backend& backend, const std::string& scene, int warmup, TextSource source = VfsTextSource()) {
        Random::InitState(42);
        Time::Reset();
        Resources::SetDevices(&backend.graphics(), &backend.audio());
        rt = std::make_unique<Runtime>(backend);
        rt->SetSceneFactory(SceneLoader(std::move(source)).Factory());
        if (!rt->LoadSceneNow(scene)) return;
        for (int i = 0; i < warmup; ++i) rt->Frame();
    }
    ~Level() {
        rt.reset();
        Resources::Reset();
        Resources::SetDevices(nullptr, nullptr);
        Time::Reset();
    }
    bool ok() const { return rt->activeScene() != nullptr; }
};

// False, with the benchmark skipped, when its level or backend did not come up.
bool Ready(benchmark::State& state, const Level& level) {
    if (level.ok()) return true;
    state.SkipWithError("scene did not load");
    return false;
}
bool Ready(benchmark::State& state, const std::unique_ptr<SdlBackend>& backend) {
    if (backend) return true;
    state.SkipWithError("no offscreen SDL backend");
    return false;
}

// Frames run, counting the allocations and the frames that made any (a
// sheet loaded, a delayed call scheduled: events, not steady state).
struct Counted {
    unsigned long long allocations = 0;
    unsigned long long allocatingFrames = 0;
};

Counted RunFrames(benchmark::State& state, Runtime& rt) {
    Counted n;
    const unsigned long long start = gAllocations.load();
    for (auto _ : state) {
        const unsigned long long before = gAllocations.load(std::memory_order_relaxed);
        rt.Frame();
        if (gAllocations.load(std::memory_order_relaxed) != before) ++n.allocatingFrames;
    }
    n.allocations = gAllocations.load() - start;
    return n;
}

// The least of the repetitions: on a shared machine, the run least disturbed.
double Least(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

void FrameCounters(benchmark::State& state, const Counted& n, std::size_t components) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(n.allocations) / frames;
    state.counters["alloc_frames%"] = 100.0 * static_cast<double>(n.allocatingFrames) / frames;
    // Game seconds per second of wall clock: 1,000 means a minute of play in 60 ms.
    state.counters["x_realtime"] = benchmark::Counter(frames * kStep, benchmark::Counter::kIsRate);
    state.counters["components"] = static_cast<double>(components);
}

void HeadlessFrames(benchmark::State& state, const std::string& scene) {
    HeadlessBackend backend(800, 600, kStep);
    Level level(backend, scene, kHeadlessWarmup);
    if (!Ready(state, level)) return;
    LikeTheHeadlessApp(*level.rt);
    level.rt->Frame();
    gTrace = std::getenv("PRANKO_TRACE_ALLOCS") != nullptr;
    Counted n = RunFrames(state, *level.rt);
    gTrace = false;
    FrameCounters(state, n, level.rt->activeScene()->ordered().size());
    state.SetLabel(scene);
}

void BM_SampleHouseHeadless(benchmark::State& state) {
    Game::Get();
    HeadlessFrames(state, kSampleHouse);
}
BENCHMARK(BM_SampleHouseHeadless)->Unit(benchmark::kMicrosecond)->Iterations(kMinuteOfPlay)->ComputeStatistics("min", Least);

void BM_LargestLevelHeadless(benchmark::State& state) { HeadlessFrames(state, Game::Get().largestScene()); }
BENCHMARK(BM_LargestLevelHeadless)->Unit(benchmark::kMicrosecond)->Iterations(kMinuteOfPlay)->ComputeStatistics("min", Least);

// Growth: Level03 with its zones (rooms, doors, items) copied side by side,
// each copy linked only within itself, while the one Pranko and Grumbold
// play the original. Frame cost per zone should stay flat as copies grow.
constexpr const char* kGrowthLevel = "Level03";
constexpr float kCopyStride = 40.f;  // wider than the house, so copies never overlap
constexpr int kGrowthFrames = 1800;

// The top-level items of a flow list's inside ("0, [1, 2], 3": three).
std::vector<std::string> FlowItems(const std::string& inside) {
    std::vector<std::string> items;
    std::string item;
    int depth = 0;
    for (char ch : inside) {
        if (ch == '[') ++depth;
        if (ch == ']') --depth;
        if (ch == ',' && depth == 0) {
            items.push_back(item);
            item.clear();
        } else {
            item += ch;
        }
    }
    if (!item.empty()) items.push_back(item);
    return items;
}

// Zones are numbered by name ("Zone3" reads the Level's tables at 3): copy k
// of zone n is zone n + k * zones, and each of the Level's zone tables gets
// its entries from 1 on once more per copy.
std::string WithCopiedZones(const std::string& text, int copies) {
    static const std::regex entry(R"(^  - )");
    static const std::regex zoneEntry(R"(^  - name: Zone\d+\s*$)");
    static const std::regex zoneName(R"(\bZone(\d+)\b)");
    static const std::regex rootPosition(R"(^(    position: \[)(-?[0-9.]+)(.*)$)");
    static const std::regex table(R"(^(        Zones[A-Za-z]+: \[)(.*)\]\s*$)");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::vector<std::string> zones;
    std::size_t afterZones = 0;
    int zoneCount = 0;
    bool inZone = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (std::regex_search(lines[i], entry)) {
            inZone = std::regex_match(lines[i], zoneEntry);
            if (inZone) ++zoneCount;
        }
        if (inZone) {
            zones.push_back(lines[i]);
            afterZones = i + 1;
        }
    }
    for (std::string& line : lines) {
        std::smatch m;
        if (!std::regex_match(line, m, table)) continue;
        const std::vector<std::string> items = FlowItems(m[2].str());
        std::string out = m[2].str();
        for (int k = 1; k < copies; ++k)
            for (std::size_t i = 1; i < items.size(); ++i) out += "," + items[i];
        line = m[1].str() + out + "]";
    }
    std::vector<std::string> copied;
    for (int k = 1; k < copies; ++k) {
        for (const std::string& line : zones) {
            std::string out;
            auto from = line.cbegin();
            for (std::sregex_iterator it(line.begin(), line.end(), zoneName), end; it != end; ++it) {
                out.append(from, line.cbegin() + it->position());
                out += "Zone" + std::to_string(std::stoi((*it)[1].str()) + k * zoneCount);
                from = line.cbegin() + it->position() + it->length();
            }
            out.append(from, line.cend());
            std::smatch m;
            if (std::regex_match(out, m, rootPosition))
                out = m[1].str() + std::to_string(std::stof(m[2].str()) + kCopyStride * static_cast<float>(k)) + m[3].str();
            copied.push_back(out);
        }
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(afterZones), copied.begin(), copied.end());
    std::string outText;
    for (const std::string& line : lines) outText += line + "\n";
    return outText;
}

void BM_GrowthHeadless(benchmark::State& state) {
    Game::Get();
    const int copies = static_cast<int>(state.range(0));
    const std::string path = SceneLoader::ScenePath(kGrowthLevel);
    TextSource vfs = VfsTextSource();
    std::optional<std::string> original = vfs(path);
    if (!original) {
        state.SkipWithError("no Level03");
        return;
    }
    const std::string copiedText = WithCopiedZones(*original, copies);
    TextSource source = [vfs, path, copiedText](const std::string& p) -> std::optional<std::string> {
        if (p == path) return copiedText;
        return vfs(p);
    };
    HeadlessBackend backend(800, 600, kStep);
    Level level(backend, kGrowthLevel, kHeadlessWarmup, source);
    if (!Ready(state, level)) return;
    LikeTheHeadlessApp(*level.rt);
    const std::size_t zones = level.rt->activeScene()->FindObjectsOfType<zdr::Zone>(true).size();
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(kGrowthFrames));
    Counted n;
    const unsigned long long start = gAllocations.load();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        level.rt->Frame();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    n.allocations = gAllocations.load() - start;
    FrameCounters(state, n, level.rt->activeScene()->ordered().size());
    double sum = 0;
    for (double m : micros) sum += m;
    const double mean = micros.empty() ? 0 : sum / static_cast<double>(micros.size());
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    const double p99 = sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100];
    state.counters["zones"] = static_cast<double>(zones);
    state.counters["us/zone"] = zones ? mean / static_cast<double>(zones) : 0;
    state.counters["p99_us"] = p99;
    state.counters["p99/mean"] = mean > 0 ? p99 / mean : 0;
    state.counters["worst_us"] = sorted.empty() ? 0 : sorted.back();
    state.SetLabel(std::string(kGrowthLevel) + " x" + std::to_string(copies));
}
BENCHMARK(BM_GrowthHeadless)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(kGrowthFrames);

// The same with the draw list kept, as the tests and screenshots have it.
void BM_SampleHouseHeadlessRecorded(benchmark::State& state) {
    Game::Get();
    HeadlessBackend backend(800, 600, kStep);
    Level level(backend, kSampleHouse, kHeadlessWarmup);
    if (!Ready(state, level)) return;
    Counted n = RunFrames(state, *level.rt);
    FrameCounters(state, n, level.rt->activeScene()->ordered().size());
    state.counters["draws"] = static_cast<double>(level.rt->lastDrawList().size());
}
BENCHMARK(BM_SampleHouseHeadlessRecorded)->Unit(benchmark::kMicrosecond)->Iterations(kMinuteOfPlay)->ComputeStatistics("min", Least);

// The most pictures the device held at once (an engine that does not count them: none).
template <class G>
void HeldPictures(G& g, std::size_t& most, std::size_t& bytes) {
    if constexpr (requires { g.liveTextures(); }) {
        most = std::max(most, g.liveTextures());
        bytes = std::max(bytes, g.liveTextureBytes());
    }
}

std::unique_ptr<SdlBackend> OffscreenSoftware(bool keepPictures = false) {
    return bench::OffscreenSoftware(kStep, keepPictures);
}

void BM_SampleHouseSdlSoftware(benchmark::State& state) {
    Game::Get();
    auto backend = OffscreenSoftware();
    if (!Ready(state, backend)) return;
    Level level(*backend, kSampleHouse, kSdlWarmup);
    if (!Ready(state, level)) return;
    std::size_t peakBytes = 0, peakSheets = 0, draws = 0;
    Counted n;
    const unsigned long long start = gAllocations.load();
    gTrace = std::getenv("PRANKO_TRACE_ALLOCS") != nullptr;
    for (auto _ : state) {
        const unsigned long long before = gAllocations.load(std::memory_order_relaxed);
        level.rt->Frame();
        if (gAllocations.load(std::memory_order_relaxed) != before) ++n.allocatingFrames;
        draws += level.rt->lastDrawList().size();
        HeldPictures(backend->sdlGraphics(), peakSheets, peakBytes);
    }
    gTrace = false;
    n.allocations = gAllocations.load() - start;
    FrameCounters(state, n, level.rt->activeScene()->ordered().size());
    state.counters["draws"] = static_cast<double>(draws) / static_cast<double>(state.iterations());
    // The most pictures held at once, and their decoded size.
    state.counters["textures"] = static_cast<double>(peakSheets);
    state.counters["texture_MiB"] = static_cast<double>(peakBytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_SampleHouseSdlSoftware)->Unit(benchmark::kMicrosecond)->Iterations(kSdlFrames)->ComputeStatistics("min", Least);

// One draw of the floor loop, worked out before the loop starts.
struct BareDraw {
    SDL_Texture* texture = nullptr;  // none: a filled rectangle
    SDL_Rect src{};
    bool whole = false;  // the whole texture (text lines)
    SDL_FRect dst{};
    SDL_Color color{};
    int flip = 0;
    bool clipped = false;
    SDL_Rect clip{};
};

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255.f)); }

// What the bare loop needs of a frame's draw list: the same rectangles,
// sheet cells and text lines as plain SDL calls (text rendered beforehand).
class BareFrames {
public:
    explicit BareFrames(SdlGraphics& graphics) : graphics_(graphics), renderer_(graphics.renderer()) { TTF_Init(); }
    ~BareFrames() {
        for (auto& [key, t] : lines_) SDL_DestroyTexture(t);
        for (auto& [size, f] : fonts_) TTF_CloseFont(f);
        TTF_Quit();
    }
    void Capture(const DrawList& list) {
        std::vector<BareDraw>& out = frames_.emplace_back();
        for (const DrawCommand& c : list.commands()) {
            BareDraw d;
            const Matrix2D& m = c.matrix;
            d.dst = {m.a * c.rect.x + m.tx, m.d * c.rect.y + m.ty, m.a * c.rect.width, m.d * c.rect.height};
            if (d.dst.w < 0) {
                d.dst.x += d.dst.w;
                d.dst.w = -d.dst.w;
                d.flip ^= SDL_FLIP_HORIZONTAL;
            }
            d.color = {Channel(c.color.r), Channel(c.color.g), Channel(c.color.b), Channel(c.color.a)};
            if (d.color.a == 0) continue;
            d.clipped = c.clipped;
            if (c.clipped) {
                int x0 = static_cast<int>(std::floor(c.clip.x)), y0 = static_cast<int>(std::floor(c.clip.y));
                d.clip = {x0, y0, static_cast<int>(std::ceil(c.clip.x + c.clip.width)) - x0,
                          static_cast<int>(std::ceil(c.clip.y + c.clip.height)) - y0};
            }
            if (c.kind == DrawCommand::Kind::Texture) {
                // Decoded now: the bare loop keeps every picture it draws.
                SDL_Texture* t = c.texture ? graphics_.PictureOf(*c.texture) : nullptr;
                if (!t) continue;
                keep_.push_back(c.texture);
                int tw = 0, th = 0;
                SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
                Rect uv = c.uv;
                if (uv.width < 0) {
                    uv.x += uv.width;
                    uv.width = -uv.width;
                    d.flip ^= SDL_FLIP_HORIZONTAL;
                }
                d.texture = t;
                d.src = {static_cast<int>(std::lround(uv.x * tw)),
                         static_cast<int>(std::lround((1 - uv.y - uv.height) * th)),
                         static_cast<int>(std::lround(uv.width * tw)), static_cast<int>(std::lround(uv.height * th))};
            } else if (c.kind == DrawCommand::Kind::Text) {
                int w = 0, h = 0;
                d.texture = Line(std::string(c.text), c.fontSize, d.color, w, h);
                if (!d.texture) continue;
                d.dst = {d.dst.x, d.dst.y, static_cast<float>(w), static_cast<float>(h)};
                d.whole = true;
            }
            out.push_back(d);
        }
    }
    std::size_t count() const { return frames_.size(); }
    std::size_t draws() const {
        std::size_t n = 0;
        for (const auto& f : frames_) n += f.size();
        return n;
    }
    void Draw(std::size_t frame) const {
        SDL_Renderer* r = renderer_;
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const BareDraw& d : frames_[frame]) {
            SDL_RenderSetClipRect(r, d.clipped ? &d.clip : nullptr);
            if (!d.texture) {
                SDL_SetRenderDrawColor(r, d.color.r, d.color.g, d.color.b, d.color.a);
                SDL_RenderFillRectF(r, &d.dst);
                continue;
            }
            SDL_SetTextureColorMod(d.texture, d.color.r, d.color.g, d.color.b);
            SDL_SetTextureAlphaMod(d.texture, d.color.a);
            const SDL_Rect* src = d.whole ? nullptr : &d.src;
            if (d.flip) SDL_RenderCopyExF(r, d.texture, src, &d.dst, 0, nullptr, static_cast<SDL_RendererFlip>(d.flip));
            else SDL_RenderCopyF(r, d.texture, src, &d.dst);
        }
        SDL_RenderPresent(r);
    }

private:
    SDL_Texture* Line(const std::string& text, int size, SDL_Color color, int& w, int& h) {
        std::string key = std::to_string(size) + "/" + std::to_string(color.r) + "," + std::to_string(color.g) + "," +
                          std::to_string(color.b) + "/" + text;
        SDL_Texture*& t = lines_[key];
        if (!t) {
            TTF_Font*& font = fonts_[size];
            if (!font) font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", size);
            SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255})
                                  : nullptr;
            if (!s) return nullptr;
            t = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
        }
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        return t;
    }

    SdlGraphics& graphics_;
    SDL_Renderer* renderer_;
    std::vector<std::vector<BareDraw>> frames_;
    std::vector<TexturePtr> keep_;  // the sheets stay loaded while the floor draws them
    std::map<std::string, SDL_Texture*> lines_;
    std::map<int, TTF_Font*> fonts_;
};

// The floor: the engine's frames of BM_SampleHouseSdlSoftware (the same
// stretch of play from the same start), replayed as plain SDL calls
// straight to the window, with nothing of ours in between.
void BM_SampleHouseSdlFloor(benchmark::State& state) {
    Game::Get();
    auto backend = OffscreenSoftware(true);  // the floor draws its captured textures itself
    if (!Ready(state, backend)) return;
    Level level(*backend, kSampleHouse, kSdlWarmup);
    if (!Ready(state, level)) return;
    BareFrames frames(backend->sdlGraphics());
    for (int i = 0; i < kSdlFrames; ++i) {
        level.rt->Frame();
        frames.Capture(level.rt->lastDrawList());
    }
    std::size_t i = 0;
    for (auto _ : state) frames.Draw(i++ % frames.count());
    state.counters["draws"] = static_cast<double>(frames.draws()) / static_cast<double>(frames.count());
}
BENCHMARK(BM_SampleHouseSdlFloor)->Unit(benchmark::kMicrosecond)->Iterations(kSdlFrames)->ComputeStatistics("min", Least);

}  // namespace

BENCHMARK_MAIN();
