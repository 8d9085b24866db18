/*
 * Checks the order in which DataLocator looks for the game's content folder, without touching a
 * disk. Place builds a Where with fixed build paths. The first test runs Find over a table of
 * cases, passing a predicate that answers from the case's own set of installed folders, and
 * compares the content folder, the generated folder and the name of the rule that won. The second
 * test asks Candidates for the search order as a plain list.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DataLocator.h"

using engine::DataLocator;

namespace {

constexpr const char* kSrc = "/src/content";
constexpr const char* kGen = "/build/generated";

// The default programDir /opt/pr/bin leads to /opt/pr/share/pranko/content: share sits next to the
// program's folder, not inside it. For xdg, nullopt is an unset variable and "" one set to
// nothing; both end up at the default list.
DataLocator::Where Place(std::string dataDir, std::optional<std::string> xdg, std::string programDir = "/opt/pr/bin") {
    DataLocator::Where w;
    w.app = "pranko";
    w.dataDir = std::move(dataDir);
    w.programDir = std::move(programDir);
    w.xdgDataDirs = std::move(xdg);
    w.buildContent = kSrc;
    w.buildGenerated = kGen;
    // A programDir equal to this one, even with a trailing slash, puts the build tree ahead of an
    // install.
    w.buildProgramDir = "/build/src/app";
    return w;
}

// Each case names the data folders that hold content; the first rule that finds one wins.
TEST(DataLocator, TriesTheFlagThenBesideTheProgramThenXdgThenTheBuildTree) {
    struct Case {
        const char* what;
        DataLocator::Where where;
        std::set<std::string> installed;  // content folders that exist
        std::optional<std::string> content;
        std::string from;
    };
    const std::string besideProgram = "/opt/pr/share/pranko/content";
    const std::string usrShare = "/usr/share/pranko/content";
    const std::string mine = "/home/me/xdg/pranko/content";
    const Case cases[] = {
        {"beside the program wins over XDG and the build", Place("", std::nullopt),
         {besideProgram, usrShare, kSrc}, besideProgram, "beside the program"},
        {"the XDG default list", Place("", std::nullopt), {usrShare, kSrc}, usrShare, "XDG_DATA_DIRS"},
        {"an empty XDG_DATA_DIRS is the default list", Place("", ""), {usrShare}, usrShare, "XDG_DATA_DIRS"},
        {"XDG entries in order; relative and empty ones ignored", Place("", "rel/dir::/home/me/xdg/:/usr/share"),
         {mine, usrShare, "rel/dir/pranko/content"}, mine, "XDG_DATA_DIRS"},
        {"a set XDG list replaces the default", Place("", "/home/me/xdg"), {usrShare, kSrc}, kSrc, "build tree"},
        {"the build tree last", Place("", std::nullopt), {kSrc}, kSrc, "build tree"},
        {"the flag wins", Place("/games/pranko/", std::nullopt), {besideProgram, "/games/pranko/content"},
         "/games/pranko/content", "--data-dir"},
        {"a flag without content finds nothing, not another place", Place("/games/none", std::nullopt),
         {besideProgram, kSrc}, std::nullopt, ""},
        {"the build's own program plays its own tree before an install",
         Place("", std::nullopt, "/build/src/app/"), {usrShare, kSrc}, kSrc, "build tree"},
        {"a program that cannot say where it is skips that rule", Place("", std::nullopt, ""),
         {"/share/pranko/content", usrShare}, usrShare, "XDG_DATA_DIRS"},
        {"nowhere", Place("", std::nullopt), {}, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        auto exists = [&c](const std::string& path) {
            const std::string suffix = "/BuildScenes.yaml";
            // Find asks about a marker file, so a folder counts as installed only through its
            // BuildScenes.yaml. The rest of the path must match an entry exactly, so a doubled
            // slash left over from "/games/pranko/" would fail the case.
            if (!path.ends_with(suffix)) return false;
            return c.installed.contains(path.substr(0, path.size() - suffix.size()));
        };
        const std::optional<engine::DataFolders> found = DataLocator::Find(c.where, exists);
        ASSERT_EQ(found.has_value(), c.content.has_value()) << c.what;
        if (!found) continue;
        EXPECT_EQ(found->content, *c.content) << c.what;
        EXPECT_EQ(found->from, c.from) << c.what;
        // The generated folder is the sibling of content: dropping the 7 letters of "content"
        // turns /usr/share/pranko/content into /usr/share/pranko/generated. The build tree keeps
        // the two in unrelated places, so kGen is expected there.
        const std::string expectGenerated =
            c.from == "build tree" ? std::string(kGen) : c.content->substr(0, c.content->size() - 7) + "generated";
        EXPECT_EQ(found->generated, expectGenerated) << c.what;
    }
}

TEST(DataLocator, NamesEveryPlaceItTriedInOrder) {
    // No predicate is passed here, so places are named whether or not they exist.
    const std::vector<std::string> tried = DataLocator::Candidates(Place("", "/a:/b"));
    EXPECT_EQ(tried, (std::vector<std::string>{"/opt/pr/share/pranko/content", "/a/pranko/content",
                                               "/b/pranko/content", kSrc}));
}

}  // namespace
