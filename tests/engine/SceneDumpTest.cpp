/*
 * Checks the JSON text that SceneDump writes for a live scene. The fixture loads the House scene
 * from disk for each test, and the tests parse the dump back and look up objects by path and
 * components by type name. They compare names, world positions, activity, field values and
 * references; one changes the scene first to show that the dump follows its present state. The
 * last test stands apart and builds its own content folder, because resource fields load through
 * the virtual file system and not through the fixture reader.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Vfs.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/SceneLoader.h"
#include "SceneTestComponents.h"
#include "ScratchDir.h"

using namespace engine;
using namespace scenetest;
using Json = nlohmann::ordered_json;

namespace {

// The fixture folder is laid out like content/.
TextSource FixtureFiles() {
    // A path that cannot be opened gives nullopt, so a missing file stays distinct from an empty
    // one.
    return [](const std::string& path) -> std::optional<std::string> {
        std::ifstream in(std::string(PRANKO_TEST_FIXTURES) + "/scene_format/" + path);
        if (!in) return std::nullopt;
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
}

class SceneDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSceneTestTypes();
        scene = SceneLoader(FixtureFiles()).LoadByName("House", report);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to
        // dereference a null scene.
        ASSERT_TRUE(scene) << (report.errors.empty() ? "" : report.errors[0].Text());
    }
    // Parsing into ordered_json keeps the keys in the order of the text, which the
    // declaration-order test depends on.
    Json Dump() const { return Json::parse(SceneDump::ToJson(*scene)); }
    // Returns a reference into the caller's dump, so that dump has to outlive the result.
    static const Json& Object(const Json& dump, const std::string& path) {
        for (const Json& o : dump["objects"])
            if (o["path"] == path) return o;
        // Static, so the reference handed back after a failed lookup still refers to a living
        // object.
        static const Json none;
        ADD_FAILURE() << "no object " << path << " in the dump";
        return none;
    }
    static const Json& ComponentOf(const Json& object, const std::string& type) {
        for (const Json& c : object["components"])
            if (c["type"] == type) return c;
        static const Json none;
        ADD_FAILURE() << "no " << type << " on " << object["path"];
        return none;
    }

    SceneLoadReport report;
    std::unique_ptr<Scene> scene;
};

TEST_F(SceneDumpTest, ListsObjectsDepthFirstWithWorldPositionsAndActivity) {
    const Json dump = Dump();
    EXPECT_EQ(dump["scene"], "House");
    EXPECT_EQ(dump["source"], "Scenes/House.yaml");
    std::vector<std::string> paths;
    for (const Json& o : dump["objects"]) paths.push_back(o["path"]);
    // A parent is followed by its whole subtree before the next root: Hall, its two children, then
    // Cellar.
    EXPECT_EQ(paths, (std::vector<std::string>{"Hall", "Hall/Door", "Hall/Lamp", "Cellar", "Cellar/Door"}));

    EXPECT_EQ(Object(dump, "Hall/Door")["position"], Json::parse("[10.5, 1, 0]"));
    const Json& lamp = Object(dump, "Hall/Lamp");
    EXPECT_EQ(lamp["name"], "Lamp");
    EXPECT_EQ(lamp["tag"], "Light");
    EXPECT_EQ(lamp["position"], Json::parse("[12, 0, 0]"));
    EXPECT_EQ(Object(dump, "Cellar")["active"], false);
    const Json& cellarDoor = Object(dump, "Cellar/Door");
    // A child keeps its own flag under an inactive parent; only activeInHierarchy takes Cellar's
    // false into account.
    EXPECT_EQ(cellarDoor["active"], true);
    EXPECT_EQ(cellarDoor["activeInHierarchy"], false);
}

TEST_F(SceneDumpTest, ShowsTheLoadedFieldValuesInDeclarationOrder) {
    const Json dump = Dump();
    const Json& zone = ComponentOf(Object(dump, "Hall"), "TestZone");
    EXPECT_EQ(zone["enabled"], true);
    // Width is a float, and 3.2f widened to double is about 3.2000000477, which would not equal
    // the 3.2 parsed here.
    const Json want = Json::parse(R"({"ExitZone": false, "Number": 3, "Width": 3.2, "Label": "Hall",
        "Size": [1.5, 2], "Offset": [0, 0, 0], "Area": [0, 0, 4, 2], "Tint": [1, 0.5, 0, 1]})");
    EXPECT_EQ(zone["fields"], want);
    std::vector<std::string> keys;
    for (auto& [k, v] : zone["fields"].items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"ExitZone", "Number", "Width", "Label", "Size", "Offset", "Area",
                                              "Tint"}));
    // Floats print as written, not as their nearest double.
    EXPECT_NE(SceneDump::ToJson(*scene).find("\"Width\": 3.2,"), std::string::npos);

    // References come out as "@" plus the target's path, the form the loader reads, and enums as
    // member names.
    EXPECT_EQ(ComponentOf(Object(dump, "Hall/Door"), "TestDoor")["fields"],
              Json::parse(R"({"LinkTo": "@Cellar/Door", "Frame": "@Hall", "Opens": "Both", "Locked": false})"));
    const Json& cellarDoor = ComponentOf(Object(dump, "Cellar/Door"), "TestDoor");
    EXPECT_EQ(cellarDoor["enabled"], false);
    EXPECT_EQ(cellarDoor["fields"]["LinkTo"], "@Hall/Door");
    EXPECT_TRUE(cellarDoor["fields"]["Frame"].is_null());
    EXPECT_EQ(ComponentOf(Object(dump, "Cellar/Door"), "TestBag")["fields"], Json::parse(R"({
        "Items": [{"Item": "key", "Count": 2, "Home": "@Hall"}],
        "Codes": [7, 8],
        "Main": {"Item": "map", "Count": 1, "Home": null},
        "Path": [[0, 1], [2, 3]],
        "Grid": []})"));
    EXPECT_EQ(ComponentOf(Object(dump, "Hall/Lamp"), "TestZone")["fields"]["Label"], "lamp");
}

TEST_F(SceneDumpTest, ShowsTheSceneAsItIsNow) {
    const std::string before = SceneDump::ToJson(*scene);
    EXPECT_EQ(SceneDump::ToJson(*scene), before);  // same scene, same text

    scene->Find("Hall/Door")->GetComponent<TestDoor>()->Opens = static_cast<Swing>(7);
    scene->Destroy(*scene->Find("Cellar/Door"));
    // The dump is taken after the flush, when the door that Hall/Door links to is gone from the
    // scene.
    scene->FlushDestroyed();
    // The fields are copied into a value, since the parsed dump is a temporary that dies at the
    // end of this statement.
    const Json door = ComponentOf(Object(Dump(), "Hall/Door"), "TestDoor")["fields"];
    EXPECT_TRUE(door["LinkTo"].is_null());  // its target is gone
    EXPECT_EQ(door["Opens"], 7);            // no member has this value: shown as the number
}

TEST(SceneDumpResources, ShowsResourcePathsOrNull) {
    RegisterSceneTestTypes();
    enginetest::ScratchDir dir;
    dir.Write("Texts/Hello.txt", std::string("hello"));
    ASSERT_TRUE(Vfs::Init(nullptr));
    Resources::Reset();
    ASSERT_TRUE(Vfs::Mount(dir.path().string()));
    LogCapture quiet;
    SceneLoadReport report;
    auto scene = SceneLoader(Files({})).LoadFromText(R"(scene: T
version: 1
objects:
  - name: Note
    components:
      - type: TestNote
        Pages: [Texts/Hello, Texts/Gone]
)",
                                                      "T.yaml", report);
    ASSERT_TRUE(scene);
    const Json dump = Json::parse(SceneDump::ToJson(*scene));
    // Text was not given and Texts/Gone has no file in the folder, so both show as null; the list
    // keeps a slot for the missing page.
    EXPECT_EQ(dump["objects"][0]["components"][0]["fields"], Json::parse(R"({"Text": null,
        "Pages": ["Texts/Hello", null]})"));
    // The scene goes first, while the resources its components refer to are still loaded.
    scene.reset();
    Resources::Reset();
    for (const auto& p : Vfs::SearchPath()) Vfs::Unmount(p);
}

}  // namespace
