/*
 * Runs the start-up scene on a headless runtime and checks whether, and when, the scene "Entry" is
 * reached. StartUpWorld lays out scratch content, starts a component and steps frames of 1/60 s,
 * so the times compared are simulated seconds with a small tolerance. A probe for a picture,
 * repeated every three seconds, decides when the game may go on; the content check just reports
 * damage. Managers, clock and paths are shared by the process, and the world resets them when it
 * is built and again when it is destroyed.
 */
#include <gtest/gtest.h>

#include "StartUpWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/CoreFrameworkController.h"
#include "framework/DownloadObbExample.h"
#include "framework/FrameworkObject.h"

using fwtest::StartUpWorld;
using QV::CoreFrameworkController;

namespace {

std::size_t HostObjects(engine::Scene& kept) {
    std::size_t n = 0;
    // Adds 0 or 1 for each object. Counting, unlike a search for the first match, also reveals a
    // second host.
    kept.ForEachObject([&n](engine::GameObject& g) { n += g.name() == QV::FrameworkObject::kHostName; });
    return n;
}

TEST(StartUp, WithTheContentThereTheMenuLoadsAfterTheCheckAndOneWait) {
    struct Case {
        const char* name;
        bool damaged;
    };
    for (const Case c : {Case{"whole", false}, Case{"one file damaged", true}}) {
        SCOPED_TRACE(c.name);
        StartUpWorld world;
        // The list now claims one byte for a file that holds the eight bytes of "shipped" and a
        // newline, so its size no longer matches.
        if (c.damaged) world.WriteList({{"content/Scenes/Note.txt", {'x'}}});
        CoreFrameworkController* start = world.Start<CoreFrameworkController>();
        ASSERT_NE(start, nullptr);
        ASSERT_NE(QV::Framework::HostObject(), nullptr);
        world.RunUntil([&] { return world.Scene() == "Entry"; }, 20);
        // RunUntil also returns when its time is up or the runtime wants to quit, so the scene has
        // to be checked again.
        EXPECT_EQ(world.Scene(), "Entry");
        // The probe at 3 s found the picture; the switch happens at that frame's end.
        EXPECT_NEAR(engine::Time::unscaledTime, 3.0, 0.05);
        // Damage is reported; whether the game can run is the probe's to say.
        EXPECT_NE(world.runtime->activeScene(), nullptr);
        ASSERT_NE(QV::Framework::HostObject(), nullptr);
        EXPECT_EQ(HostObjects(*world.runtime->persistentScene()), 1u);
    }
}

TEST(StartUp, TheCheckNamesADamagedFileAndWhatIsWrongWithIt) {
    StartUpWorld world;
    // One fault of each kind: the first file exists with another size, the second does not exist.
    // The result lists them in the order of the content list.
    world.WriteList({{"content/Scenes/Note.txt", {'x'}}, {"content/Scenes/Gone.yaml", {'y'}}});
    world.Start<CoreFrameworkController>();
    QV::ExpansionFileManager::Result result;
    bool answered = false;
    QV::ExpansionFileManager::Instance()->CheckExpansionFiles([&](const QV::ExpansionFileManager::Result& r) {
        result = r;
        answered = true;
    });
    // The callback writes to the two locals above, so they must stay in scope while frames run.
    world.RunUntil([&] { return answered; }, 1);
    ASSERT_TRUE(answered);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.damaged,
              (std::vector<std::string>{"content/Scenes/Note.txt (size)", "content/Scenes/Gone.yaml (missing)"}));
}

TEST(StartUp, APictureMissingForTenSecondsIsProbedEveryThreeUntilItComes) {
    StartUpWorld world(false);
    CoreFrameworkController* start = world.Start<CoreFrameworkController>();
    ASSERT_NE(start, nullptr);
    world.RunUntil([] { return engine::Time::unscaledTime >= 10; }, 11);
    EXPECT_EQ(start->state().probes, 3);  // at 3, 6 and 9 s
    world.AddPicture();
    world.RunUntil([&] { return world.Scene() == "Entry"; }, 20);
    EXPECT_EQ(world.Scene(), "Entry");
    // The picture arrives just after 10 s but is not noticed until the fourth probe at 12 s.
    EXPECT_NEAR(engine::Time::unscaledTime, 12.0, 0.05);
}

TEST(StartUp, APictureMissingForGoodEndsAHeadlessRunWithAFailure) {
    StartUpWorld world(false);
    CoreFrameworkController* start = world.Start<CoreFrameworkController>();
    ASSERT_NE(start, nullptr);
    // The condition is never true, so the loop ends by the quit request or after 60 s; the next
    // check tells which it was.
    world.RunUntil([] { return false; }, 60);
    EXPECT_TRUE(world.runtime->quitRequested());
    EXPECT_EQ(start->state().probes, QV::StartUpSteps::kMaxProbes);
    EXPECT_TRUE(start->state().failed);
    EXPECT_EQ(engine::Application::exitCode(), 1);
    EXPECT_EQ(world.Scene(), "Startup");
    // The run ends with the last probe, not after a further wait.
    EXPECT_NEAR(engine::Time::unscaledTime, QV::StartUpSteps::kMaxProbes * QV::StartUpSteps::kProbeInterval, 0.05);
}

TEST(StartUp, TheHostObjectOutlivesTheLoadsAndASecondInitMakesNoOther) {
    StartUpWorld world;
    world.Start<CoreFrameworkController>();
    world.RunUntil([&] { return world.Scene() == "Entry"; }, 20);
    engine::GameObject* host = QV::Framework::HostObject();
    ASSERT_NE(host, nullptr);
    QV::Framework::Init();
    ASSERT_TRUE(world.runtime->LoadSceneNow("Other"));
    world.runtime->Frame();
    EXPECT_EQ(QV::Framework::HostObject(), host);
    EXPECT_EQ(HostObjects(*world.runtime->persistentScene()), 1u);
    // The host lives in the runtime's persistent scene and goes with it. HostObject must then give
    // null and not a pointer to a destroyed object.
    world.runtime.reset();
    EXPECT_EQ(QV::Framework::HostObject(), nullptr);
}

TEST(StartUp, ThePlainerStartUpBringsTheFrameworkUpItselfAndSkipsTheCheckWhenAsked) {
    for (bool useObb : {true, false}) {
        SCOPED_TRACE(useObb);
        StartUpWorld world;
        // The runtime is built by hand because Start adds a component with its default values, and
        // UseObb has to be set before the first frame.
        world.runtime = std::make_unique<engine::Runtime>(world.backend);
        world.runtime->SetSceneFactory([useObb](const std::string& name) {
            auto scene = std::make_unique<engine::Scene>(name);
            if (name == "Startup") scene->CreateObject("Startup").AddComponent<QV::DownloadObbExample>()->UseObb = useObb;
            return scene;
        });
        ASSERT_TRUE(world.runtime->LoadSceneNow("Startup"));
        // Loading the scene alone does not bring the framework up; that happens once frames run.
        EXPECT_FALSE(QV::Framework::IsInitialized());
        world.RunUntil([&] { return world.Scene() == "Entry"; }, 20);
        EXPECT_TRUE(QV::Framework::IsInitialized());
        EXPECT_EQ(world.Scene(), "Entry");
        // With the check, the menu waits for the probe at 3 s. Without it, the first frame is
        // enough, at about 0.017 s.
        EXPECT_NEAR(engine::Time::unscaledTime, useObb ? 3.0 : 1.0 / 60, 0.05);
        EXPECT_EQ(QV::ExpansionFileManager::Instance()->IsInitialized(), useObb);
    }
}

TEST(StartUp, TheVersionCodeIsTheBuildNumber) {
    StartUpWorld world;
    std::filesystem::create_directories(world.scratch / "content/BuildSettings");
    // Each line is a key, ">" and a value. The second key shows that the number is picked by its
    // key.
    std::ofstream(world.scratch / "content/BuildSettings/BuildSettings.txt") << "BUILD_NUM>417\nPC_SPLIT>0\n";
    EXPECT_EQ(CoreFrameworkController::GetVersionCode(), 417);
}

}  // namespace

#include "framework/RuntimeSettings.h"

namespace {

// With the page of other games asked for: shown, then the menu once it closes;
// a service that never answers lets the menu come after its time-out.
TEST(StartUp, ThePageOfOtherGamesComesBeforeTheMenuAndASilentServiceTimesOut) {
    struct Case {
        const char* name;
        bool library;
        double entryAt;
    };
    for (const Case c : {Case{"with the library", true, 3.0},
                         Case{"without it", false, 3.0 + CoreFrameworkController::kServiceTimeout}}) {
        SCOPED_TRACE(c.name);
        StartUpWorld world;
        // This has to follow the world's constructor, which opens the real library, and precede
        // Start.
        if (!c.library) QV::NativeLibrary::Reopen(world.scratch.path().string() + "/none.so");
        QV::RuntimeSettings::Reset();
        // Current returns a reference that can be changed, so this takes effect for the start-up
        // that follows.
        QV::RuntimeSettings::Current().UseMoregames = true;
        int pages = 0;
        QV::MoregamesManager::Instance()->SetPagePresenter([&pages](QV::MoregamesManager::Handler closed) {
            ++pages;
            closed();  // the player leaves the page at once
        });
        world.Start<CoreFrameworkController>();
        world.RunUntil([&] { return world.Scene() == "Entry"; }, 30);
        EXPECT_EQ(world.Scene(), "Entry");
        // Without the library no answer comes, so the presenter is not called, and the time-out is
        // added to the 3 s of the probe.
        EXPECT_EQ(pages, c.library ? 1 : 0);
        EXPECT_NEAR(engine::Time::unscaledTime, c.entryAt, 0.1);
        // Keeps UseMoregames from staying on for later tests.
        QV::RuntimeSettings::Reset();
    }
}

}  // namespace
