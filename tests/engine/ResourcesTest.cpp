/*
 * Tests loading by path, from the virtual file system up to finished textures, clips and texts. A
 * fixture fills a scratch folder and mounts it. Resources then checks the path, finds a file by
 * trying extensions without regard to case, decodes it, through a device where one is set, and
 * remembers the result while somebody holds it. Vfs and Resources keep process-wide state, so both
 * are undone after each test, and the search path decides which file wins.
 */
#include <gtest/gtest.h>

#include "engine/backend/HeadlessAudioDevice.h"
#include "engine/backend/HeadlessGraphicsDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Vfs.h"
#include "ScratchDir.h"

using namespace engine;
using enginetest::MakeJpeg;
using enginetest::MakePng;
using enginetest::MakeWav;
using enginetest::MakeZip;
using enginetest::ScratchDir;

namespace {

// One content folder per test, mounted alone; everything is undone afterwards.
class ResourcesTest : public ::testing::Test {
protected:
    // Files are written before the mount because folder contents are remembered once looked at.
    // Odd spellings such as Hero.PNG and Creak.WAV are there for the lookups that ignore case, and
    // the differing picture sizes tell a test which file was loaded.
    void SetUp() override {
        ASSERT_TRUE(Vfs::Init(nullptr));
        Resources::Reset();
        dir.Write("Sprites/Hero.PNG", MakePng(32, 48));
        dir.Write("Sprites/Door.jpeg", MakeJpeg(640, 480));
        dir.Write("Sprites/Both.png", MakePng(1, 1));
        dir.Write("Sprites/Both.jpg", MakeJpeg(2, 2));
        dir.Write("Sprites/Broken.png", std::string("not a picture"));
        dir.Write("sounds/Creak.WAV", MakeWav(8000, 12000));
        dir.Write("sounds/Theme.ogg", std::string("OggS-not-decoded-here"));
        dir.Write("BuildSettings/BuildSettings", std::string("L101\nL102\n"));
        dir.Write("Text/Strings.TXT", std::string("\xEF\xBB\xBFhello"));
        dir.Write("Text/Blob.bytes", std::string("\xEF\xBB\xBFraw"));
        ASSERT_TRUE(Vfs::Mount(dir.path().string()));
    }
    // Unmounts whatever is still on the search path, including folders a test mounted itself, so
    // the next test sees its own folder alone.
    void TearDown() override {
        Resources::Reset();
        for (const auto& p : Vfs::SearchPath()) Vfs::Unmount(p);
    }
    ScratchDir dir;
};

TEST(ResourcePathRules, RefusesPathsThatCouldLeaveTheContentFolders) {
    struct Case {
        const char* path;
        bool safe;
    };
    // A path passes when its parts are plain names joined by single forward slashes. Empty, "."
    // and ".." parts are refused, as are backslashes, a leading or trailing slash and a drive
    // letter. A dot inside a name, as in c.d, is allowed.
    const Case cases[] = {
        {"Sprites/Hero", true},
        {"Hero", true},
        {"a/b/c.d", true},
        {"", false},
        {"/etc/passwd", false},
        {"../secret", false},
        {"Sprites/../../secret", false},
        {"Sprites/..", false},
        {"./Hero", false},
        {"Sprites\\Hero", false},
        {"Sprites//Hero", false},
        {"Sprites/", false},
        {"C:/Windows", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << "'" << c.path << "'";
    // The explicit length of 3 keeps the zero byte and the b in the view; built from the bare
    // literal it would end after "a" and pass as a plain name.
    EXPECT_FALSE(Resources::IsSafePath(std::string_view("a\0b", 3)));
}

TEST_F(ResourcesTest, RefusedPathLoadsNothingAndWarnsOnce) {
    dir.Write("secret.png", MakePng(1, 1));
    // With Sprites mounted as well, ../secret would lead from there to a picture that really
    // exists, so the null result comes from the refusal and not from a missing file.
    ASSERT_TRUE(Vfs::Mount((dir.path() / "Sprites").string(), true));
    LogCapture log;
    EXPECT_EQ(Resources::LoadTexture("../secret"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'../secret' refused"));
}

// A folder mounted at a mount point shows its files below it; one that would step out is refused.
TEST_F(ResourcesTest, AMountPointPutsAFoldersFilesBelowIt) {
    dir.Write("bundle/Hero.png", MakePng(3, 4));
    ASSERT_TRUE(Vfs::Mount((dir.path() / "bundle").string(), true, "Bundled/Sprites"));
    TexturePtr hero = Resources::LoadTexture("Bundled/Sprites/Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->width(), 3);
    // The folder's files appear below the mount point only, not at the root as well.
    EXPECT_FALSE(Vfs::Exists("Hero.png"));
    LogCapture log;
    // The third one starts inside but climbs two levels after going down one, so it ends outside
    // as well.
    for (const char* bad : {"../out", "/abs", "a/../../b"})
        EXPECT_FALSE(Vfs::Mount((dir.path() / "bundle").string(), true, bad));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(ResourcesTest, ProbesExtensionsIgnoringCase) {
    TexturePtr hero = Resources::LoadTexture("sprites/hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->width(), 32);
    EXPECT_EQ(hero->height(), 48);
    // The texture keeps the path as it was asked for, while Resolve below gives the spelling on
    // disk, extension included.
    EXPECT_EQ(hero->path(), "sprites/hero");

    TexturePtr door = Resources::LoadTexture("SPRITES/DOOR");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->width(), 640);
    EXPECT_EQ(door->height(), 480);

    AudioClipPtr creak = Resources::LoadAudioClip("Sounds/creak");
    ASSERT_NE(creak, nullptr);
    // The WAV is made with 8000 and 12000, and 12000 / 8000 = 1.5 seconds.
    EXPECT_DOUBLE_EQ(creak->length(), 1.5);

    EXPECT_EQ(Resources::Resolve("sprites/hero", {".png"}), "Sprites/Hero.PNG");
}

TEST_F(ResourcesTest, ExtensionListOrderDecides) {
    TexturePtr both = Resources::LoadTexture("Sprites/Both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->width(), 1);  // .png comes before .jpg
}

TEST_F(ResourcesTest, TextLoadsExtensionlessFilesAndDropsByteOrderMark) {
    TextAssetPtr build = Resources::LoadText("BuildSettings/BuildSettings");
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(build->text(), "L101\nL102\n");

    TextAssetPtr strings = Resources::LoadText("text/strings");
    ASSERT_NE(strings, nullptr);
    // The three bytes EF BB BF in front of "hello" are dropped. Left in, they would become part of
    // the first string in the file.
    EXPECT_EQ(strings->text(), "hello");

    TextAssetPtr blob = Resources::LoadText("Text/Blob");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->text(), "\xEF\xBB\xBFraw");  // .bytes stays as it is
}

TEST_F(ResourcesTest, MissingResourceGivesNoneAndOneWarningNamingPathAndKind) {
    struct Case {
        const char* path;
        // The loaders return different pointer types, so each is wrapped to give a plain bool; the
        // lambdas capture nothing and therefore fit a function pointer.
        bool (*load)(const char*);
        const char* kind;
    };
    // A file of another kind does not count: sounds/Creak exists as a sound, yet asking for it as
    // a texture is a miss like any other.
    const Case cases[] = {
        {"Sprites/Nobody", [](const char* p) { return Resources::LoadTexture(p) != nullptr; }, "texture"},
        {"sounds/Creak", [](const char* p) { return Resources::LoadTexture(p) != nullptr; }, "texture"},
        {"Sprites/Hero", [](const char* p) { return Resources::LoadAudioClip(p) != nullptr; }, "audio"},
        {"Nowhere/Strings", [](const char* p) { return Resources::LoadText(p) != nullptr; }, "text"},
        {"Sprites", [](const char* p) { return Resources::LoadText(p) != nullptr; }, "text"},  // a folder
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the count at one for a single load.
        LogCapture log;
        EXPECT_FALSE(c.load(c.path)) << c.path;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.path;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.path)) << c.path;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.kind)) << c.path;
    }
}

TEST_F(ResourcesTest, UnreadableContentIsReported) {
    LogCapture log;
    EXPECT_EQ(Resources::LoadTexture("Sprites/Broken"), nullptr);
    // The file was found but could not be decoded, so the warning names it with its extension and
    // not just the path asked for.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sprites/Broken.png"));
    // Without a sound device an unknown format still loads, with no length.
    AudioClipPtr theme = Resources::LoadAudioClip("sounds/theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->length(), 0);
}

TEST_F(ResourcesTest, CacheKeepsOneObjectWhileHeld) {
    TexturePtr a = Resources::LoadTexture("Sprites/Hero");
    // Differences in case lead to the same cache entry, so both callers share one object.
    EXPECT_EQ(Resources::LoadTexture("sprites/HERO"), a);
    EXPECT_EQ(Resources::cachedCount(), 1u);

    // The returned pointer dies at the end of this statement. The cache does not keep the object
    // alive, so the weak pointer is expired at once, yet the dead entry is counted until
    // UnloadUnusedAssets sweeps it.
    std::weak_ptr<Texture> door = Resources::LoadTexture("Sprites/Door");
    EXPECT_TRUE(door.expired());  // nobody held it
    EXPECT_EQ(Resources::cachedCount(), 2u);
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::cachedCount(), 1u);
    EXPECT_EQ(Resources::LoadTexture("Sprites/Hero"), a);

    // Forgets the entry even though a still holds the texture; the next load therefore builds a
    // second object.
    Resources::Unload("SPRITES/hero");
    EXPECT_EQ(Resources::cachedCount(), 0u);
    TexturePtr b = Resources::LoadTexture("Sprites/Hero");
    // Because a is still alive, the new object cannot have been given the same address, so the
    // comparison is reliable.
    EXPECT_NE(b, a);
    EXPECT_EQ(a->width(), 32);  // the old holder keeps its copy
}

TEST_F(ResourcesTest, OneNameOfDifferentKindsIsCachedApart) {
    // Written after the mount but before the first lookup, so no Refresh is needed for the files
    // to be found.
    dir.Write("Mixed/Thing.png", MakePng(3, 3));
    dir.Write("Mixed/Thing.txt", std::string("words"));
    TexturePtr t = Resources::LoadTexture("Mixed/Thing");
    TextAssetPtr x = Resources::LoadText("Mixed/Thing");
    ASSERT_NE(t, nullptr);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->text(), "words");
    // The kind is part of the cache key. With the path alone, the text request would run into the
    // texture's entry.
    EXPECT_EQ(Resources::cachedCount(), 2u);
}

TEST_F(ResourcesTest, MountOrderIsSearchOrderAndFoldersMatchAcrossMounts) {
    ScratchDir second;
    second.Write("Sprites/Hero.png", MakePng(7, 7));
    second.Write("SPRITES/Extra.png", MakePng(5, 5));
    ASSERT_TRUE(Vfs::Mount(second.path().string()));
    // Both mounts hold this path, 32 wide in the first and 7 wide in the second.
    EXPECT_EQ(Resources::LoadTexture("Sprites/Hero")->width(), 32);  // first mount wins
    // Both spellings of the folder are searched.
    TexturePtr extra = Resources::LoadTexture("sprites/extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->width(), 5);

    // Without the reset, what was remembered under the old mount order could hide the effect of
    // the new one.
    Resources::Reset();
    ASSERT_TRUE(Vfs::Unmount(second.path().string()));
    ASSERT_TRUE(Vfs::Mount(second.path().string(), /*prepend=*/true));
    EXPECT_EQ(Resources::LoadTexture("Sprites/Hero")->width(), 7);
    // Names the mount that supplies the file, not the folder the file sits in.
    EXPECT_EQ(Vfs::RealDir("Sprites/Hero.png"), second.path().string());
}

TEST_F(ResourcesTest, RememberedLookupsFollowTheSearchPath) {
    // A miss is remembered too: a mount or an unmount must forget it.
    EXPECT_FALSE(Resources::HasTexture("Sprites/Late"));
    // Asks Vfs as well as Resources, so that each has a miss to remember before the mount below.
    EXPECT_FALSE(Vfs::Exists("Sprites/Late.png"));
    ScratchDir late;
    late.Write("Sprites/Late.png", MakePng(4, 4));
    ASSERT_TRUE(Vfs::Mount(late.path().string()));
    EXPECT_TRUE(Resources::HasTexture("Sprites/Late"));
    EXPECT_TRUE(Vfs::IsFile("Sprites/Late.png"));
    EXPECT_EQ(Vfs::RealDir("Sprites/Late.png"), late.path().string());
    ASSERT_TRUE(Vfs::Unmount(late.path().string()));
    EXPECT_FALSE(Resources::HasTexture("Sprites/Late"));
    // An empty string is the answer when no mount holds the file.
    EXPECT_EQ(Vfs::RealDir("Sprites/Late.png"), "");

    // A file written into a mounted folder shows once the folders are looked at again.
    dir.Write("Sprites/New.png", MakePng(2, 2));
    // Still a miss: the Sprites folder has been looked at already, and writing to disk does not
    // tell Vfs. Refresh is what makes it look again.
    EXPECT_FALSE(Resources::HasTexture("Sprites/New"));
    Vfs::Refresh();
    EXPECT_TRUE(Resources::HasTexture("Sprites/New"));
}

TEST_F(ResourcesTest, EarlierMountBeatsExtensionOrder) {
    ScratchDir overrides;
    // The prepended mount offers only a .jpg, while the fixture's folder has Hero.PNG and .png is
    // tried first within one mount. The width of 3 shows that mounts are compared before
    // extensions, so an override may use another format.
    overrides.Write("sprites/hero.jpg", MakeJpeg(3, 4));
    ASSERT_TRUE(Vfs::Mount(overrides.path().string(), /*prepend=*/true));
    TexturePtr hero = Resources::LoadTexture("Sprites/Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->width(), 3);
}

TEST_F(ResourcesTest, ArchiveFromMemoryIsSearchedUntilUnmounted) {
    std::vector<uint8_t> zip = MakeZip({{"Bundle/Note.txt", "from the bundle"}, {"Sprites/Hero.txt", "shadow"}});
    ASSERT_TRUE(Vfs::MountMemory(zip, "extra.zip", /*prepend=*/true));
    // Overwrites the caller's bytes; the reads below would fail if the mount still pointed into
    // this vector.
    zip.assign(zip.size(), 0);  // the file system holds its own copy
    EXPECT_EQ(Vfs::ReadText("Bundle/Note.txt").value_or(""), "from the bundle");
    TextAssetPtr note = Resources::LoadText("bundle/note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "from the bundle");
    // A memory archive has no path on disk, so the name given at mount time is the handle for
    // unmounting it.
    ASSERT_TRUE(Vfs::Unmount("extra.zip"));
    EXPECT_FALSE(Vfs::Exists("Bundle/Note.txt"));

    LogCapture log;
    // Three bytes are no archive, so the mount fails and the error carries the given name.
    EXPECT_FALSE(Vfs::MountMemory({1, 2, 3}, "junk.zip"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "junk.zip"));
}

TEST_F(ResourcesTest, VfsReportsFilesFoldersAndListings) {
    EXPECT_TRUE(Vfs::IsFile("Sprites/Hero.PNG"));
    EXPECT_FALSE(Vfs::IsFile("Sprites"));
    EXPECT_TRUE(Vfs::IsDirectory("Sprites"));
    EXPECT_FALSE(Vfs::Exists("sprites/hero.png"));  // the file system itself is case-sensitive
    EXPECT_FALSE(Vfs::ReadBytes("Sprites/Nothing.png").has_value());
    auto root = Vfs::List("");
    EXPECT_NE(std::find(root.begin(), root.end(), "sounds"), root.end());

    LogCapture log;
    EXPECT_FALSE(Vfs::Mount((dir.path() / "does-not-exist").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "does-not-exist"));
}

// Stands in for a real backend: every picture is 7×9 and carries a native handle.
class FakeGraphics : public HeadlessGraphicsDevice {
public:
    FakeGraphics() : HeadlessGraphicsDevice(10, 10) {}
    bool CreateTexture(const std::string& path, const std::vector<uint8_t>& bytes, int& w, int& h,
                       std::shared_ptr<void>& native) override {
        seen.push_back(path);
        w = 7;
        h = 9;
        // Stores the number of bytes received, so the test can tell that the whole encoded file
        // arrived.
        native = std::make_shared<std::size_t>(bytes.size());
        return true;
    }
    std::vector<std::string> seen;
};

// Refuses each clip, to show what a load does when the device cannot decode the file.
class RefusingAudio : public HeadlessAudioDevice {
public:
    bool CreateClip(const std::string&, const std::vector<uint8_t>&, double&, std::shared_ptr<void>&) override {
        return false;
    }
};

TEST_F(ResourcesTest, DecodingGoesThroughTheDevices) {
    FakeGraphics graphics;
    RefusingAudio audio;
    // With devices set, decoding is theirs: the size becomes 7 by 9 although the PNG itself is 32
    // by 48.
    Resources::SetDevices(&graphics, &audio);
    TexturePtr hero = Resources::LoadTexture("sprites/hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->width(), 7);
    ASSERT_NE(hero->native(), nullptr);
    EXPECT_EQ(*static_cast<std::size_t*>(hero->native()), MakePng(32, 48).size());
    // The device is given the spelling found on disk, extension included, and is called once.
    EXPECT_EQ(graphics.seen, std::vector<std::string>{"Sprites/Hero.PNG"});

    LogCapture log;
    // A clip the device refuses loads as null with a warning. With no device set, even a file of
    // unknown format gives a clip of length 0.
    EXPECT_EQ(Resources::LoadAudioClip("sounds/creak"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "sounds/Creak.WAV"));
}

TEST_F(ResourcesTest, ReflectedResourceFieldsLoadByPath) {
    TexturePtr tex;
    // The type of the pointer selects the loader, so a texture field and a text field can share
    // one call.
    EXPECT_TRUE(detail::LoadResource(tex, "Sprites/Hero"));
    ASSERT_NE(tex, nullptr);
    // The path comes back as it was given, so a field can be written out and loaded again.
    EXPECT_EQ(detail::ResourcePath(tex), "Sprites/Hero");

    AudioClipPtr clip = std::make_shared<AudioClip>("old", 1.0);
    EXPECT_TRUE(detail::LoadResource(clip, ""));  // an empty path clears the field
    EXPECT_EQ(clip, nullptr);
    EXPECT_EQ(detail::ResourcePath(clip), "");

    TextAssetPtr text;
    LogCapture log;
    // A missing file returns false and leaves the field null, unlike the empty path above, which
    // also gives null but counts as success.
    EXPECT_FALSE(detail::LoadResource(text, "Text/Missing"));
    EXPECT_EQ(text, nullptr);
}

}  // namespace
