/*
 * Tests loading the native library, finding its entries, and passing its answers to receivers. The
 * fixture opens the built library, sets its options, starts the message bridge and registers a
 * recording receiver, in that order; requests then go out through looked-up entries. An answer
 * reaches the receiver in two steps: the library hands it to the bridge, from its update call or
 * from its own thread, and ProcessMessages passes it on. Further tests open a missing library and
 * one that lacks an entry to see what is logged.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "RecordingReceiver.h"
#include "engine/core/Log.h"
#include "framework/NativeLibrary.h"
#include "framework/NativeMessageHandler.h"
#include "../support/ScratchFolder.h"

using QV::NativeLibrary;
using QV::NativeMessageHandler;
using testsupport::RecordingReceiver;

namespace {

const std::string kLibrary = std::string(PRANKO_BINARY_DIR) + "/src/app/libCoreFrameworkNative.so";
const std::string kLacking = std::string(PRANKO_BINARY_DIR) + "/tests/libCoreFrameworkNativeLacking.so";
constexpr const char* kRead = "android.permission.READ_EXTERNAL_STORAGE";
constexpr const char* kWrite = "android.permission.WRITE_EXTERNAL_STORAGE";

using SetData = void (*)(const char*, const char*);
using Init = void (*)(int32_t);
using Request = void (*)(int32_t, const char* const*, uint32_t);
using Check = int32_t (*)(const char*);
using Update = void (*)();

// Opens the library per test rather than in SetUp, because each test chooses its threading and
// some open another file.
class NativeLibraryTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The bridge is shut down while its library is still loaded; only then is the library
        // swapped for the default one.
        NativeMessageHandler::Shutdown();
        NativeLibrary::Reopen();
    }
    // The library with its data folder in scratch space and its permission module addressing `receiver`.
    void Open(bool threaded) {
        NativeLibrary::Reopen(kLibrary);
        ASSERT_TRUE(NativeLibrary::Available());
        auto set = NativeLibrary::Entry<SetData>("UserManager_setBackendData");
        ASSERT_TRUE(set);
        // The options are set before the bridge starts, so the library knows from the outset
        // whether to answer from its own thread.
        std::filesystem::create_directories(scratch / "data");
        set("dataFolder", (scratch / "data").c_str());
        set("threadedCallbacks", threaded ? "1" : "0");
        ASSERT_TRUE(NativeMessageHandler::Initialize());
        receiver = std::make_shared<RecordingReceiver>();
        // The permission module sends its answers to this id, so the receiver has to be registered
        // before the module's init.
        rid = NativeMessageHandler::RegisterMessageReceiver(receiver);
        NativeLibrary::Entry<Init>("PermissionManager_init")(rid);
    }
    void Ask(int32_t callbackId) {
        // The count passed is 2: the closing null is not part of it.
        const char* list[] = {kRead, kWrite, nullptr};
        NativeLibrary::Entry<Request>("PermissionManager_requestPermissions")(callbackId, list, 2);
    }
    // Frames until `n` answers arrived (bounded).
    void Pump(std::size_t n) {
        auto update = NativeLibrary::Entry<Update>("Platform_updateFramework");
        // Up to 2000 turns of at least a millisecond each, so a lost answer costs some seconds and
        // then fails the caller's check instead of hanging.
        for (int i = 0; i < 2000 && receiver->got.size() < n; ++i) {
            update();
            NativeMessageHandler::ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    testsupport::ScratchFolder scratch;
    std::shared_ptr<RecordingReceiver> receiver;
    int32_t rid = 0;
};

TEST_F(NativeLibraryTest, AnswersWaitForTheUpdateCallByDefault) {
    Open(false);
    Ask(4);
    // Leaves time for an answer to arrive wrongly; without the pause the empty check could pass
    // just by being early.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    NativeMessageHandler::ProcessMessages();
    EXPECT_TRUE(receiver->got.empty()) << "nothing may arrive outside the update call";
    Pump(1);
    ASSERT_EQ(receiver->got.size(), 1u);
    EXPECT_EQ(receiver->got[0].module, "PermissionManager");
    // The request's callback id comes first, then the number of permissions, then each name with
    // its flag.
    EXPECT_EQ(receiver->got[0].args, (std::vector<std::string>{"4", "2", kRead, "1", kWrite, "1"}));
}

TEST_F(NativeLibraryTest, AnswersFromTheLibrarysThreadKeepTheirOrder) {
    Open(true);
    constexpr int kRequests = 200;
    for (int i = 0; i < kRequests; ++i) {
        Ask(i);
        // Handing out messages now and then while requests still go out mixes receiving with
        // arriving, which is where a wrong order would show.
        if (i % 16 == 0) NativeMessageHandler::ProcessMessages();
    }
    Pump(kRequests);
    ASSERT_EQ(receiver->got.size(), static_cast<std::size_t>(kRequests));
    // The first argument is the callback id, so it must equal the position at which the answer
    // arrived.
    for (int i = 0; i < kRequests; ++i) ASSERT_EQ(receiver->got[i].args->at(0), std::to_string(i));
}

TEST_F(NativeLibraryTest, PermissionsAreReadAndWriteChecksOfTheDataFolder) {
    Open(false);
    auto check = NativeLibrary::Entry<Check>("PermissionManager_checkPermission");
    NativeLibrary::Entry<SetData>("UserManager_setBackendData")("dataFolder", (scratch / "fresh").c_str());
    // The order of these three checks matters: checking for reading leaves the folder missing,
    // while checking for writing creates it, so the same read check gives 0 before and 1 after.
    EXPECT_EQ(check(kRead), 0) << "the folder does not exist yet";
    EXPECT_EQ(check(kWrite), 1) << "writing makes it";
    EXPECT_EQ(check(kRead), 1);
    EXPECT_EQ(check("android.permission.CAMERA"), 0);
    EXPECT_EQ(check(nullptr), 0);
    // A data folder that is a file can be neither read nor written as a folder.
    std::ofstream(scratch / "file") << "x";
    NativeLibrary::Entry<SetData>("UserManager_setBackendData")("dataFolder", (scratch / "file").c_str());
    EXPECT_EQ(check(kRead), 0);
    EXPECT_EQ(check(kWrite), 0);
}

TEST_F(NativeLibraryTest, UnloadingWithAnswersInFlightStopsTheThreadFirst) {
    Open(true);
    for (int i = 0; i < 50; ++i) Ask(i);
    NativeMessageHandler::Shutdown();  // joins the library's thread while it may be answering
    NativeMessageHandler::ProcessMessages();
    // Answers that had not been handed out at shutdown are dropped, not delivered late.
    EXPECT_TRUE(receiver->got.empty());
    // Only an unloaded library has stopped its thread; one that stays mapped
    // would go on answering into the bridge until the process exits.
    EXPECT_EQ(dlopen(kLibrary.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST_F(NativeLibraryTest, AMissingLibraryIsOneErrorAndEveryEntryIsNull) {
    testsupport::ScratchFolder empty;
    // The right file name in an empty folder makes the load itself fail.
    NativeLibrary::Reopen((empty / "libCoreFrameworkNative.so").string());
    engine::LogCapture log;
    EXPECT_FALSE(NativeLibrary::Available());
    EXPECT_FALSE(NativeMessageHandler::Initialize());
    EXPECT_EQ(NativeLibrary::Lookup("Platform_initFramework"), nullptr);
    EXPECT_EQ(NativeLibrary::Lookup("Platform_updateFramework"), nullptr);
    // Four calls ran into the missing library, yet just one record may be written.
    EXPECT_EQ(log.records().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "libCoreFrameworkNative.so could not be loaded"));
}

TEST_F(NativeLibraryTest, ALibraryLackingAnEntryNamesItOnceAndTheRestWorks) {
    // This library loads and has other entries, so only the step that needs the missing one fails.
    NativeLibrary::Reopen(kLacking);
    engine::LogCapture log;
    EXPECT_TRUE(NativeLibrary::Available());
    EXPECT_NE(NativeLibrary::Lookup("Platform_initFramework"), nullptr);
    EXPECT_FALSE(NativeMessageHandler::Initialize());
    // Tried a second time to show that the missing entry is not logged again.
    EXPECT_FALSE(NativeMessageHandler::Initialize());
    EXPECT_FALSE(NativeMessageHandler::IsInitialized());
    EXPECT_EQ(log.records().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no entry NativeMessageHandler_RegisterCallbackObject"));
}

TEST_F(NativeLibraryTest, PlatformServicesAnswerFromTheProcess) {
    Open(false);
    auto count = NativeLibrary::Entry<uint32_t (*)()>("Platform_getDetailedMemoryReportCategoryCount")();
    ASSERT_GT(count, 0u);
    // The library fills one value per category into the caller's array, so the array is sized from
    // the count first.
    std::vector<uint64_t> values(count, 0);
    NativeLibrary::Entry<void (*)(uint64_t*)>("Platform_getDetailedMemoryReport")(values.data());
    auto name = NativeLibrary::Entry<char* (*)(uint32_t)>("Platform_getDetailedMemoryReportCategoryName");
    bool sawResident = false;
    for (uint32_t i = 0; i < count; ++i) {
        char* n = name(i);
        ASSERT_NE(n, nullptr);
        if (std::string(n) == "VmRSS") {
            sawResident = true;
            // More than 1 MiB shows that the value is in bytes: Linux reports this figure in
            // kilobytes, and an unconverted number would pass only for a process above 1 GiB.
            EXPECT_GT(values[i], 1024u * 1024u);
        }
        // Each name is a fresh C string that the caller owns and must free.
        std::free(n);
    }
    EXPECT_TRUE(sawResident);
    // The valid indexes end at count - 1; the first one past them gives null.
    EXPECT_EQ(name(count), nullptr);
}

}  // namespace
