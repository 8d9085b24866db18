/*
 * Tests the managers that sit between the game and the native library: permissions, the games
 * page, expansion files, and the base class they can be built on. Some tests hand a manager its
 * native message directly to control the exact arguments; others start a world with the real
 * library and run frames until the answer arrives. Requests are matched to their handlers when the
 * answer comes in, so much of what is checked is that a handler runs once, and that a malformed
 * answer still ends the request.
 */
#include <gtest/gtest.h>

#include <map>

#include "StartUpWorld.h"
#include "engine/core/GameObject.h"
#include "framework/AbstractBackendConnector.h"
#include "framework/AbstractManager.h"
#include "framework/CoreFrameworkController.h"
#include "framework/MoregamesManager.h"
#include "framework/PermissionManager.h"

using fwtest::StartUpWorld;
using QV::MoregamesManager;
using QV::PermissionManager;

namespace {

using Granted = std::optional<std::map<std::string, bool>>;
using Args = std::vector<std::string>;

TEST(PermissionManager, AnswersAreCheckedInOrderAndMalformedOnesGiveAbsent) {
    struct Case {
        const char* name;
        std::optional<Args> answer;
        bool called;
        Granted granted;
    };
    // An answer is the request id, a count, and then that many pairs of name and flag. If the id
    // cannot be matched, no handler can be called; if the id is good but the rest is not, the
    // handler runs with an absent result. The wrapping count matters because 2 + 2 * 2147483647 is
    // 0 in 32 bits, so a size check done in that width could be passed by mistake.
    const Case cases[] = {
        {"two pairs", Args{"0", "2", "A", "1", "B", "0"}, true, std::map<std::string, bool>{{"A", true}, {"B", false}}},
        {"one pair short", Args{"0", "2", "A", "1"}, true, std::nullopt},
        {"count not a number", Args{"0", "two", "A", "1"}, true, std::nullopt},
        {"count wrapping 32 bits", Args{"0", "2147483647", "A", "1"}, true, std::nullopt},
        {"negative count", Args{"0", "-1"}, true, std::nullopt},
        {"no arguments", std::nullopt, false, std::nullopt},
        {"id not a number", Args{"x", "0"}, false, std::nullopt},
        {"no such request", Args{"7", "0"}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The library takes the request; the test answers in its place before any frame runs.
        QV::NativeLibrary::Reopen(fwtest::kLibrary);
        auto m = std::make_shared<PermissionManager>();
        // Kept apart from the result, since an absent result alone cannot tell a malformed answer
        // from a handler that never ran.
        bool called = false;
        Granted got;
        m->Init();
        // The first request of a new manager has id 0, which is the id the cases answer to.
        const int32_t id = m->RequestPermissions({"A", "B"}, [&](const Granted& g) {
            called = true;
            got = g;
        });
        ASSERT_EQ(id, 0);
        m->OnNativeMessageReceived(0, "PermissionManager", c.answer, std::nullopt);
        fwtest::ResetFramework();
        EXPECT_EQ(called, c.called);
        EXPECT_EQ(got, c.granted);
    }
}

TEST(PermissionManager, TheLibraryGrantsReadingAndWritingTheDataFolderAndNothingElse) {
    StartUpWorld world;
    world.Start<QV::CoreFrameworkController>();
    auto set = QV::NativeLibrary::Entry<void (*)(const char*, const char*)>("UserManager_setBackendData");
    ASSERT_NE(set, nullptr);
    std::filesystem::create_directories(world.scratch / "data");
    set("dataFolder", (world.scratch / "data").c_str());
    PermissionManager& m = *PermissionManager::Instance();
    m.Init();
    EXPECT_TRUE(m.CheckPermission(PermissionManager::WRITE_STORAGE));
    EXPECT_FALSE(m.CheckPermission("android.permission.CAMERA"));
    // Each answer is stored with the number of its request, so the test also sees that they arrive
    // in the order asked.
    std::vector<std::pair<int32_t, Granted>> answers;
    const int32_t first = m.RequestPermissions({PermissionManager::READ_STORAGE, "android.permission.CAMERA"},
                                               [&](const Granted& g) { answers.emplace_back(0, g); });
    const int32_t second =
        m.RequestPermissions({PermissionManager::WRITE_STORAGE}, [&](const Granted& g) { answers.emplace_back(1, g); });
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    world.RunUntil([&] { return answers.size() == 2; }, 1);
    ASSERT_EQ(answers.size(), 2u);
    // A refused permission is listed as false, not left out, and does not spoil the granted one
    // beside it.
    EXPECT_EQ(answers[0].second,
              (Granted{{{PermissionManager::READ_STORAGE, true}, {"android.permission.CAMERA", false}}}));
    EXPECT_EQ(answers[1].second, (Granted{{{PermissionManager::WRITE_STORAGE, true}}}));
    // Answered requests must leave the table, or their handlers would be held on to.
    EXPECT_EQ(m.PendingCount(), 0u);
}

TEST(MoregamesManager, BeforeInitThePageCountsAsPlayedAtOnce) {
    auto m = std::make_shared<MoregamesManager>();
    int played = 0;
    // The handler runs inside the call, so a game that waits for the page to close goes on even
    // when there is no page to show.
    m->DisplayMoregames([&] { ++played; });
    EXPECT_EQ(played, 1);
    EXPECT_EQ(m->GetMoregamesIcon(), nullptr);
}

TEST(MoregamesManager, TheLibraryAsksForTheGamesPageAndHandsOutIcons) {
    StartUpWorld world;
    world.Start<QV::CoreFrameworkController>();
    std::filesystem::create_directories(world.scratch / "icons");
    std::filesystem::copy_file(fwtest::kPicture, world.scratch / "icons/other.png");
    MoregamesManager& m = *MoregamesManager::Instance();
    // The presenter is given the function to call on closing. The test keeps it and calls it
    // later, in place of a player closing the page.
    QV::MoregamesManager::Handler closePage;
    m.SetPagePresenter([&](QV::MoregamesManager::Handler closed) { closePage = std::move(closed); });
    int ready = 0;
    m.Init("desktop", (world.scratch / "icons").string(), [&] { ++ready; });
    world.RunUntil([&] { return ready > 0; }, 1);
    ASSERT_EQ(ready, 1);
    // The library has already reported this once; the repeat must find no handler left.
    m.OnNativeMessageReceived(MoregamesManager::CALLBACK_ON_INIT_COMPLETED, {}, std::nullopt, std::nullopt);
    EXPECT_EQ(ready, 1) << "the init-completed handler runs once";

    // The first ask only starts the fetch; a copy held stays when the next icon arrives.
    EXPECT_EQ(m.GetMoregamesIcon(), nullptr);
    engine::TexturePtr icon;
    // Each turn asks again, since the icon arrives some frames after the request; the assignment
    // keeps the one that ended the wait.
    world.RunUntil([&] { return (icon = m.GetMoregamesIcon()) != nullptr; }, 1);
    ASSERT_NE(icon, nullptr);
    EXPECT_GT(icon->width(), 0);
    // The test's own pointer must keep the texture usable across a frame.
    world.runtime->Frame();
    EXPECT_GT(icon->width(), 0);

    int played = 0;
    m.DisplayMoregames([&] { ++played; });
    world.RunUntil([&] { return m.IsPageShown(); }, 1);
    ASSERT_TRUE(m.IsPageShown());
    // Showing the page is not enough: the play handler waits until the page is closed.
    EXPECT_EQ(played, 0);
    closePage();
    EXPECT_EQ(played, 1);
    EXPECT_FALSE(m.IsPageShown());
    // The play handler is one-shot: a second press finds none.
    m.OnNativeMessageReceived(MoregamesManager::CALLBACK_ON_PLAY_BUTTON_CLICKED, {}, std::nullopt, std::nullopt);
    EXPECT_EQ(played, 1);
}

TEST(ExpansionFileManager, ASecondCheckJoinsTheRunningOneAndHandlersMayStartTheNext) {
    // With the framework reset and no library opened, this manager has nobody to ask.
    fwtest::ResetFramework();
    auto lone = std::make_shared<QV::ExpansionFileManager>();
    std::vector<std::string> heard;
    lone->CheckExpansionFiles([&](const QV::ExpansionFileManager::Result& r) {
        heard.push_back(r.ok ? "first ok" : "first failed");
        // Starting a check from inside a handler works only if the finished check is cleared away
        // before its handlers are called; otherwise the new handler would be lost or joined to the
        // old check.
        lone->CheckExpansionFiles([&](const QV::ExpansionFileManager::Result&) { heard.push_back("next"); });
    });
    // Without the library a check fails at once rather than never answering.
    EXPECT_EQ(heard, (std::vector<std::string>{"first failed", "next"}));
    EXPECT_FALSE(lone->IsChecking());

    QV::NativeLibrary::Reopen(fwtest::kLibrary);
    auto m = std::make_shared<QV::ExpansionFileManager>();
    // Init comes after the library is opened, so these checks stay pending until the test answers
    // them.
    m->Init(21, -1, true, "");
    heard.clear();
    m->CheckExpansionFiles([&](const QV::ExpansionFileManager::Result&) { heard.push_back("a"); });
    m->CheckExpansionFiles([&](const QV::ExpansionFileManager::Result&) { heard.push_back("b"); });
    EXPECT_TRUE(m->IsChecking());
    // One answer for both; a second answer finds nobody waiting and is only logged.
    m->OnNativeMessageReceived(0, {}, Args{"1"}, std::nullopt);
    m->OnNativeMessageReceived(0, {}, Args{"1"}, std::nullopt);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    fwtest::ResetFramework();
}

// A manager of the kind the framework offers without a game caller.
struct Listener {};
// Its Init does nothing, as the sample has no native side to set up.
class Connector : public QV::AbstractBackendConnector {
public:
    void Init(int32_t, const std::map<std::string, std::string>&) override {}
};
// The smallest manager the base class accepts; it keeps the callback numbers it receives so that
// delivery can be checked.
class SampleManager : public QV::AbstractManager<SampleManager, Connector, Listener> {
public:
    std::vector<int32_t> heard;
    void OnNativeMessageReceived(int32_t callbackMethod, const std::string&, const std::optional<Args>&,
                                 const std::optional<std::vector<uint8_t>>&) override {
        heard.push_back(callbackMethod);
    }
};

TEST(AbstractManager, LivesOnTheHostObjectAndHearsItsMessagesWhileItLives) {
    fwtest::ResetFramework();
    // There is no host object yet to hold the manager, so asking for it is an error instead of a
    // null.
    EXPECT_THROW(SampleManager::Instance(), std::logic_error);
    {
        StartUpWorld world;
        world.Start<QV::CoreFrameworkController>();
        SampleManager* m = SampleManager::Instance();
        ASSERT_NE(m, nullptr);
        // The manager is a component of the host object, which therefore decides how long it
        // lives; a second call finds the same one.
        EXPECT_EQ(&m->gameObject(), QV::Framework::HostObject());
        EXPECT_EQ(SampleManager::Instance(), m);
        m->Init();
        const int32_t id = m->GetReceiverId();
        EXPECT_GT(id, 0);
        // The message is addressed by receiver id, and ProcessMessages is the step that hands it
        // to the manager.
        QV::NativeMessageHandler::FireNativeCallback(id, 4, "Sample");
        QV::NativeMessageHandler::ProcessMessages();
        EXPECT_EQ(m->heard, (std::vector<int32_t>{4}));

        Listener a, b;
        m->AddDelegate(&a);
        // A second add of the same listener and a null are both ignored, and the rest keep the
        // order in which they were added.
        m->AddDelegate(&a);
        m->AddDelegate(nullptr);
        m->AddDelegate(&b);
        EXPECT_EQ(m->GetDelegates(), (std::vector<Listener*>{&a, &b}));
        m->RemoveDelegate(&a);
        EXPECT_EQ(m->GetDelegates(), (std::vector<Listener*>{&b}));
        // The list holds plain pointers, so it is emptied before the two listeners go out of
        // scope.
        m->RemoveDelegates();
        EXPECT_TRUE(m->GetDelegates().empty());
    }
    // Gone with its host: the handle reads none.
    EXPECT_FALSE(SampleManager::HasInstance());
}

}  // namespace
