/*
 * Checks the parser for the build scene list, a YAML text that gives each edition number an
 * ordered list of scene names and may name a start-up scene outside those lists. Parse and Load
 * return what they could read and append problems to the caller's error vector with file, line and
 * field, so a bad edition need not cost the good ones. The last test reads the shipped list from
 * disk and wants a scene file behind each name in it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/scene/BuildScenes.h"
#include "SceneTestComponents.h"

using namespace engine;

namespace {

TEST(BuildScenes, GivesEachEditionsScenesInOrder) {
    std::vector<SceneIssue> errors;
    // One key is quoted and one is plain; both are read as numbers.
    BuildScenes b = BuildScenes::Parse("editions:\n  \"1\": [Entry, L101, L102]\n  2: [Entry, L201]\n", "B.yaml", errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(b.editions(), (std::vector<int>{1, 2}));
    EXPECT_EQ(b.Edition(1, errors), (std::vector<std::string>{"Entry", "L101", "L102"}));
    EXPECT_EQ(b.Edition(2, errors), (std::vector<std::string>{"Entry", "L201"}));
    EXPECT_TRUE(errors.empty());
    // Asking for an unknown edition returns an empty list and adds an error to the same vector,
    // which was empty until here, hence exactly one.
    EXPECT_TRUE(b.Edition(3, errors).empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Text(), "B.yaml: editions: no edition 3");
}

TEST(BuildScenes, KeptPlacesHoldTheirIndexWithoutAScene) {
    std::vector<SceneIssue> errors;
    // ~ is YAML's null. Such a place becomes an empty name, so L4 keeps index 4 instead of sliding
    // down to 2.
    BuildScenes b = BuildScenes::Parse("editions:\n  1: [Entry, L1, ~, ~, L4]\n", "B.yaml", errors);
    EXPECT_TRUE(errors.empty()) << errors[0].Text();
    EXPECT_EQ(b.Edition(1, errors), (std::vector<std::string>{"Entry", "L1", "", "", "L4"}));
}

TEST(BuildScenes, ReportsBadEntriesWithTheirLineAndKeepsTheGoodEditions) {
    struct Case {
        const char* name;
        const char* yaml;
        int line;
        const char* field;
        const char* message;
    };
    const Case cases[] = {
        {"no editions", "scenes: []\n", 1, "scenes", "unknown key"},
        {"editions not a map", "editions: [1, 2]\n", 1, "editions", "expected a map"},
        {"edition not a number", "editions:\n  first: [A]\n  2: [B]\n", 2, "editions.first", "an edition is a number"},
        {"edition twice", "editions:\n  2: [A]\n  02: [B]\n", 3, "editions.02", "edition listed twice"},
        {"no list", "editions:\n  2: A\n", 2, "editions.2", "expected a list of scene names"},
        {"empty list", "editions:\n  2: []\n", 2, "editions.2", "expected a list of scene names"},
        {"scene twice", "editions:\n  2: [A,\n      A]\n", 3, "editions.2[1]", "\"A\" is listed twice"},
        {"bad scene name", "editions:\n  2: [A, ../x]\n", 2, "editions.2[1]", "expected a scene name"},
        {"start-up in a list", "startup: S\neditions:\n  2: [A, S]\n", 1, "startup", "takes no build place"},
        {"start-up not a name", "startup: [S]\neditions:\n  1: [A]\n", 1, "startup", "expected a scene name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SceneIssue> errors;
        BuildScenes b = BuildScenes::Parse(c.yaml, "B.yaml", errors);
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors[0].file, "B.yaml");
        EXPECT_EQ(errors[0].line, c.line) << errors[0].Text();
        EXPECT_EQ(errors[0].field, c.field) << errors[0].Text();
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].Text();
        const std::string name = c.name;
        // Edition 2 survives in three cases, where the trouble lies in another edition's key, in a
        // second listing of 2, or in the startup key. In the others it is either not given or its
        // list is refused as a whole.
        EXPECT_EQ(b.Find(2) != nullptr,
                  name == "edition not a number" || name == "edition twice" || name == "start-up in a list");
        // A refused start-up name reads as empty, the same as when none is given.
        EXPECT_TRUE(b.startup().empty());
    }
}

TEST(BuildScenes, TheStartUpSceneStandsApartFromTheLists) {
    std::vector<SceneIssue> errors;
    BuildScenes b = BuildScenes::Parse("startup: Boot\neditions:\n  1: [Entry, L101]\n", "B.yaml", errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(b.startup(), "Boot");
    EXPECT_EQ(b.Edition(1, errors), (std::vector<std::string>{"Entry", "L101"}));
}

TEST(BuildScenes, LoadsThroughTheSourceAndNamesAMissingFile) {
    std::vector<SceneIssue> errors;
    // With no files to offer, the source makes Load report the missing list as an error that
    // carries no line number.
    BuildScenes::Load(errors, scenetest::Files({}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Text(), "BuildScenes.yaml: file not found");
    errors.clear();
    BuildScenes b = BuildScenes::Load(errors, scenetest::Files({{"BuildScenes.yaml", "editions: {1: [Entry]}\n"}}));
    EXPECT_TRUE(errors.empty());
    // Find gives a pointer that is null for an unknown edition, so it is asserted before the next
    // line follows it.
    ASSERT_TRUE(b.Find(1));
    EXPECT_EQ(*b.Find(1), (std::vector<std::string>{"Entry"}));
}

TEST(BuildScenes, ShippedListNamesExistingScenesForBothEditions) {
    std::ifstream in(std::string(PRANKO_CONTENT_DIR) + "/BuildScenes.yaml");
    ASSERT_TRUE(in);
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<SceneIssue> errors;
    BuildScenes b = BuildScenes::Parse(text.str(), "BuildScenes.yaml", errors);
    // errors[0] is read only when the check fails, and then the vector has at least one entry.
    EXPECT_TRUE(errors.empty()) << errors[0].Text();
    for (int edition : {1, 2}) {
        const auto* scenes = b.Find(edition);
        ASSERT_TRUE(scenes) << edition;
        ASSERT_FALSE(scenes->empty());
        for (const std::string& name : *scenes) {
            if (name.empty()) continue;  // a kept place
            EXPECT_TRUE(std::ifstream(std::string(PRANKO_CONTENT_DIR) + "/Scenes/" + name + ".yaml").good())
                << "edition " << edition << " lists " << name;
        }
    }
    // Checked on its own, because the start-up scene takes no place in an edition's list and the
    // loop above does not reach it.
    ASSERT_FALSE(b.startup().empty());
    EXPECT_TRUE(std::ifstream(std::string(PRANKO_CONTENT_DIR) + "/Scenes/" + b.startup() + ".yaml").good());
}

}  // namespace
