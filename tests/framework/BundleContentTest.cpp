/*
 * Checks the parser of the bundle list, the package helpers and the version information of the
 * build. The list tests build their JSON from two helpers, one for a single manifest and one for
 * the list around them. One test looks up what a good list maps, another runs through lists that
 * must be refused with a fitting reason.
 */
#include <gtest/gtest.h>

#include "framework/ContentManagement/BundleContent.h"
#include "framework/ContentManagement/DLCUtil.h"

using QV::ContentManagement::DLC;
using QV::ContentManagement::DLCUtil;
using QV::ContentManagement::AssetBundles::BundleContent;

namespace {

// Only the name is put in quotes here; the other arguments are pasted as raw JSON, so the caller
// writes the brackets and quotes. The checksum is text too, which lets a case pass a number that
// does not fit 32 bits.
std::string Manifest(const std::string& name, const std::string& assets, const std::string& guids,
                     const std::string& deps = "[]", const std::string& crc = "7") {
    return "{\"<BundleName>k__BackingField\": \"" + name + "\", \"<CRC>k__BackingField\": " + crc +
           ", \"<Assets>k__BackingField\": " + assets + ", \"<Guids>k__BackingField\": " + guids +
           ", \"<Dependencies>k__BackingField\": " + deps + "}";
}

// `bundles` is a complete JSON array for package 0, while `manifests` comes without brackets, its
// entries joined by commas.
std::string List(const std::string& bundles, const std::string& manifests) {
    return "{\"dlcToBundleMapping\": [{\"dlc\": 0, \"bundles\": " + bundles + "}], \"manifests\": [" + manifests + "]}";
}

TEST(BundleContent, AListMapsAssetsGuidsBundlesAndPackages) {
    std::string error;
    // GUIDs pair with assets by position, so "g2" leads to y.png, and the extra "spare" is
    // accepted. The first manifest depends on one listed after it, so order in the list does not
    // matter. 4294967295 is the largest 32-bit checksum.
    const auto c = BundleContent::Parse(
        List("[\"basegame_a\", \"basegame_b\"]",
             Manifest("basegame_a", "[\"Assets/Resource/x.png\"]", "[\"g1\"]", "[\"basegame_b\"]", "4294967295") + "," +
                 Manifest("basegame_b", "[\"Assets/Resource/y.png\"]", "[\"g2\", \"spare\"]")),
        error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->GetAllBundles(), (std::vector<std::string>{"basegame_a", "basegame_b"}));
    EXPECT_EQ(c->GuidToAssetPath("g2"), "Assets/Resource/y.png");
    EXPECT_EQ(c->GetBundleForAsset("Assets/Resource/x.png"), "basegame_a");
    EXPECT_EQ(c->GetManifest("basegame_a")->CRC, 4294967295u);
    // Unknown names are answered, not thrown on: an unlisted bundle counts as base game, its
    // manifest is null and an unknown GUID gives an empty result.
    EXPECT_EQ(c->GetDLCForBundle("elsewhere"), DLC::BASE_GAME);
    EXPECT_EQ(c->GetManifest("elsewhere"), nullptr);
    EXPECT_FALSE(c->GuidToAssetPath("none"));
}

TEST(BundleContent, AListTheContentLayerCannotTrustIsRefusedWithWhy) {
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    // A valid manifest that the duplicate cases pair with a second one. The second shares just the
    // name, the GUID or the asset, so only that clash can cause the refusal.
    const std::string a = Manifest("a", "[\"x\"]", "[\"g\"]");
    // 4294967296 is one past the largest 32-bit checksum. The cycle is a needing b and b needing
    // a, both listed, so it is not mistaken for a missing dependency. The last text is nothing but
    // spaces, one byte over the limit: it must be refused for its size, so the length is checked
    // before the text is judged as JSON.
    const Case cases[] = {
        {"not json", "{", "not a JSON object"},
        {"no manifests", "{\"dlcToBundleMapping\": []}", "manifests: expected an array"},
        {"fewer guids than assets", List("[]", Manifest("a", "[\"x\", \"y\"]", "[\"g\"]")), "2 assets but only 1 GUIDs"},
        {"a bundle twice", List("[]", a + "," + Manifest("a", "[\"z\"]", "[\"h\"]")), "listed twice"},
        {"a guid twice", List("[]", a + "," + Manifest("b", "[\"z\"]", "[\"g\"]")), "GUID \"g\" listed twice"},
        {"an asset twice", List("[]", a + "," + Manifest("b", "[\"x\"]", "[\"h\"]")), "asset \"x\" listed twice"},
        {"a bundle name with a folder", List("[]", Manifest("../a", "[]", "[]")), "expected a bundle name"},
        {"a package's bundle with a folder", List("[\"a/b\"]", ""), "is not a bundle name"},
        {"an unknown package", "{\"dlcToBundleMapping\": [{\"dlc\": 3, \"bundles\": []}], \"manifests\": []}", "no package 3"},
        {"a crc past 32 bits", List("[]", Manifest("a", "[]", "[]", "[]", "4294967296")), "32-bit checksum"},
        {"a missing dependency", List("[]", Manifest("a", "[]", "[]", "[\"b\"]")), "which is not listed"},
        {"a cycle", List("[]", Manifest("a", "[]", "[]", "[\"b\"]") + "," + Manifest("b", "[]", "[]", "[\"a\"]")),
         "depends on itself"},
        {"nested too deep", "{\"manifests\": [[[[[[[[[[1]]]]]]]]]]}", "nested deeper than 8"},
        {"too large", std::string(BundleContent::kMaxBytes + 1, ' '), "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(BundleContent::Parse(c.text, error));
        // Looks for a fragment of the reason, so a case refused on other grounds than the intended
        // one still fails.
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

// A resource path is the asset path without the package's folder and without the extension. A
// value outside the known packages throws when its name is asked for.
TEST(DLCUtil, TheBaseGameIsThePackageOfThisBuild) {
    EXPECT_EQ(DLCUtil::DLCs(true), (std::vector<DLC>{DLC::BASE_GAME}));
    EXPECT_TRUE(DLCUtil::DLCs(false).empty());
    EXPECT_EQ(DLCUtil::DLCResourcePath(DLC::BASE_GAME), "Assets/Resource");
    EXPECT_EQ(DLCUtil::GetBundleName(DLC::BASE_GAME, "ui"), "basegame_ui");
    EXPECT_EQ(DLCUtil::AssetToResourcePath("Assets/Resource/UI/Button.prefab"), "UI/Button");
    // Only a trailing extension goes: a folder may hold the letters.
    EXPECT_EQ(DLCUtil::AssetToResourcePath("Assets/Resource/my.assets/Menu.asset"), "my.assets/Menu");
    EXPECT_THROW(DLCUtil::DLCName(static_cast<DLC>(4)), std::invalid_argument);
}

}  // namespace

#include "framework/ContentManagement/VersionControlInfo.h"

namespace {

// No field may be empty, even when the commit is not known; Node then reads "unknown" and its
// format is not checked.
TEST(VersionControlInfo, NamesTheCommitTheBuildWasConfiguredFrom) {
    const auto& info = QV::ContentManagement::VersionControlInfo::GetVersionControlInfo();
    for (const std::string* field : {&info.Revision, &info.Node, &info.Branch, &info.User, &info.Date, &info.BuildUser})
        EXPECT_FALSE(field->empty());
    if (info.Node != "unknown") {
        // A known commit is given as 12 lowercase hex digits and comes with a positive revision
        // number. Text that does not start with a number makes stoi throw, which fails the test as
        // well.
        EXPECT_EQ(info.Node.size(), 12u);
        EXPECT_EQ(info.Node.find_first_not_of("0123456789abcdef"), std::string::npos) << info.Node;
        EXPECT_GT(std::stoi(info.Revision), 0);
    }
}

}  // namespace
