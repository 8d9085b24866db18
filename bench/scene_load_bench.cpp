/*
 * Measures how long SceneLoader takes to turn one large YAML text, held in memory, into a scene. A
 * component type with fields of several kinds is registered under the name the generated text
 * uses, then the text is built once and loaded again on each timed pass. One loader serves all
 * passes, and its file callback finds nothing, so the text has to stand on its own.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneLoader.h"

namespace {

enum class Facing { Left, Right };

}  // namespace

ENGINE_DECLARE_ENUM(Facing)
const engine::EnumInfo& engine::EnumTraits<Facing>::Info() {
    // The numbers repeat the enum's implicit values, so reordering Facing means changing this
    // table too.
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
        y += "  - name: Room" + std::to_string(room) + "\n    position: [" + std::to_string(room) +
             ", 0]\n    children:\n";
        for (int p = 0; p < 9; ++p) {
            // Wraps around: prop 8 links to (8 + 1) % 9 = 0, so the links of a room form a ring
            // and each Next has a target.
            const int next = (p + 1) % 9;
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
    engine::SceneLoader loader([](const std::string&) { return std::optional<std::string>(); });
    for (auto _ : state) {
        engine::SceneLoadReport report;
        // Scene and report are locals of the loop body, so their destruction is part of the
        // measured time.
        auto scene = loader.LoadFromText(yaml, "Bench.yaml", report);
        if (!scene) {
            // After SkipWithError a range-for benchmark loop has to be left by hand, hence the
            // break.
            state.SkipWithError(report.errors.empty() ? "refused" : report.errors[0].Text().c_str());
            break;
        }
        benchmark::DoNotOptimize(scene.get());
    }
    // 100 rooms plus 100 * 9 props make 1000 items per pass, so the reported rate is objects per
    // second.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LoadThousandObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
