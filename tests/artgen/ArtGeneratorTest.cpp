/*
 * Runs the whole art generator on descriptions written into a scratch folder and inspects the
 * output tree. A test first writes its descriptions below content/art, then calls run, which
 * passes both folders to ArtGenerator::Run and collects faults in the caller's Diagnostics. One
 * test proves that a fault holds back the entire output, the other that the same input gives the
 * same bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/artgen/ArtGenerator.h"
#include "../support/ScratchFolder.h"

namespace fs = std::filesystem;
using artgen::ArtGenerator;

namespace {

class ArtGeneratorRun : public ::testing::Test {
protected:
    // Makes the input folders alone; the output folder is left to the generator, so its absence
    // can show that nothing was written.
    void SetUp() override { fs::create_directories(root / "content/art/items"); }
    void description(const std::string& rel, const std::string& text) {
        std::ofstream(root / "content/art" / rel) << text;
    }
    bool run(artgen::Diagnostics& d, bool preview = false) {
        std::ostringstream log;
        return ArtGenerator::Run({(root / "content/art").string(), (root / "out").string(), preview}, d, log);
    }
    // Must stand before root, which is initialised from its path.
    testsupport::ScratchFolder scratch{"artgen-run"};
    const fs::path root = scratch.path();
};

const char* kPot = R"(kind: item
name: Pot
drawing: flowerpot
folder: Sprites/Pot/
prefab: Prefabs/Items/Pot
cell: [70, 140]
anchor: [35, 136]
animations:
  - {state: Flower, look: idle, frames: 2, fps: 4, loop: true}
)";

TEST_F(ArtGeneratorRun, AFaultyDescriptionIsReportedWithItsFileAndLineAndNothingIsWritten) {
    // A sound description beside the broken one: its output must be held back as well.
    description("items/pot.yaml", kPot);
    description("items/broken.yaml", "kind: item\nname: B\ndrawing: bucket\nfolder: B/\nprefab: P/B\ncell: [10, 10]\n"
                                     "animations:\n  - {state: N2TrickItemIdleNormal, look: melt}\n");
    artgen::Diagnostics d;
    EXPECT_FALSE(run(d));
    ASSERT_EQ(d.messages().size(), 1u) << d.joined();
    EXPECT_EQ(d.messages()[0].rfind("content/art/items/broken.yaml:8: ", 0), 0u) << d.messages()[0];
    EXPECT_FALSE(fs::exists(root / "out"));
}

TEST_F(ArtGeneratorRun, WritesSheetsAndPrefabAndTheSameBytesEachTime) {
    description("items/pot.yaml", kPot);
    description("sounds.yaml", "kind: sounds\nsounds:\n  - name: ping\n    duration: 0.05\n    voices:\n"
                               "      - {wave: noise, freq: 900, seed: 9}\n");
    artgen::Diagnostics d;
    ASSERT_TRUE(run(d, true)) << d.joined();
    auto bytes = [&](const char* rel) {
        std::ifstream in(root / "out" / rel, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    std::string sheet = bytes("Sprites/Pot/Flower.png"), prefab = bytes("Prefabs/Items/Pot.yaml"),
                sound = bytes("Sound/sfx_hi/ping.wav"), preview = bytes("preview.png");
    ASSERT_FALSE(sheet.empty());
    EXPECT_NE(prefab.find("TextureFileName: Flower"), std::string::npos);
    EXPECT_NE(prefab.find("OriginalWidth: 140"), std::string::npos) << prefab;  // two cells side by side
    // The anchor [35, 136] comes back negated, as the shift from the anchor to the cell's top left
    // corner.
    EXPECT_NE(prefab.find("DeltaLocation: [-35, -136]"), std::string::npos) << prefab;
    // A 44-byte WAV header and 1103 samples of two bytes, 2250 bytes together.
    EXPECT_EQ(sound.size(), 44u + 2u * 1103u);
    // Without this, the comparison below could read files left over from the first run.
    fs::remove_all(root / "out");
    ASSERT_TRUE(run(d, true));
    EXPECT_EQ(bytes("Sprites/Pot/Flower.png"), sheet);
    EXPECT_EQ(bytes("Prefabs/Items/Pot.yaml"), prefab);
    EXPECT_EQ(bytes("Sound/sfx_hi/ping.wav"), sound);
    EXPECT_EQ(bytes("preview.png"), preview);
}

}  // namespace
