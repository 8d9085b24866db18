/*
 * Times how the engine turns scene YAML into live objects, using Google Benchmark. One benchmark
 * builds a generated scene held in a string. The others take two named scenes from the mounted
 * content and measure each three ways: a full engine build, a yaml-cpp parse and a libyaml event
 * parse, so the parsing share of a build can be read off. The content benchmarks share a one-time
 * setup in MountContent and gather file texts with FilesOf before their timed loops start. A scene
 * that fails to load is reported with SkipWithError, so no misleading time is printed.
 */
#include <benchmark/benchmark.h>
#include <yaml-cpp/yaml.h>
#ifdef PRANKO_BENCH_LIBYAML
#include <yaml.h>
#endif

#include <filesystem>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Vfs.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/scene/SceneLoader.h"
#include "game/Registration.h"

namespace {

// The implicit values, Left 0 and Right 1, are repeated by hand in the name table below; a
// reordering here must be made there too.
enum class Facing { Left, Right };

}  // namespace

// The unnamed namespace is closed around this part because a member of an engine template can only
// be defined in a namespace that encloses engine.
ENGINE_DECLARE_ENUM(Facing)
const engine::EnumInfo& engine::EnumTraits<Facing>::Info() {
    static const EnumInfo info{"Facing", {{"Left", 0}, {"Right", 1}}};
    return info;
}

namespace {

struct Slot {
    std::string Item;
    int Count = 0;
    void Reflect(engine::Reflector& r) {
        r.Field("Item", Item);
        r.Field("Count", Count);
    }
};

// Carries one field of each kind the benchmark exercises: number, text, enum, reference and a list
// of structs. The names given in Reflect must match the keys HouseOf1000 writes, or the generated
// text no longer describes this type.
class BenchProp : public engine::Component {
public:
    int Number = 0;
    float Weight = 0;
    std::string Label;
    Facing Faces = Facing::Left;
    engine::Ref<BenchProp> Next;
    std::vector<Slot> Slots;
    void Reflect(engine::Reflector& r) override {
        r.Field("Number", Number);
        r.Field("Weight", Weight);
        r.Field("Label", Label);
        r.Field("Faces", Faces);
        r.Field("Next", Next);
        r.Field("Slots", Slots);
    }
};

// 100 rooms of 9 props each, every prop linked to the next one: 1,000 objects.
std::string HouseOf1000() {
    std::string y = "scene: Bench\nversion: 1\nobjects:\n";
    for (int room = 0; room < 100; ++room) {
        // The spaces inside these strings are the scene's structure: rooms sit at two, props at
        // six, components at ten. Changing one changes what is nested in what.
        y += "  - name: Room" + std::to_string(room) + "\n    position: [" + std::to_string(room) +
             ", 0]\n    children:\n";
        for (int p = 0; p < 9; ++p) {
            // Closes the links into a ring inside the room: prop 7 points to 8, and prop 8 gives 9
            // % 9 = 0, back to the first. Most links therefore name a prop that comes later in the
            // text.
            const int next = (p + 1) % 9;
            // The Next path is quoted because YAML does not let a plain scalar begin with @.
            y += "      - name: Prop" + std::to_string(p) + "\n        position: [0.5, " + std::to_string(p) +
                 "]\n        components:\n          - type: BenchProp\n            Number: " + std::to_string(p) +
                 "\n            Weight: 1.25\n            Label: prop\n            Faces: Right\n"
                 "            Next: \"@Room" +
                 std::to_string(room) + "/Prop" + std::to_string(next) +
                 "\"\n            Slots: [{Item: key, Count: 1}, {Item: cup, Count: 2}]\n";
        }
    }
    return y;
}

void BM_LoadThousandObjectScene(benchmark::State& state) {
    engine::TypeRegistry::Register<BenchProp>("BenchProp");
    const std::string yaml = HouseOf1000();
    // This source finds no file at all, so the measurement depends on the text passed in and not
    // on the disk.
    engine::SceneLoader loader([](const std::string&) { return std::optional<std::string>(); });
    for (auto _ : state) {
        // The report and the scene are local to the iteration, so destroying them is part of the
        // measured time.
        engine::SceneLoadReport report;
        auto scene = loader.LoadFromText(yaml, "Bench.yaml", report);
        if (!scene) {
            state.SkipWithError(report.errors.empty() ? "refused" : report.errors[0].Text().c_str());
            // Google Benchmark allows leaving this loop early only after SkipWithError.
            break;
        }
        benchmark::DoNotOptimize(scene.get());
    }
    // Each iteration counts 100 rooms plus 900 props, so 50 iterations report 50,000 items. Keep
    // the factor in step with HouseOf1000.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LoadThousandObjectScene)->Unit(benchmark::kMillisecond);

// The shipped content mounted and the game's types registered, once.
void MountContent() {
    // The static's initializer runs on the first call only. That matters because the library may
    // enter a benchmark function several times while it settles on an iteration count.
    static const bool mounted = [] {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::Paths::Init("pranko");
        engine::Paths::SetContent(PRANKO_CONTENT_DIR);
        engine::Paths::SetGenerated(PRANKO_GENERATED_DIR);
        // Static so that the exit handler can use it without a capture, as atexit takes a plain
        // function pointer. The process id keeps simultaneous runs apart. Being built before the
        // handler is registered, the string is also destroyed after the handler has run.
        static const std::string prefs =
            (std::filesystem::temp_directory_path() / ("pranko_load_bench_" + std::to_string(::getpid()) + ".json"))
                .string();
        engine::Paths::SetPrefsFile(prefs);
        engine::Vfs::Init(nullptr);
        engine::Vfs::Mount(PRANKO_CONTENT_DIR);
        engine::Vfs::Mount(PRANKO_GENERATED_DIR);
        engine::RegisterEngineComponents();
        zdr::RegisterGameComponents();
        engine::PlayerPrefs::Open(prefs);
        std::atexit([] {
            std::error_code ec;
            // The error_code overload reports failure without throwing; an exception leaving an
            // exit handler would end the process.
            std::filesystem::remove(prefs, ec);
        });
        return true;
    }();
    (void)mounted;
}

// Every file a build of the scene reads, with its text, in the order read.
using Files = std::vector<std::pair<std::string, std::string>>;

Files FilesOf(const std::string& scene) {
    Files files;
    engine::TextSource vfs = engine::VfsTextSource();
    // Wraps the mounted files' source and notes each text on its way to the loader. A path that is
    // not found is passed on but not listed, and one asked for twice is listed twice.
    engine::SceneLoader loader([&](const std::string& path) {
        std::optional<std::string> text = vfs(path);
        if (text) files.emplace_back(path, *text);
        return text;
    });
    engine::SceneLoadReport report;
    // A failed load drops the partial list, so callers can take an empty result as failure.
    if (!loader.LoadByName(scene, report)) files.clear();
    return files;
}

std::size_t Bytes(const Files& files) {
    std::size_t n = 0;
    for (const auto& f : files) n += f.second.size();
    return n;
}

// The scene built as the game builds it, from the mounted files.
void SceneBuild(benchmark::State& state, const std::string& scene) {
    MountContent();
    // An untimed load that serves the check and the counters; the timed loop below loads the scene
    // again by name.
    const Files files = FilesOf(scene);
    if (files.empty()) {
        state.SkipWithError("scene did not load");
        return;
    }
    engine::SceneLoader loader;
    for (auto _ : state) {
        engine::SceneLoadReport report;
        auto built = loader.LoadByName(scene, report);
        if (!built) {
            state.SkipWithError("scene refused");
            break;
        }
        benchmark::DoNotOptimize(built.get());
    }
    state.counters["files"] = static_cast<double>(files.size());
    // Text bytes only, without the paths: 2048 bytes show as 2.
    state.counters["KiB"] = static_cast<double>(Bytes(files)) / 1024.0;
}

// The floors: the same files' texts, already in memory, parsed to a tree by
// yaml-cpp and to events by libyaml, with nothing built from them.
void YamlCppParse(benchmark::State& state, const std::string& scene) {
    MountContent();
    const Files files = FilesOf(scene);
    if (files.empty()) {
        state.SkipWithError("scene did not load");
        return;
    }
    for (auto _ : state) {
        // One iteration parses the whole set, which makes its time comparable with one iteration
        // of SceneBuild.
        for (const auto& f : files) {
            YAML::Node node = YAML::Load(f.second);
            benchmark::DoNotOptimize(node);
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
}

void LibyamlParse(benchmark::State& state, const std::string& scene) {
#ifndef PRANKO_BENCH_LIBYAML
    // Without the library the benchmark stays registered and shows up as skipped, so the list of
    // results keeps its shape.
    state.SkipWithError("libyaml-dev not installed (scripts/setup all)");
    (void)scene;
#else
    MountContent();
    const Files files = FilesOf(scene);
    if (files.empty()) {
        state.SkipWithError("scene did not load");
        return;
    }
    std::size_t events = 0;
    for (auto _ : state) {
        for (const auto& f : files) {
            yaml_parser_t parser;
            yaml_parser_initialize(&parser);
            // libyaml keeps a pointer to this text and does not copy it, so files must outlive the
            // parser.
            yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(f.second.data()),
                                         f.second.size());
            yaml_event_t event;
            bool done = false;
            while (!done) {
                if (!yaml_parser_parse(&parser, &event)) {
                    state.SkipWithError(("libyaml refused " + f.first).c_str());
                    // The parser owns heap buffers, so this early way out has to release it just
                    // as the normal path does.
                    yaml_parser_delete(&parser);
                    return;
                }
                // The type is read before yaml_event_delete, which clears the event. The stream
                // end itself is counted too.
                done = event.type == YAML_STREAM_END_EVENT;
                ++events;
                yaml_event_delete(&event);
            }
            yaml_parser_delete(&parser);
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
    // events grows over all iterations: 900 events in 3 iterations give 300 per run.
    state.counters["events/run"] = static_cast<double>(events) / static_cast<double>(state.iterations());
#endif
}

// BENCHMARK registers a function that takes only the state, so these wrappers fix the scene name.
void BM_BuildLevel03(benchmark::State& state) { SceneBuild(state, "Level03"); }
void BM_ParseLevel03YamlCpp(benchmark::State& state) { YamlCppParse(state, "Level03"); }
void BM_ParseLevel03Libyaml(benchmark::State& state) { LibyamlParse(state, "Level03"); }
void BM_BuildEntry(benchmark::State& state) { SceneBuild(state, "Entry"); }
void BM_ParseEntryYamlCpp(benchmark::State& state) { YamlCppParse(state, "Entry"); }
void BM_ParseEntryLibyaml(benchmark::State& state) { LibyamlParse(state, "Entry"); }
BENCHMARK(BM_BuildLevel03)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseLevel03YamlCpp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseLevel03Libyaml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseEntryYamlCpp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseEntryLibyaml)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
