/*
 * Tests keeping save slots in a cloud folder at three levels: the packed metadata format, a
 * manager fed native messages by hand, and whole saves and reads through the native library. The
 * library tests share a fixture that points the library at a scratch folder, opens two slots, and
 * runs frames until the callback of each started routine has fired. The last two tests work as a
 * pair: one runs this program again as a child that commits without pause, kills it after
 * different delays, and reads the slot back to see that its metadata and data belong to the same
 * save.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StartUpWorld.h"
#include "engine/core/Log.h"
#include "framework/CloudSaveManager.h"
#include "framework/CloudSaveSlot.h"
#include "framework/CoreFrameworkController.h"
#include "framework/FrameworkObject.h"
#include "framework/Gzip.h"

using Cloud = QV::CloudSaveManager;
using QV::Gzip;

namespace {

Cloud::Bytes B(const std::string& s) { return Cloud::Bytes(s.begin(), s.end()); }

TEST(CloudSave, MetadataIsKeyValueLinesGzippedAndRefusedWithItsText) {
    const Cloud::MetaData meta{{"title", "Level 3"}, {"time", "12:40"}};
    const std::optional<Cloud::Bytes> packed = Cloud::EncodeMetaData(meta);
    ASSERT_TRUE(packed);
    // The title comes before the time here, so the pairs are written in the order given, not
    // sorted by key.
    EXPECT_EQ(Gzip::Decompress(*packed), B("title=Level 3\ntime=12:40\n"));
    EXPECT_EQ(Cloud::DecodeMetaData(*packed), meta);
    // An empty table still packs into a valid payload and comes back as an empty table, which is
    // not the same as an absent one.
    EXPECT_EQ(Cloud::DecodeMetaData(*Cloud::EncodeMetaData({})), Cloud::MetaData{});

    struct Case {
        Cloud::MetaData meta;
        const char* text;
    };
    // The first case has a bad value and the second a bad key; the message about a value names its
    // key as well. The key's line break appears raw in the log, while the '\\n' in the list of
    // invalid characters is a backslash and a letter.
    const Case refused[] = {
        {{{"a", "x=y"}}, "Value \"x=y\" (Key: \"a\") contains an invalid character. Invalid characters are '=' and '\\n'"},
        {{{"a\nb", "x"}}, "Key \"a\nb\" contains an invalid character. Invalid characters are '=' and '\\n'"},
    };
    for (const Case& c : refused) {
        engine::LogCapture log;
        EXPECT_FALSE(Cloud::EncodeMetaData(c.meta));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.text)) << c.text;
    }
}

TEST(CloudSave, AnUnpackedPayloadMustBeWholeAndSmall) {
    // The gzip stream itself is whole, so this refusal comes from reading the lines: a key may
    // appear once, and a repeat is an error rather than the last value winning.
    const Cloud::Bytes packed = Gzip::Compress(B("k=v\nk=w\n"));
    std::string why;
    EXPECT_FALSE(Cloud::DecodeMetaData(packed, &why));
    EXPECT_NE(why.find("given twice"), std::string::npos) << why;

    // A gzip stream ends with eight bytes, a four-byte check sum and then the four-byte unpacked
    // size, so cutting four takes off exactly the size.
    Cloud::Bytes cut(packed.begin(), packed.end() - 4);  // no size at the end
    EXPECT_FALSE(Gzip::Decompress(cut, &why));
    Cloud::Bytes flipped = packed;
    // The check sum takes the places size - 8 to size - 5, so size - 6 falls inside it and the
    // packed data before it stays intact.
    flipped[flipped.size() - 6] ^= 0x40;  // the check sum
    EXPECT_FALSE(Gzip::Decompress(flipped, &why));
    Cloud::Bytes trailing = packed;
    trailing.push_back(0);
    EXPECT_FALSE(Gzip::Decompress(trailing, &why));
    EXPECT_EQ(why, "bytes after the stream's end");

    // One byte over the limit is the smallest payload that must fail. A run of one letter packs
    // very small, so the limit has to be on the unpacked size, not on the size of the input.
    const Cloud::Bytes bomb = Gzip::Compress(Cloud::Bytes(Gzip::kMaxUnpacked + 1, 'a'));
    EXPECT_FALSE(Gzip::Decompress(bomb, &why));
    EXPECT_EQ(why, "unpacks past 64 MiB");
}

TEST(CloudSave, ABrokenPayloadOrAShortMessageEndsWithAFailureNotSilence) {
    // No Init and no library are used here: the messages are handed straight to the manager, and
    // the event has fired by the time each call returns.
    auto m = std::make_shared<Cloud>();
    std::vector<std::string> heard;
    // Each event is noted as code/slot, with " table" added when metadata came along, so "0/1
    // table" is a success for slot 1.
    m->SlotMetaDataReceived.Subscribe([&](Cloud::Result r, int32_t slot, std::optional<Cloud::MetaData> t) {
        heard.push_back(std::to_string(static_cast<int>(r.Code)) + "/" + std::to_string(slot) + (t ? " table" : ""));
    });
    // The slot is the last of the four arguments. A payload that cannot be unpacked turns the
    // reported code 0 into a failure that still names slot 2; with two arguments there is no slot
    // to read, so the failure carries -1.
    m->OnNativeMessageReceived(5, "", std::vector<std::string>{"0", "0", "local", "2"}, B("not gzip"));
    m->OnNativeMessageReceived(5, "", std::vector<std::string>{"0", "0"}, std::nullopt);
    m->OnNativeMessageReceived(5, "", std::vector<std::string>{"0", "0", "local", "1"}, *Cloud::EncodeMetaData({{"a", "b"}}));
    EXPECT_EQ(heard, (std::vector<std::string>{"1/2", "1/-1", "0/1 table"}));

    int saved = 0;
    // Counts only a failed result for slot -1, so a success or another slot number would leave the
    // count at 0.
    m->SlotSaved.Subscribe([&](Cloud::Result r, int32_t slot) { saved += !r.ok() && slot == -1; });
    m->SaveSlot(-1);
    EXPECT_EQ(saved, 1);
    // A slot that does not exist has file time 0. The Unix epoch lies 11,644,473,600 seconds after
    // the start of 1601, hence the negative number.
    EXPECT_EQ(m->GetCreatedTime(-1).UnixSeconds(), -11644473600LL) << "time 0 is 1601-01-01";
}

// Runs the manager against the real library in a scratch folder. Reset before and after each test
// keeps slots and handlers from carrying over through the shared instance.
class CloudLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set before InitAsync, so the slots are opened in scratch space.
        world.Start<QV::CoreFrameworkController>();
        auto set = QV::NativeLibrary::Entry<void (*)(const char*, const char*)>("UserManager_setBackendData");
        set("cloudFolder", (world.scratch / "cloud").c_str());
        Cloud::Instance()->Reset();
        bool ready = false;
        Run(Cloud::Instance()->InitAsync(2, [&](const Cloud::Result& r) { ready = r.ok(); }), [&] { return ready; });
        ASSERT_TRUE(ready);
    }
    void TearDown() override { Cloud::Instance()->Reset(); }
    // Starts the routine on the host object and runs frames until done holds or the limit is
    // reached, so callers still check their result afterwards. Callbacks capture the caller's
    // locals by reference, so done should wait for the callback itself.
    template <class F> void Run(engine::Routine r, F&& done) {
        QV::Framework::HostObject()->GetComponent<QV::FrameworkObject>()->StartCoroutine(std::move(r));
        world.RunUntil(done, 2);
    }
    // Saves one slot and waits for the outcome. CANCELLED marks "no answer yet"; a save that
    // really ended with that code would look unanswered and use up the whole wait.
    Cloud::Result Save(int32_t slot, const Cloud::MetaData& meta, const std::string& data) {
        Cloud::Result got = Cloud::CreateManagedResult(Cloud::ResultCode::CANCELLED);
        QV::CloudSaveSlot s(slot);
        Run(s.Save(meta, B(data), [&](const Cloud::Result& r) { got = r; }),
            [&] { return got.Code != Cloud::ResultCode::CANCELLED; });
        return got;
    }
    fwtest::StartUpWorld world;
};

TEST_F(CloudLibrary, ASlotRoundTripsWithItsTimesAndASecondSaveKeepsTheFirstTime) {
    Cloud& m = *Cloud::Instance();
    ASSERT_EQ(m.Slots().size(), 2u);
    EXPECT_FALSE(m.SlotExists(1));
    ASSERT_TRUE(Save(1, {{"title", "Level 3"}}, "records").ok());
    EXPECT_TRUE(m.SlotExists(1));
    const Cloud::FileTime created = m.GetCreatedTime(1);
    // Created times come from the library, so a few seconds of difference from the test's own
    // clock are allowed.
    EXPECT_NEAR(static_cast<double>(created.UnixSeconds()), static_cast<double>(std::time(nullptr)), 5);
    ASSERT_TRUE(Save(1, {{"title", "Level 4"}}, "more records").ok());
    EXPECT_EQ(m.GetCreatedTime(1).since1601, created.since1601);
    // Equality is allowed because both saves may fall within the same tick of the clock.
    EXPECT_GE(m.GetModifiedTime(1).since1601, created.since1601);

    std::optional<Cloud::MetaData> meta;
    std::optional<Cloud::Bytes> data;
    // Separate flags end the wait even when a read fails and hands over an absent value.
    bool gotMeta = false, gotData = false;
    Run(m.Slots()[1]->GetMetaData([&](const Cloud::Result&, const std::optional<Cloud::MetaData>& t) {
        meta = t;
        gotMeta = true;
    }),
        [&] { return gotMeta; });
    Run(m.Slots()[1]->GetSaveData([&](const Cloud::Result&, const std::optional<Cloud::Bytes>& d) {
        data = d;
        gotData = true;
    }),
        [&] { return gotData; });
    EXPECT_EQ(meta, (Cloud::MetaData{{"title", "Level 4"}}));
    EXPECT_EQ(data, B("more records"));
}

TEST_F(CloudLibrary, TheAccountIsTheFolderAndADeletedSlotIsGone) {
    Cloud& m = *Cloud::Instance();
    std::optional<Cloud::AccountStatus> status;
    Run(m.GetAccountStatusAsync([&](const Cloud::Result&, Cloud::AccountStatus a) { status = a; }),
        [&] { return status.has_value(); });
    EXPECT_EQ(status, Cloud::AccountStatus::AVAILABLE);
    ASSERT_TRUE(Save(1, {{"a", "1"}}, "x").ok());
    std::optional<bool> deleted;
    Run(m.DeleteSlotAsync(1, [&](const Cloud::Result& r) { deleted = r.ok(); }), [&] { return deleted.has_value(); });
    EXPECT_EQ(deleted, true);
    EXPECT_FALSE(m.SlotExists(1));
    // A folder that cannot be made is no place to keep slots.
    std::ofstream(world.scratch / "file") << "x";
    // The new path lies below a plain file, so the directory cannot be made whatever rights the
    // user has.
    QV::NativeLibrary::Entry<void (*)(const char*, const char*)>("UserManager_setBackendData")(
        "cloudFolder", (world.scratch / "file/cloud").c_str());
    // Without this the wait would end at once on the earlier answer.
    status.reset();
    Run(m.GetAccountStatusAsync([&](const Cloud::Result&, Cloud::AccountStatus a) { status = a; }),
        [&] { return status.has_value(); });
    EXPECT_EQ(status, Cloud::AccountStatus::RESTRICTED);
}

TEST_F(CloudLibrary, TheLibraryRefusesASlotPastTheCountAndACommitWithNothingStaged) {
    Cloud& m = *Cloud::Instance();
    // Two slots were opened, numbered 0 and 1, so 2 is the first number past the end.
    EXPECT_FALSE(m.SetSlotData(2, B("x")));
    EXPECT_FALSE(Save(2, {}, "x").ok());
    // A commit takes what was staged with it: the next one has nothing and fails.
    ASSERT_TRUE(Save(0, {{"a", "1"}}, "first").ok());
    Cloud::Result again = Cloud::CreateManagedResult(Cloud::ResultCode::CANCELLED);
    Run(m.SaveSlotAsync(0, [&](const Cloud::Result& r) { again = r; }),
        [&] { return again.Code != Cloud::ResultCode::CANCELLED; });
    EXPECT_EQ(again.Code, Cloud::ResultCode::UNKNOWN_ERROR);
}

// Killed while writing, the slot is always the old pair or the new one. The
// writer is this test program started again on its own (a forked copy would
// have no library thread), committing big new pairs until it is killed.
TEST(CloudChild, CommitsUntilKilled) {
    // In an ordinary run the variable is not set and the test is skipped; with it set, the loop
    // below has no end and the process must be killed from outside.
    const char* folder = std::getenv("PRANKO_CLOUD_CHILD");
    if (!folder) GTEST_SKIP() << "only as the writer of the kill test";
    // Nothing of its own on disk: it is killed, and would leave it behind.
    QV::NativeLibrary::Reopen(fwtest::kLibrary);
    QV::Framework::SetHeadless(true);
    QV::Framework::Init();
    QV::NativeLibrary::Entry<void (*)(const char*, const char*)>("UserManager_setBackendData")("cloudFolder", folder);
    Cloud& m = *Cloud::Instance();
    m.Init(1);
    // 4 MiB, which makes a commit long enough to be hit by a kill. The parent compares against the
    // same size and letter, so the two must be changed together.
    const std::string big(4 << 20, 'n');
    for (;;) {
        // A commit uses up what was staged, so both halves are staged again on every turn.
        m.SetSlotMetaData(0, Cloud::MetaData{{"v", "new"}});
        m.SetSlotData(0, B(big));
        m.SaveSlot(0);
        QV::Framework::Update();
    }
}

TEST_F(CloudLibrary, AKillDuringTheCommitLeavesTheOldPairOrTheNew) {
    const std::string big(4 << 20, 'n');
    ASSERT_TRUE(Save(0, {{"v", "old"}}, "old").ok());
    const std::string folder = (world.scratch / "cloud").string();
    int fresh = 0;
    // The delays aim at different moments, from before the first commit to well into the loop. The
    // slot is not put back between rounds: once a child has committed, later rounds start from the
    // new pair.
    for (int delayMicros : {0, 3000, 30000, 150000, 400000}) {
        SCOPED_TRACE(delayMicros);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set after the fork, so the parent's environment stays as it was and its own run of
            // the child test is skipped.
            setenv("PRANKO_CLOUD_CHILD", folder.c_str(), 1);
            execl("/proc/self/exe", "framework_tests", "--gtest_filter=CloudChild.CommitsUntilKilled", nullptr);
            _exit(127);
        }
        usleep(static_cast<useconds_t>(delayMicros));
        kill(child, SIGKILL);
        // Waiting for the child's end makes sure that nobody is writing while the slot is read.
        waitpid(child, nullptr, 0);
        std::optional<Cloud::MetaData> meta;
        std::optional<Cloud::Bytes> data;
        int got = 0;
        Cloud& m = *Cloud::Instance();
        Run(m.GetSlotMetaDataAsync(0, [&](const Cloud::Result&, const std::optional<Cloud::MetaData>& t) { meta = t, ++got; }),
            [&] { return got == 1; });
        Run(m.GetSlotDataAsync(0, [&](const Cloud::Result&, const std::optional<Cloud::Bytes>& d) { data = d, ++got; }),
            [&] { return got == 2; });
        ASSERT_TRUE(meta && data);
        // Both halves must come from the same save: new metadata beside old data matches neither
        // line and fails.
        const bool old = *meta == Cloud::MetaData{{"v", "old"}} && *data == B("old");
        const bool isNew = *meta == Cloud::MetaData{{"v", "new"}} && *data == B(big);
        EXPECT_TRUE(old || isNew);
        fresh += isNew;
    }
    // If every child died before its first commit, the checks above would pass on the old pair
    // alone and prove nothing.
    EXPECT_GT(fresh, 0) << "the writer never got a commit through";
}

}  // namespace
