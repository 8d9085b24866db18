/*
 * Tests the scene loader from YAML text to live objects. The fixture feeds it scene text and an
 * in-memory set of prefab files, and keeps the report in which the loader leaves errors, warnings,
 * references and missing resources. Good scenes are checked through the objects and components
 * they produce; bad ones must give no scene and name the file, line, column, object and field at
 * fault. Prefab tests cover merging, nesting, cycles and faults inside prefab files. A derived
 * fixture mounts a real folder for fields that hold resources.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Vfs.h"
#include "engine/scene/SceneLoader.h"
#include "SceneTestComponents.h"
#include "ScratchDir.h"

using namespace engine;
using namespace scenetest;

namespace {

// Shares one report between the loads of a test. Each load starts it afresh, which the tests that
// load several times in a row depend on when they count errors.
class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterSceneTestTypes(); }

    // Loads `yaml` as "T.yaml" with the given prefab files.
    std::unique_ptr<Scene> Load(const std::string& yaml, std::map<std::string, std::string> prefabs = {}) {
        // The map's keys are full paths such as "Prefabs/Rooms/A.yaml", while scenes name the same
        // prefab as "Rooms/A". The text itself is passed in directly, so "T.yaml" is only the name
        // shown in errors.
        return SceneLoader(Files(std::move(prefabs))).LoadFromText(yaml, "T.yaml", report);
    }
    // Joins the whole report into one text, so a failed assertion shows every error and not just
    // the first.
    std::string Errors() const {
        std::string out;
        for (auto& e : report.errors) out += e.Text() + "\n";
        return out;
    }
    template <class T>
    static T* Get(Scene& s, const std::string& path) {
        // Gives null both for a missing object and for a missing component, so tests assert on the
        // result before they use it where that matters.
        GameObject* go = s.Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }

    SceneLoadReport report;
};

const std::string kHeader = "scene: T\nversion: 1\nobjects:\n";  // lines 1-3; objects start on line 4

TEST_F(SceneLoaderTest, BuildsObjectsWithTheirKeysAndFields) {
    auto scene = Load(R"(scene: House
version: 1
title: The house
author: Studio
license: CC-BY-4.0
objects:
  - name: Zone01
    tag: Zone
    position: [1, 2, 3]
    components:
      - type: TestZone
        ExitZone: true
        Number: 0x10
        Width: 2.5
        Label: "Kitchen"
        Size: [4, 5]
        Offset: [1, 2]
        Area: [0, 1, 10, 20]
        Tint: [0.5, 0.25, 1]
    children:
      - name: Lamp
        active: false
        position: [0.5, -1]
        components:
          - type: TestZone
            enabled: false
)");
    ASSERT_TRUE(scene) << Errors();
    EXPECT_EQ(scene->name(), "House");
    // A scene loaded from text takes the file name passed along with it as its source path.
    EXPECT_EQ(scene->sourcePath(), "T.yaml");
    EXPECT_EQ(report.version, 1);
    EXPECT_EQ(report.title, "The house");
    EXPECT_EQ(report.author, "Studio");
    EXPECT_EQ(report.license, "CC-BY-4.0");

    GameObject* zone = scene->Find("Zone01");
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->tag(), "Zone");
    auto* z = zone->GetComponent<TestZone>();
    ASSERT_TRUE(z);
    EXPECT_TRUE(z->ExitZone);
    // Integers may be written in hexadecimal: 0x10 is 16.
    EXPECT_EQ(z->Number, 16);
    EXPECT_FLOAT_EQ(z->Width, 2.5f);
    EXPECT_EQ(z->Label, "Kitchen");
    EXPECT_FLOAT_EQ(z->Size.y, 5);
    EXPECT_FLOAT_EQ(z->Offset.y, 2);
    // Offset was given as [1, 2]; a missing third number is read as 0.
    EXPECT_FLOAT_EQ(z->Offset.z, 0);
    EXPECT_FLOAT_EQ(z->Area.height, 20);
    EXPECT_FLOAT_EQ(z->Tint.g, 0.25f);
    // Tint was given three numbers, and alpha falls back to 1, which is opaque.
    EXPECT_FLOAT_EQ(z->Tint.a, 1);

    GameObject* lamp = scene->Find("Zone01/Lamp");
    ASSERT_TRUE(lamp);
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_FLOAT_EQ(lamp->position().x, 1.5f);  // local to its parent
    // The parent's [1, 2, 3] plus the local [0.5, -1, 0] gives [1.5, 1, 3].
    EXPECT_FLOAT_EQ(lamp->position().y, 1);
    EXPECT_FLOAT_EQ(lamp->position().z, 3);
    auto* lz = lamp->GetComponent<TestZone>();
    ASSERT_TRUE(lz);
    EXPECT_FALSE(lz->enabled());
    EXPECT_EQ(lz->Label, "zone");  // not given: keeps its default
    // Loading only builds the objects; activating the scene is a separate step for the caller.
    EXPECT_FALSE(scene->activated());
}

// One bad text and the place the loader must name for it. Line and column count from 1; a column
// of 0 stands for an error without a column.
struct BadCase {
    const char* name;
    std::string yaml;
    int line, column;
    // An object without a usable name is shown by its index in the list, as "[0]".
    const char* objectPath;
    const char* field;
    const char* message;  // a fragment of the message
};

// Each file holds exactly one fault; the loader must name where it is.
TEST_F(SceneLoaderTest, RefusesBadFilesNamingLineColumnObjectAndField) {
    const std::string door = kHeader + "  - name: A\n    components:\n      - type: TestDoor\n";
    const std::string zone = kHeader + "  - name: A\n    components:\n      - type: TestZone\n";
    const std::string bag = kHeader + "  - name: A\n    components:\n      - type: TestBag\n";
    // The expected positions follow a pattern. An unknown or repeated key is reported at the key,
    // a bad value at the value, and a missing key at the start of the map that lacks it. A key
    // with nothing after it is reported at the key, as there is no value to point to. Inside lists
    // and records the position is that of the inner element, and the field grows a path such as
    // "TestBag.Grid[1][1]".
    const BadCase cases[] = {
        {"yaml syntax", kHeader + "  - name: [A\n", 4, 0, "", "", "end of sequence flow"},  // the last line, never one past it
        {"no version", "scene: T\nobjects: []\n", 1, 1, "", "version", "missing required key"},
        {"newer version", "scene: T\nversion: 2\n", 2, 10, "", "version", "newer than this game reads"},
        {"version not a number", "scene: T\nversion: one\n", 2, 10, "", "version", "expected an integer"},
        {"no scene name", "version: 1\n", 1, 1, "", "scene", "missing required key"},
        {"unknown file key", "scene: T\nversion: 1\nobject: []\n", 3, 1, "", "object", "unknown key"},
        {"title not text", "scene: T\nversion: 1\ntitle: [a]\n", 3, 8, "", "title", "expected text"},
        {"objects not a list", "scene: T\nversion: 1\nobjects: {a: 1}\n", 3, 10, "", "objects", "expected a list"},
        {"object not a map", kHeader + "  - just a name\n", 4, 5, "[0]", "", "expected an object"},
        {"object without name", kHeader + "  - tag: Zone\n", 4, 5, "[0]", "name", "missing required key"},
        {"name with slash", kHeader + "  - name: A/B\n", 4, 11, "A/B", "name", "cannot contain '/'"},
        {"unknown object key", kHeader + "  - name: A\n    colour: red\n", 5, 5, "A", "colour", "unknown key"},
        {"same name at the root", kHeader + "  - name: A\n  - name: A\n", 5, 11, "A", "name",
         "already has this name (T.yaml:4)"},
        {"same name among children", kHeader + "  - name: A\n    children:\n      - name: B\n      - name: B\n", 7,
         15, "A/B", "name", "already has this name"},
        {"children not a list", kHeader + "  - name: A\n    children: B\n", 5, 15, "A", "children",
         "expected a list"},
        {"position shape", kHeader + "  - name: A\n    position: [1]\n", 5, 15, "A", "position",
         "expected [x, y] or [x, y, z]"},
        {"active not a flag", kHeader + "  - name: A\n    active: maybe\n", 5, 13, "A", "active",
         "expected true or false"},
        {"unknown component type", kHeader + "  - name: A\n    components:\n      - type: TestDor\n", 6, 15, "A", "",
         "unknown component type \"TestDor\""},
        {"component without type", kHeader + "  - name: A\n    components:\n      - Number: 1\n", 6, 9, "A",
         "components[0].type", "missing required key"},
        {"unknown field", zone + "        Numbr: 3\n", 7, 9, "A", "TestZone.Numbr",
         "unknown field; TestZone has: ExitZone, Number, Width"},
        {"field given twice", zone + "        Number: 1\n        Number: 2\n", 8, 9, "A", "TestZone.Number",
         "given twice"},
        {"enabled not a flag", zone + "        enabled: sometimes\n", 7, 18, "A", "TestZone.enabled",
         "expected true or false"},
        {"bool", zone + "        ExitZone: maybe\n", 7, 19, "A", "TestZone.ExitZone", "expected true or false"},
        {"int given a fraction", zone + "        Number: 1.5\n", 7, 17, "A", "TestZone.Number",
         "expected an integer, got \"1.5\""},
        {"quoted number", zone + "        Width: \"3\"\n", 7, 16, "A", "TestZone.Width", "expected a number"},
        {"float given nothing", zone + "        Width:\n", 7, 9, "A", "TestZone.Width",
         "expected a number, got nothing"},
        {"text given a list", zone + "        Label: [a]\n", 7, 16, "A", "TestZone.Label", "expected text"},
        {"vector of three", zone + "        Size: [1, 2, 3]\n", 7, 15, "A", "TestZone.Size", "expected [x, y]"},
        {"colour of two", zone + "        Tint: [1, 0]\n", 7, 15, "A", "TestZone.Tint", "expected [r, g, b]"},
        {"rect as a word", zone + "        Area: wide\n", 7, 15, "A", "TestZone.Area",
         "expected [x, y, width, height]"},
        {"unknown enum member", door + "        Opens: Sideways\n", 7, 16, "A", "TestDoor.Opens",
         "expected a member of Swing, got \"Sideways\"; one of: Left, Right, Both"},
        {"enum value of no member", door + "        Opens: 2\n", 7, 16, "A", "TestDoor.Opens",
         "no member of Swing has the value 2"},
        {"reference without @", door + "        LinkTo: Kitchen\n", 7, 17, "A", "TestDoor.LinkTo",
         "expected \"@path\" or null"},
        {"reference to nothing", door + "        LinkTo: \"@Nope/Door\"\n", 7, 17, "A", "TestDoor.LinkTo",
         "no object at \"@Nope/Door\""},
        {"reference to an object without the component", door + "        LinkTo: \"@B\"\n  - name: B\n", 7, 17, "A",
         "TestDoor.LinkTo", "\"@B\" has no TestDoor component"},
        {"record not a map", bag + "        Main: apple\n", 7, 15, "A", "TestBag.Main",
         "expected a map of BagEntry fields"},
        {"unknown key in a record", bag + "        Main: {Item: a, Colour: red}\n", 7, 25, "A",
         "TestBag.Main.Colour", "unknown field; BagEntry has: Item, Count, Home"},
        {"list not a list", bag + "        Codes: 5\n", 7, 16, "A", "TestBag.Codes", "expected a list"},
        {"bad list element", bag + "        Codes: [1, x]\n", 7, 20, "A", "TestBag.Codes[1]",
         "expected an integer, got \"x\""},
        {"bad element of a nested list", bag + "        Grid: [[1, 2], [3, y]]\n", 7, 28, "A", "TestBag.Grid[1][1]",
         "expected an integer"},
        {"reference inside a listed record", bag + "        Items: [{Item: a, Home: \"@Nope\"}]\n", 7, 33, "A",
         "TestBag.Items[0].Home", "no object at \"@Nope\""},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Load(c.yaml), nullptr);
        // Exactly one error also proves that a fault does not set off follow-up errors, and that
        // nothing is left over from the case before.
        ASSERT_EQ(report.errors.size(), 1u) << Errors();
        const SceneIssue& e = report.errors[0];
        EXPECT_EQ(e.file, "T.yaml");
        EXPECT_EQ(e.line, c.line) << e.Text();
        EXPECT_EQ(e.column, c.column) << e.Text();
        EXPECT_EQ(e.objectPath, c.objectPath) << e.Text();
        EXPECT_EQ(e.field, c.field) << e.Text();
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.Text();
    }
}

TEST_F(SceneLoaderTest, ErrorTextNamesFileLineObjectAndField) {
    EXPECT_EQ(Load(R"(scene: L101
version: 1
objects:
  - name: Zone01
    children:
      - name: KitchenDoor
        components:
          - type: TestDoor
  - name: Zone02
    children:
      - name: HallDoor
        components:
          - type: TestDoor
            LinkTo: "@Zone01/KitchenDor"
)"),
              nullptr);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].Text(),
              "T.yaml:14:21: Zone02/HallDoor: TestDoor.LinkTo: no object at \"@Zone01/KitchenDor\"");
}

// One pass must collect independent faults from fields, component types, object keys and names, so
// an author can mend them all before loading again.
TEST_F(SceneLoaderTest, ReportsEveryErrorOfAFileAtOnce) {
    auto scene = Load(R"(scene: T
version: 1
objects:
  - name: A
    components:
      - type: TestZone
        Number: many
        Width: wide
      - type: Nothing
  - name: B
    colour: red
    components:
      - type: TestDoor
        LinkTo: "@Gone"
  - name: A
)");
    EXPECT_EQ(scene, nullptr);
    std::vector<std::pair<int, std::string>> got;
    for (auto& e : report.errors) got.emplace_back(e.line, e.field);
    const std::vector<std::pair<int, std::string>> want = {
        {7, "TestZone.Number"}, {8, "TestZone.Width"}, {9, ""}, {11, "colour"}, {15, "name"}, {14, "TestDoor.LinkTo"},
    };
    EXPECT_EQ(got, want) << Errors();
}

// Zone02 comes first and refers to objects declared after it, so this also covers forward
// references. KitchenDoor carries a TestZone before its TestDoor, to show that the field's type
// picks the component and not the order on the object.
TEST_F(SceneLoaderTest, ResolvesReferencesToTheFieldsTypeOrToTheObject) {
    auto scene = Load(kHeader + R"(  - name: Zone02
    children:
      - name: HallDoor
        components:
          - type: TestDoor
            LinkTo: "@Zone01/KitchenDoor"
            Frame: "@Zone01"
  - name: Zone01
    components:
      - type: TestZone
    children:
      - name: KitchenDoor
        components:
          - type: TestZone
          - type: TestDoor
            LinkTo: ~
            Frame: ""
          - type: TestBag
            Items:
              - {Item: key}
              - {Item: cup, Home: "@Zone01"}
)");
    ASSERT_TRUE(scene) << Errors();
    auto* hall = Get<TestDoor>(*scene, "Zone02/HallDoor");
    auto* kitchen = Get<TestDoor>(*scene, "Zone01/KitchenDoor");
    ASSERT_TRUE(hall && kitchen);
    EXPECT_EQ(hall->LinkTo.get(), kitchen);  // the door, not the zone before it on that object
    // Frame refers to a whole object, so it resolves to the GameObject itself and to none of its
    // components.
    EXPECT_EQ(hall->Frame.get(), scene->Find("Zone01"));
    EXPECT_FALSE(kitchen->LinkTo);
    EXPECT_FALSE(kitchen->Frame);
    auto* bag = Get<TestBag>(*scene, "Zone01/KitchenDoor");
    ASSERT_EQ(bag->Items.size(), 2u);
    EXPECT_FALSE(bag->Items[0].Home);
    EXPECT_EQ(bag->Items[1].Home.get(), Get<TestZone>(*scene, "Zone01"));

    // The report keeps what each given reference became, for the reference check.
    ASSERT_EQ(report.references.size(), 3u);
    EXPECT_EQ(report.references[0].value, "@Zone01/KitchenDoor");
    EXPECT_EQ(report.references[0].kind, "TestDoor");
    EXPECT_EQ(report.references[0].where.line, 9);
    EXPECT_EQ(report.references[1].kind, "GameObject");
    // The field path is relative to the component, while the place used in error texts puts the
    // type name in front.
    EXPECT_EQ(report.references[2].fieldPath, "Items[1].Home");
    EXPECT_EQ(report.references[2].where.field, "TestBag.Items[1].Home");
}

TEST_F(SceneLoaderTest, ReadsEnumsByNameOrValue) {
    auto scene = Load(kHeader + R"(  - name: A
    components:
      - type: TestDoor
        Opens: Right
  - name: B
    components:
      - type: TestDoor
        Opens: 4
)");
    ASSERT_TRUE(scene) << Errors();
    EXPECT_EQ(Get<TestDoor>(*scene, "A")->Opens, Swing::Right);
    // The number is the member's value, not its position in the enum: Both is the third member
    // listed but has the value 4.
    EXPECT_EQ(Get<TestDoor>(*scene, "B")->Opens, Swing::Both);
}

// Covers records in lists, a record as a plain field, an optional list and a list of lists. Object
// B checks the two ways to give nothing: an empty list and null.
TEST_F(SceneLoaderTest, ReadsRecordsAndLists) {
    auto scene = Load(kHeader + R"(  - name: A
    components:
      - type: TestBag
        Items:
          - Item: key
            Count: 2
          - Item: cup
        Codes: [3, 1, 2]
        Main: {Item: map}
        Path: [[0, 0], [1, 2]]
        Grid: [[1], [], [2, 3]]
  - name: B
    components:
      - type: TestBag
        Codes: []
        Path: ~
)");
    ASSERT_TRUE(scene) << Errors();
    auto* bag = Get<TestBag>(*scene, "A");
    ASSERT_EQ(bag->Items.size(), 2u);
    EXPECT_EQ(bag->Items[0].Item, "key");
    EXPECT_EQ(bag->Items[0].Count, 2);
    // The cup gives no Count, so the record keeps its default of 1; the 2 of the element before it
    // does not carry over.
    EXPECT_EQ(bag->Items[1].Count, 1);
    EXPECT_EQ(bag->Codes, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(bag->Main.Item, "map");
    EXPECT_EQ(bag->Main.Count, 1);
    ASSERT_TRUE(bag->Path);
    ASSERT_EQ(bag->Path->size(), 2u);
    EXPECT_FLOAT_EQ((*bag->Path)[1].y, 2);
    // The empty inner list keeps its place, so the rows after it do not move up.
    EXPECT_EQ(bag->Grid, (std::vector<std::vector<int>>{{1}, {}, {2, 3}}));
    auto* empty = Get<TestBag>(*scene, "B");
    EXPECT_TRUE(empty->Codes.empty());
    // A null may leave the optional unset or holding an empty list; the test accepts both.
    EXPECT_TRUE(!empty->Path || empty->Path->empty());
}

// The watcher stands before the door it refers to, so its Awake can see the door only if all
// references are resolved before the scene is activated.
TEST_F(SceneLoaderTest, WakesNothingAndAwakeSeesResolvedReferences) {
    auto scene = Load(kHeader + R"(  - name: Watcher
    components:
      - type: TestWaker
        Door: "@Door1"
  - name: Door1
    components:
      - type: TestDoor
)");
    ASSERT_TRUE(scene) << Errors();
    auto* waker = Get<TestWaker>(*scene, "Watcher");
    EXPECT_FALSE(waker->awake);  // the caller wakes the scene, after the load
    scene->Activate();
    EXPECT_TRUE(waker->awake);
    EXPECT_EQ(waker->doorSeenInAwake, "Door1");
}

TEST_F(SceneLoaderTest, RenamedTypesLoadThroughTheirAlias) {
    auto scene = Load(kHeader + "  - name: A\n    components:\n      - type: OldTestDoor\n        Locked: true\n");
    ASSERT_TRUE(scene) << Errors();
    auto* door = Get<TestDoor>(*scene, "A");
    ASSERT_TRUE(door);
    EXPECT_TRUE(door->Locked);
    // The component reports its current type name, not the alias it was loaded by.
    EXPECT_EQ(door->typeName(), "TestDoor");
}

// A prefab whose references to "@Nowhere" cannot resolve, on purpose. A test that uses it must
// override both the door's LinkTo and the bag's Items, and a load without errors then proves that
// overridden values are dropped before references are resolved.
const std::map<std::string, std::string> kGuard = {{"Prefabs/Characters/Guard.yaml", R"(version: 1
root:
  name: Guard
  tag: Npc
  position: [1, 2]
  components:
    - type: TestZone
      Number: 7
      Width: 2
    - type: TestDoor
      Locked: true
      LinkTo: "@Nowhere"
    - type: TestBag
      Items: [{Item: old, Count: 5, Home: "@Nowhere"}, {Item: older}]
  children:
    - name: Eyes
)"}};

// Bert is nested under Hall and overrides much of the prefab; the second instance at the root
// overrides little. Together they show that instances do not share changes.
TEST_F(SceneLoaderTest, PrefabInstancesMergeFieldsAddComponentsAndAppendChildren) {
    auto scene = Load(kHeader + R"(  - name: Hall
    position: [10, 0]
    children:
      - prefab: Characters/Guard
        name: Bert
        position: [0, 1]
        components:
          - type: TestZone
            Width: 5
          - type: TestDoor
            LinkTo: null
          - type: TestBag
            Items: [{Item: new}]
          - type: TestWaker
        children:
          - name: Hat
  - prefab: Characters/Guard
    components:
      - type: TestDoor
        LinkTo: "@Hall/Bert"
      - type: TestBag
        Items: [{Item: a}, {Item: b, Home: "@Hall/Bert"}]
)",
                      kGuard);
    ASSERT_TRUE(scene) << Errors();  // the prefab's "@Nowhere" is overridden in both places

    GameObject* bert = scene->Find("Hall/Bert");
    ASSERT_TRUE(bert);
    EXPECT_EQ(bert->tag(), "Npc");
    // Position is replaced as a whole, not added to: the prefab's [1, 2] becomes [0, 1], so the
    // world x is Hall's 10 + 0.
    EXPECT_FLOAT_EQ(bert->localPosition().y, 1);
    EXPECT_FLOAT_EQ(bert->position().x, 10);
    std::vector<std::string> types;
    for (auto& c : bert->components()) types.push_back(c->typeName());
    // The entries for types the prefab already has are merged into those components and keep their
    // order; TestWaker is new and goes to the end.
    EXPECT_EQ(types, (std::vector<std::string>{"TestZone", "TestDoor", "TestBag", "TestWaker"}));
    auto* zone = bert->GetComponent<TestZone>();
    EXPECT_EQ(zone->Number, 7);  // from the prefab
    EXPECT_FLOAT_EQ(zone->Width, 5);
    // Fields merge one by one: Locked stays from the prefab although the same component's LinkTo
    // is set to null.
    EXPECT_TRUE(bert->GetComponent<TestDoor>()->Locked);
    EXPECT_FALSE(bert->GetComponent<TestDoor>()->LinkTo);
    // A list given again is replaced whole: no element keeps the prefab's values.
    auto& items = bert->GetComponent<TestBag>()->Items;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Item, "new");
    // The prefab's first element had a Count of 5; the 1 here is the record's own default.
    EXPECT_EQ(items[0].Count, 1);
    ASSERT_EQ(bert->childCount(), 2u);
    // The prefab's children come first and the instance's own are appended after them.
    EXPECT_EQ(bert->child(0)->name(), "Eyes");
    EXPECT_EQ(bert->child(1)->name(), "Hat");

    // The second instance keeps the prefab's own values where it gives none.
    GameObject* guard = scene->Find("Guard");
    // This instance gives no name and so takes the prefab's.
    ASSERT_TRUE(guard);
    EXPECT_FLOAT_EQ(guard->GetComponent<TestZone>()->Width, 2);
    EXPECT_FLOAT_EQ(guard->position().y, 2);
    EXPECT_EQ(guard->GetComponent<TestDoor>()->LinkTo.get(), bert->GetComponent<TestDoor>());
    auto& guardItems = guard->GetComponent<TestBag>()->Items;
    ASSERT_EQ(guardItems.size(), 2u);
    EXPECT_FALSE(guardItems[0].Home);  // the prefab's "@Nowhere" went with the old list
    // Home points to a TestZone, so "@Hall/Bert" gives Bert's zone here, while the same text gave
    // his door for LinkTo.
    EXPECT_EQ(guardItems[1].Home.get(), zone);
}

// Boss is a prefab whose root is itself an instance of Guard, and it holds a second Guard as a
// child. Values pass through both layers: Guard, then Boss, then the scene.
TEST_F(SceneLoaderTest, PrefabsNestAndBuildOnEachOther) {
    auto prefabs = kGuard;
    prefabs["Prefabs/Characters/Boss.yaml"] = R"(version: 1
root:
  prefab: Characters/Guard
  name: Boss
  components:
    - type: TestZone
      Number: 9
    - type: TestDoor
      LinkTo: ~
    - type: TestBag
      Items: []
  children:
    - prefab: Characters/Guard
      name: Minion
      components:
        - type: TestDoor
          LinkTo: "@Boss"
        - type: TestBag
          Items: []
)";
    auto scene = Load(kHeader + "  - prefab: Characters/Boss\n", prefabs);
    ASSERT_TRUE(scene) << Errors();
    GameObject* boss = scene->Find("Boss");
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->GetComponent<TestZone>()->Number, 9);
    // Boss changes only Number, so the Width of 2 comes through from Guard two layers down.
    EXPECT_FLOAT_EQ(boss->GetComponent<TestZone>()->Width, 2);
    ASSERT_TRUE(scene->Find("Boss/Eyes"));
    ASSERT_TRUE(scene->Find("Boss/Minion/Eyes"));
    // Eyes comes from Guard and takes index 0, so the child that Boss adds stands at index 1.
    EXPECT_EQ(scene->Find("Boss")->child(1)->name(), "Minion");
    // A reference inside a prefab can reach the instance's root, here from the nested Minion up to
    // its parent.
    EXPECT_EQ(Get<TestDoor>(*scene, "Boss/Minion")->LinkTo.get(), boss->GetComponent<TestDoor>());
}

// A holds B and B holds A, which would build objects without end. The loader must stop at the
// reference that closes the loop.
TEST_F(SceneLoaderTest, PrefabCycleIsAnError) {
    auto scene = Load(kHeader + "  - prefab: Rooms/A\n", {
                                                             {"Prefabs/Rooms/A.yaml", "version: 1\nroot:\n  name: A\n"
                                                                                      "  children:\n"
                                                                                      "    - prefab: Rooms/B\n"},
                                                             {"Prefabs/Rooms/B.yaml", "version: 1\nroot:\n  name: B\n"
                                                                                      "  children:\n"
                                                                                      "    - prefab: Rooms/A\n"},
                                                         });
    EXPECT_EQ(scene, nullptr);
    ASSERT_EQ(report.errors.size(), 1u) << Errors();
    const SceneIssue& e = report.errors[0];
    // The error belongs to the line in B that names A again, not to the scene line that started
    // the chain.
    EXPECT_EQ(e.file, "Prefabs/Rooms/B.yaml");
    EXPECT_EQ(e.line, 5);
    EXPECT_EQ(e.column, 15);
    // The third object is not built and has no name yet, so the path ends with its index under B.
    EXPECT_EQ(e.objectPath, "A/B/[0]");
    EXPECT_EQ(e.message, "prefab cycle: Rooms/A -> Rooms/B -> Rooms/A");
}

TEST_F(SceneLoaderTest, PrefabFaultsAreReportedWhereTheyAre) {
    // Mixes missing, unparsable and faulty prefabs, two of them used twice, with a path that
    // climbs out of the prefab folder. The order and the number of the errors are both part of the
    // test.
    auto scene = Load(kHeader + R"(  - prefab: Props/Missing
  - prefab: Props/Broken
  - prefab: Props/Broken
    name: Broken2
  - prefab: Props/Odd
    name: Odd1
  - prefab: Props/Odd
    name: Odd2
    children:
      - name: C
        colour: red
  - prefab: ../Props/Odd
  - prefab: Props/Missing
)",
                      {
                          {"Prefabs/Props/Broken.yaml", "version: 1\nroot: [\n"},
                          {"Prefabs/Props/Odd.yaml", "version: 1\nroot:\n  name: Odd\n  components:\n"
                                                     "    - type: TestZone\n      Numbr: 1\n"},
                      });
    EXPECT_EQ(scene, nullptr);
    std::vector<std::string> got;
    for (auto& e : report.errors)
        got.push_back(e.file + ":" + std::to_string(e.line) + " " + e.objectPath + " " + e.field);
    // The errors follow the order of the scene's objects. Broken is used twice but listed once, as
    // its fault lies in the file; Odd appears once per instance, since its fault sits in an object
    // that each instance builds under its own name.
    const std::vector<std::string> want = {
        "T.yaml:4 [0] prefab",                     // missing: reported at each use
        "Prefabs/Props/Broken.yaml:2  ",           // broken: reported once, in its own file
        "Prefabs/Props/Odd.yaml:6 Odd1 TestZone.Numbr",  // a fault inside names the instance
        "Prefabs/Props/Odd.yaml:6 Odd2 TestZone.Numbr",
        "T.yaml:14 Odd2/C colour",                 // the instance's own children are still checked
        "T.yaml:15 [5] prefab",
        "T.yaml:16 [6] prefab",
    };
    EXPECT_EQ(got, want) << Errors();
}

TEST_F(SceneLoaderTest, PrefabFileHeaderIsChecked) {
    auto scene = Load(kHeader + "  - prefab: P/NoRoot\n  - prefab: P/Newer\n",
                      {{"Prefabs/P/NoRoot.yaml", "version: 1\nobjects: []\n"},
                       {"Prefabs/P/Newer.yaml", "version: 9\nroot: {name: X}\n"}});
    EXPECT_EQ(scene, nullptr);
    std::vector<std::string> got;
    for (auto& e : report.errors) got.push_back(e.file + " " + e.field);
    // NoRoot gives two errors, one for the key a prefab may not have and one for the root it
    // lacks. Newer gives only the version error: a file of a later format is not read any further.
    EXPECT_EQ(got, (std::vector<std::string>{"Prefabs/P/NoRoot.yaml objects", "Prefabs/P/NoRoot.yaml root",
                                             "Prefabs/P/Newer.yaml version"}))
        << Errors();
}

// Home is a plain load, Copy has a scene name that differs from its file name, and Bad holds an
// unknown key. The same loader serves them all, first directly and then through its factory.
TEST_F(SceneLoaderTest, LoadsByNameAndFactoryLogsWhatItRefuses) {
    SceneLoader loader(Files({
        {"Scenes/Home.yaml", "scene: Home\nversion: 1\n"},
        {"Scenes/Copy.yaml", "scene: Home\nversion: 1\n"},
        {"Scenes/Bad.yaml", kHeader + "  - name: A\n    colour: red\n"},
    }));
    auto home = loader.LoadByName("Home", report);
    ASSERT_TRUE(home) << Errors();
    EXPECT_EQ(home->name(), "Home");
    EXPECT_EQ(home->sourcePath(), "Scenes/Home.yaml");

    // Named by the file it came from; the mismatch is worth a warning only.
    auto copy = loader.LoadByName("Copy", report);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Copy");
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_EQ(report.warnings[0].field, "scene");

    EXPECT_EQ(loader.LoadByName("Nope", report), nullptr);
    // A missing scene has no line or column, so the text goes from the file straight to the
    // message.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].Text(), "Scenes/Nope.yaml: no such scene");
    EXPECT_EQ(loader.LoadByName("../Home", report), nullptr);
    // The count is still one, not two, because the second load replaced the report. A name that
    // climbs out of the scene folder is refused like an unknown one, although Scenes/Home.yaml
    // exists.
    EXPECT_EQ(report.errors.size(), 1u);

    // The factory hands back only a scene or null and takes no report, so errors must reach the
    // log: each one with its place, then a summary with the count.
    SceneFactory factory = loader.Factory();
    LogCapture log;
    EXPECT_TRUE(factory("Home"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(factory("Bad"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scenes/Bad.yaml:5:5: A: colour: unknown key"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "scene \"Bad\" refused: 1 error"));
}

// Resource fields load through the resources module, from a real content folder.
class SceneResourceTest : public SceneLoaderTest {
protected:
    void SetUp() override {
        // The base SetUp registers the component types; without it the TestNote in the scene would
        // be an unknown type.
        SceneLoaderTest::SetUp();
        ASSERT_TRUE(Vfs::Init(nullptr));
        Resources::Reset();
        // The folder gets its files before it is mounted. Hello.txt is the only resource in it, so
        // Texts/Gone is missing by design.
        dir.Write("Texts/Hello.txt", std::string("hello"));
        dir.Write("Scenes/Notes.yaml", "scene: Notes\nversion: 1\nobjects:\n" + std::string(R"(  - name: Note
    components:
      - type: TestNote
        Text: Texts/Hello
        Pages: [Texts/Hello, Texts/Gone, ""]
)"));
        ASSERT_TRUE(Vfs::Mount(dir.path().string()));
    }
    void TearDown() override {
        // Runs after the test body, whose local scene is already destroyed by then, so no
        // component still refers to a resource. The unmounts keep this folder out of the tests
        // that follow.
        Resources::Reset();
        for (const auto& p : Vfs::SearchPath()) Vfs::Unmount(p);
    }
    enginetest::ScratchDir dir;
};

// A missing resource does not refuse the scene: the field is left empty, and the report tells
// where the path was given.
TEST_F(SceneResourceTest, MissingResourceIsAWarningWithItsPlace) {
    LogCapture quiet;
    // A loader made without a reader takes the scene file from the mounted folder, the same place
    // the resources come from.
    auto scene = SceneLoader().LoadByName("Notes", report);  // through the virtual file system
    ASSERT_TRUE(scene) << Errors();
    auto* note = Get<TestNote>(*scene, "Note");
    ASSERT_TRUE(note->Text);
    EXPECT_EQ(note->Text->text(), "hello");
    // The missing page keeps its slot, so the list has as many elements as the file gave.
    ASSERT_EQ(note->Pages.size(), 3u);
    EXPECT_TRUE(note->Pages[0]);
    EXPECT_FALSE(note->Pages[1]);
    EXPECT_FALSE(note->Pages[2]);  // "" is none, not a missing resource

    ASSERT_EQ(report.missingResources.size(), 1u);
    const GivenField& m = report.missingResources[0];
    EXPECT_EQ(m.value, "Texts/Gone");
    EXPECT_EQ(m.kind, "text");
    EXPECT_EQ(m.fieldPath, "Pages[1]");
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_EQ(report.warnings[0].Text(),
              "Scenes/Notes.yaml:8:30: Note: TestNote.Pages[1]: text \"Texts/Gone\" not found");
}

// The prefab names a missing text twice, and the instance replaces both fields. Only the values
// that remain after merging may count as missing, so the report must stay empty.
TEST_F(SceneResourceTest, InstanceOverridesAPrefabsMissingResource) {
    LogCapture quiet;
    auto scene = Load(kHeader + R"(  - prefab: P/Note
    components:
      - type: TestNote
        Text: ~
        Pages: [Texts/Hello]
)",
                      {{"Prefabs/P/Note.yaml", "version: 1\nroot:\n  name: Note\n  components:\n"
                                               "    - type: TestNote\n      Text: Texts/Gone\n"
                                               "      Pages: [Texts/Gone]\n"}});
    ASSERT_TRUE(scene) << Errors();
    EXPECT_TRUE(report.missingResources.empty());
    EXPECT_TRUE(report.warnings.empty());
    EXPECT_EQ(Get<TestNote>(*scene, "Note")->Pages.size(), 1u);
}

}  // namespace
