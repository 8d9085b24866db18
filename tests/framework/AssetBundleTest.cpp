/*
 * Mounts the asset bundles that the build produced, with one of them damaged, and checks that only
 * this one is refused while content from the others is still found. The build's list is parsed
 * first, the bundles are copied to a scratch folder and one copy is altered, then all are mounted
 * into an emptied Vfs. It needs the bundles to be built beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/ScratchFolder.h"
#include "engine/core/Log.h"
#include "engine/resources/Vfs.h"
#include "framework/ContentManagement/AssetBundleManager.h"
#include "framework/ContentManagement/BundleContent.h"

using QV::ContentManagement::AssetBundles::AssetBundleManager;
using QV::ContentManagement::AssetBundles::BundleContent;
namespace fs = std::filesystem;

namespace {

// The bundles the build made, read with the content folders out of the search path.
TEST(AssetBundles, TheBuiltBundlesHoldTheContentAndAFlippedByteRefusesItsBundle) {
    const fs::path built = fs::path(PRANKO_BINARY_DIR) / "generated/AssetBundles";
    std::ifstream in(built / "BundleContent.json");
    ASSERT_TRUE(in) << "the build writes the bundles' list";
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    std::string error;
    const auto list = BundleContent::Parse(text, error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(list->GetBundleForAsset("Scenes/Level01.yaml"), "basegame_content_scenes");

    testsupport::ScratchFolder scratch("pranko-bundles");
    fs::copy(built / "BaseGame", scratch.path(), fs::copy_options::recursive);
    // The damage is done to the copy, so the build's own bundles stay intact for other runs.
    const fs::path hud = scratch / "basegame_content_hud.zip";
    {
        // Opening with both in and out keeps the existing content, where out alone would empty the
        // file. The size stays the same and only the byte at offset 40 is written. The block
        // closes the stream, so the byte is on disk before mounting.
        std::fstream f(hud, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(40);
        const char flipped = 'Z';
        f.write(&flipped, 1);
    }
    ASSERT_TRUE(engine::Vfs::Init(nullptr));
    // With every folder taken out of the search path, the Exists checks below can only be answered
    // by a bundle.
    for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
    engine::LogCapture log;
    std::vector<std::string> refused;
    const int mounted = AssetBundleManager::MountBundles(*list, scratch.path().string(), refused);
    EXPECT_EQ(refused, (std::vector<std::string>{"basegame_content_hud"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bundle basegame_content_hud refused"));
    // One less than the list holds: a refused bundle does not stop the rest from being mounted.
    EXPECT_EQ(mounted, static_cast<int>(list->GetAllBundles().size()) - 1);
    EXPECT_TRUE(engine::Vfs::Exists("Scenes/Level01.yaml"));
    EXPECT_TRUE(engine::Vfs::Exists("Textures/Flags/english_normal.png"));
    EXPECT_TRUE(engine::Vfs::Exists("BuildScenes.yaml")) << "the loose top files have their bundle";
    for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
}

}  // namespace
