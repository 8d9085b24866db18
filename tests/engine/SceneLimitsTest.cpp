/*
 * Feeds the scene loader and the build list parser small texts that stand for huge or endless
 * data, and checks that each is refused with a single error. The helpers write the YAML in code:
 * alias bombs, deep nesting and prefabs that multiply or chain. The table test hands every text to
 * a SceneLoader whose file reader is a map in memory, so prefabs are found without touching the
 * disk. Other tests pin the exact place of a nesting error and show that ordinary aliases still
 * load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/Scene.h"
#include "engine/scene/BuildScenes.h"
#include "engine/scene/SceneLoader.h"
#include "SceneTestComponents.h"

using namespace engine;
using namespace scenetest;

namespace {

const std::string kHeader = "scene: T\nversion: 1\nobjects:\n";

// Counts newline characters, so the result equals the number of lines only when the text ends in a
// newline, as the texts here do.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Ten aliases of ten aliases of ...: a small file that stands for 10^levels values.
std::string AliasBomb(int levels) {
    // The anchors are written in rising order because YAML lets an alias name only an anchor that
    // came before it. With two levels, o2 holds ten o1 and each of those ten o0, so 100 copies of
    // A.
    std::string s = kHeader + "  - &o0 {name: A}\n";
    for (int l = 1; l <= levels; ++l) {
        s += "  - &o" + std::to_string(l) + " {name: L" + std::to_string(l) + ", children: [";
        for (int i = 0; i < 10; ++i) s += (i ? ", *o" : "*o") + std::to_string(l - 1);
        s += "]}\n";
    }
    return s;
}

// Each object sits in the children of the one before. Its dash is 4 columns further in: 2 for the
// first object, 6 for the second, while the `children` key between them is at 4. The innermost
// `children` stays empty.
std::string Nested(int depth) {
    std::string s = kHeader;
    for (int i = 0; i < depth; ++i) {
        std::string indent(static_cast<std::size_t>(2 + 4 * i), ' ');
        s += indent + "- name: N\n" + indent + "  children:\n";
    }
    return s;
}

// Prefabs of prefabs: no alias, yet each line multiplies the objects.
std::map<std::string, std::string> MultiplyingPrefabs() {
    // An empty child gives plain objects, otherwise each of the 30 children is an instance of that
    // prefab. One Room therefore brings in 30 Leafs and 900 objects at the bottom.
    auto root = [](const std::string& name, const std::string& child) {
        std::string s = "version: 1\nroot:\n  name: " + name + "\n  children:\n";
        for (int i = 0; i < 30; ++i)
            s += "    - {name: c" + std::to_string(i) + (child.empty() ? "" : ", prefab: " + child) + "}\n";
        return s;
    };
    return {{"Prefabs/P/Leaf.yaml", root("Leaf", "")}, {"Prefabs/P/Room.yaml", root("Room", "P/Leaf")}};
}

// A chain of prefabs P/D0 -> P/D1 -> ..., each `levels` objects deep with the next one at its bottom.
std::map<std::string, std::string> PrefabChain(int prefabs, int levels) {
    // The last file names a prefab that is not in the map: with 700 prefabs, P/D699 asks for
    // P/D700. A chain must be long enough to pass a limit before the loader gets there, or the
    // error would be about a missing file.
    std::map<std::string, std::string> files;
    for (int p = 0; p < prefabs; ++p) {
        std::string s = "version: 1\nroot:\n";
        std::string indent = "  ";
        for (int l = 0; l < levels; ++l) {
            // The first object is the root map itself and takes no dash, so its children start 2
            // columns further in. Later objects are list items, whose dash pushes their keys and
            // children 2 columns more.
            s += indent + (l ? "- " : "") + "name: L" + std::to_string(l) + "\n" + indent + (l ? "  " : "") +
                 "children:\n";
            indent += l ? "    " : "  ";
        }
        s += indent + "- prefab: P/D" + std::to_string(p + 1) + "\n";
        files["Prefabs/P/D" + std::to_string(p) + ".yaml"] = s;
    }
    return files;
}

// Cases that leave out `files` get the multiplying prefabs from the default member initializer,
// and only the two prefab chains replace them. The message is a fragment looked for in the error,
// not its full text.
struct LimitCase {
    const char* name;
    std::string yaml;
    const char* message;
    std::map<std::string, std::string> files = MultiplyingPrefabs();
};

TEST(SceneLimitsTest, ScenesPastTheLimitsAreRefusedAtALineOfTheFile) {
    RegisterSceneTestTypes();
    // 30 rooms of 30 leaves of 30 children make 27,000 objects at the bottom, from a scene text of
    // 33 lines.
    std::string manyRooms = kHeader;
    for (int i = 0; i < 30; ++i) manyRooms += "  - {name: r" + std::to_string(i) + ", prefab: P/Room}\n";
    // Each case aims at one limit. The 9 MB file is a valid header and one long comment, so only
    // its size can be at fault. In the chain of 10 prefabs with 28 objects each, one file nests 58
    // YAML levels, under the limit of 64 that the next test shows, and only the 280 objects
    // together are too deep.
    const LimitCase cases[] = {
        {"alias bomb of a million objects", AliasBomb(6), "aliases"},
        {"alias bomb that never ends", AliasBomb(9), "aliases"},
        {"objects nested 250 deep", Nested(250), "nested more than"},
        {"flow lists nested 600 deep", kHeader + "  - " + std::string(600, '[') + std::string(600, ']') + "\n",
         "nested more than"},
        {"prefabs multiplied past the object cap", manyRooms, "objects in one scene"},
        {"a file of 9 MB", kHeader + "# " + std::string(9u << 20, 'x') + "\n", "larger than"},
        {"a list holding an alias of itself", "scene: T\nversion: 1\nobjects: &a\n  - name: A\n    children: *a\n",
         "alias inside the value it names"},
        {"a map holding an alias of itself", kHeader + "  - &o\n    name: A\n    children: [*o]\n",
         "alias inside the value it names"},
        {"prefabs nested 700 deep", kHeader + "  - prefab: P/D0\n", "prefabs nested more than",
         PrefabChain(700, 1)},
        {"objects nested 280 deep through prefabs", kHeader + "  - prefab: P/D0\n", "objects nested more than",
         PrefabChain(10, 28)},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::map<std::string, std::string>& files = c.files;
        SceneLoadReport report;
        // Stands in for the disk: a path that is not in the map gives nullopt, which means no such
        // file.
        auto scene = SceneLoader([&files](const std::string& p) -> std::optional<std::string> {
                         auto it = files.find(p);
                         if (it == files.end()) return std::nullopt;
                         return it->second;
                     }).LoadFromText(c.yaml, "T.yaml", report);
        EXPECT_EQ(scene, nullptr);
        ASSERT_EQ(report.errors.size(), 1u) << report.errors[0].Text();
        const SceneIssue& e = report.errors[0];
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.Text();
        // The error may lie in the scene or in a prefab, so its line is held against the text of
        // the file it names. A file name unknown to the map makes at() throw and fails the test.
        EXPECT_LE(e.line, Lines(e.file == "T.yaml" ? c.yaml : files.at(e.file))) << e.Text();
    }
}

TEST(SceneLimitsTest, TooDeepIsNamedWhereTheNestingPassesTheLimit) {
    SceneLoadReport report;
    EXPECT_EQ(SceneLoader().LoadFromText(Nested(250), "T.yaml", report), nullptr);
    ASSERT_EQ(report.errors.size(), 1u);
    // The file's map and `objects` take two levels, each object two more: the 32nd object is the 65th.
    EXPECT_EQ(report.errors[0].line, 4 + 2 * 31) << report.errors[0].Text();
    EXPECT_EQ(report.errors[0].column, 2 + 4 * 31 + 3) << report.errors[0].Text();
}

// Guards against a limit so strict that it refuses plain reuse: B takes its position from A's
// anchor, and x must come out as 1.
TEST(SceneLimitsTest, AFewAliasesStillLoad) {
    RegisterSceneTestTypes();
    SceneLoadReport report;
    auto scene = SceneLoader().LoadFromText(kHeader + "  - name: A\n    position: &p [1, 2]\n"
                                                      "  - name: B\n    position: *p\n",
                                            "T.yaml", report);
    ASSERT_NE(scene, nullptr) << (report.errors.empty() ? "" : report.errors[0].Text());
    EXPECT_EQ(scene->Find("B")->localPosition().x, 1);
}

TEST(SceneLimitsTest, BuildListWithAnAliasBombIsRefused) {
    // Key l + 1 carries anchor l, so key 8 holds l7, ten times l6 and so on down to ten A's: 10^8
    // names in nine lines.
    std::string yaml = "editions:\n  1: &l0 [A, A, A, A, A, A, A, A, A, A]\n";
    for (int l = 1; l <= 7; ++l) {
        yaml += "  " + std::to_string(l + 1) + ": &l" + std::to_string(l) + " [";
        for (int i = 0; i < 10; ++i) yaml += (i ? ", *l" : "*l") + std::to_string(l - 1);
        yaml += "]\n";
    }
    std::vector<SceneIssue> errors;
    BuildScenes::Parse(yaml, "BuildScenes.yaml", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("aliases"), std::string::npos) << errors[0].Text();
}

}  // namespace
