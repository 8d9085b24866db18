/*
 * Pins what a later run of the output tree leaves, rewrites or removes in a folder an earlier run
 * filled. A run is one OutputTree that takes its write calls and then finish, after which changed
 * is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/artgen/OutputTree.h"
#include "../support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

class OutputTreeTest : public ::testing::Test {
protected:
    // Declared before dir, which is initialised from it; members are built in declaration order.
    testsupport::ScratchFolder scratch{"artgen-out"};
    // A folder the tree has to make itself, as the build's first run does.
    const fs::path dir = scratch / "out";
};

TEST_F(OutputTreeTest, RewritesOnlyChangedFiles) {
    {
        artgen::OutputTree t(dir.string());
        t.write("a/one.txt", std::string("same"));
        t.write("two.txt", std::string("old"));
        t.finish();
        // Files that did not exist before count as changed.
        EXPECT_EQ(t.changed(), 2);
    }
    // Equal content alone would not show a rewrite, so the time stamp is compared too.
    auto before = fs::last_write_time(dir / "a/one.txt");
    artgen::OutputTree t(dir.string());
    t.write("a/one.txt", std::string("same"));
    t.write("two.txt", std::string("new"));
    t.finish();
    EXPECT_EQ(t.changed(), 1);
    EXPECT_EQ(fs::last_write_time(dir / "a/one.txt"), before);
    std::ifstream in(dir / "two.txt");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "new");
}

TEST_F(OutputTreeTest, RemovesWhatTheLastRunMadeAndThisOneDidNot) {
    {
        artgen::OutputTree t(dir.string());
        t.write("keep.txt", std::string("k"));
        t.write("gone/old.txt", std::string("o"));
        t.finish();
    }
    // Written between the runs and through no tree. The temporary stream closes at the end of the
    // statement.
    std::ofstream(dir / "someone_elses.txt") << "x";
    artgen::OutputTree t(dir.string());
    t.write("keep.txt", std::string("k"));
    t.finish();
    EXPECT_TRUE(fs::exists(dir / "keep.txt"));
    EXPECT_FALSE(fs::exists(dir / "gone/old.txt"));
    EXPECT_TRUE(fs::exists(dir / "someone_elses.txt")) << "files artgen did not make are left alone";
}

TEST_F(OutputTreeTest, TwoFilesForOnePathIsAFault) {
    artgen::OutputTree t(dir.string());
    t.write("x.png", std::string("1"));
    // The fault shows at the second write, before any finish.
    EXPECT_THROW(t.write("x.png", std::string("2")), std::runtime_error);
}

}  // namespace
