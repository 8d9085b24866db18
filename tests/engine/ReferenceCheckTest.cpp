/*
 * Checks the search for broken references in a loaded scene: resources that did not load, object
 * references whose target is gone, and rules added by the game. The fixture loads a scene of two
 * objects from text, and the report filled by that load is handed to ReferenceCheck::Run, whose
 * findings name the file, line and column. Added rules outlast a test, so TearDown removes those
 * that start with "test.".
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ReferenceCheck.h"
#include "engine/scene/SceneLoader.h"
#include "SceneTestComponents.h"

using namespace engine;
using namespace scenetest;

namespace {

class ReferenceCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSceneTestTypes();
        LogCapture quiet;  // the missing resource also warns from the resources module
        scene = SceneLoader(Files({})).LoadFromText(R"(scene: T
version: 1
objects:
  - name: A
    components:
      - type: TestDoor
        LinkTo: "@B"
      - type: TestNote
        Text: Texts/Nowhere
  - name: B
    components:
      - type: TestDoor
        LinkTo: null
)",
                                                    "T.yaml", report);
        ASSERT_TRUE(scene);
    }
    void TearDown() override {
        for (auto& name : ReferenceCheck::RuleNames())
            if (name.starts_with("test.")) ReferenceCheck::RemoveRule(name);
        scene.reset();
        Resources::Reset();
    }
    // Filled by the load in SetUp. Tests clear its missing resources when they want to see the
    // other findings alone.
    SceneLoadReport report;
    std::unique_ptr<Scene> scene;
};

TEST_F(ReferenceCheckTest, ReportsGivenResourcesThatDidNotLoad) {
    EXPECT_EQ(ReferenceCheck::Run(*scene, &report),
              (std::vector<std::string>{"T.yaml:9:15: A: TestNote.Text: text \"Texts/Nowhere\" not found"}));
}

TEST_F(ReferenceCheckTest, ReportsGivenReferencesWhoseTargetIsGone) {
    report.missingResources.clear();
    EXPECT_TRUE(ReferenceCheck::Run(*scene, &report).empty());  // B's null reference is fine
    scene->Destroy(*scene->Find("B"));
    scene->FlushDestroyed();
    // The file gave A a link, so losing the target is a finding, unlike B's link, which was null
    // from the start.
    EXPECT_EQ(ReferenceCheck::Run(*scene, &report),
              (std::vector<std::string>{"T.yaml:7:17: A: TestDoor.LinkTo: \"@B\" refers to nothing"}));
    // A reference held by a component that is gone itself is no one's problem.
    scene->Destroy(*scene->Find("A"));
    scene->FlushDestroyed();
    EXPECT_TRUE(ReferenceCheck::Run(*scene, &report).empty());
}

TEST_F(ReferenceCheckTest, RunsTheGamesRulesInNameOrder) {
    report.missingResources.clear();
    // Added before "test.a" but reported after it, so the order comes from the names and not from
    // the time of adding.
    ReferenceCheck::AddRule("test.b", [](const Scene& s, std::vector<std::string>& problems) {
        for (auto* door : s.FindObjectsOfType<TestDoor>())
            if (!door->LinkTo) problems.push_back(door->gameObject().path() + ": door without partner");
    });
    ReferenceCheck::AddRule("test.a", [](const Scene&, std::vector<std::string>& p) { p.push_back("first"); });
    EXPECT_EQ(ReferenceCheck::Run(*scene, &report), (std::vector<std::string>{"first", "B: door without partner"}));

    // Same name: replaced, not added. A throwing rule is reported and the others still run.
    ReferenceCheck::AddRule("test.a", [](const Scene&, std::vector<std::string>&) { throw std::runtime_error("boom"); });
    // The load report is optional: the rules run without it too.
    EXPECT_EQ(ReferenceCheck::Run(*scene),
              (std::vector<std::string>{"check \"test.a\" failed: boom", "B: door without partner"}));
    ReferenceCheck::RemoveRule("test.a");
    EXPECT_EQ(ReferenceCheck::Run(*scene).size(), 1u);
}

}  // namespace
