/*
 * Drives the user manager by hand-made native messages, then through the real library. The message
 * tests build a bare manager, subscribe to its events, pass a numbered message with string
 * arguments to OnNativeMessageReceived, and compare the events raised and the profile state left
 * behind. The library tests start a world, run the awaitable extensions as coroutines on the
 * framework's host component and step frames until the operation is done or a time limit passes.
 * The first kind works on its own manager, while the restart test uses the shared instance and has
 * to reset it around each use.
 */
#include <gtest/gtest.h>

#include "StartUpWorld.h"
#include "engine/core/Log.h"
#include "framework/CoreFrameworkController.h"
#include "framework/FrameworkObject.h"
#include "framework/UserManager.h"
#include "framework/UserManagerExtensions.h"

using QV::UserManager;
using Args = std::vector<std::string>;

namespace {

// Coroutines need a live component to run on. The host object is dereferenced unchecked, so the
// framework must be started before this is called.
engine::Component& Host() { return *QV::Framework::HostObject()->GetComponent<QV::FrameworkObject>(); }

// The key is the name the game uses; the value holds the platform's identifier and the number of
// steps to the total. Messages carry the identifier ("R_TEN"), while GetAchievement and
// UpdateAchievement take the key ("ten").
QV::AchievementTable Table() {
    return {{"trick", {"R_TRICK", 1}}, {"ten", {"R_TEN", 10}}, {"seven", {"R_SEVEN", 7}}};
}

// A manager with one known profile "u" and the table above, without the library.
std::shared_ptr<UserManager> Manager() {
    // Framework state is shared by the whole process, so it is reset before each manager is built.
    fwtest::ResetFramework();
    auto m = std::make_shared<UserManager>();
    m->Init({}, Table());
    m->UpdateProfile("u", "Una", 0);
    return m;
}

// Arguments are the user followed by triples of identifier, percentage and unlocked flag. Progress
// is the percentage of the total, rounded down: 55 % of 10 is 5.5, kept as 5. The flag is taken on
// its own: "x" with "true" gives progress 0 yet unlocked, and a full count with "0" stays locked.
TEST(UserManager, ReceivedAchievementsAsATable) {
    struct Case {
        const char* name;
        Args args;
        uint32_t tenProgress;
        bool tenUnlocked;
    };
    const Case cases[] = {
        {"55 % of 10", {"u", "R_TEN", "55", "false"}, 5, false},
        {"all of 10", {"u", "R_TEN", "100", "true"}, 10, true},
        {"more than all is all", {"u", "R_TEN", "250", "1"}, 10, true},
        {"a count past 32 bits", {"u", "R_TEN", "99999999999", "0"}, 10, false},
        {"not a number", {"u", "R_TEN", "x", "true"}, 0, true},
        {"an unknown one beside", {"u", "R_OTHER", "50", "true", "R_TEN", "30", "false"}, 3, false},
        {"a triple cut short", {"u", "R_TEN", "30", "false", "R_SEVEN", "50"}, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Manager();
        int heard = 0;
        // Counts only events that carry a profile, so the single count expected below proves both
        // that the event came once and that "u" was found.
        m->AchievementsReceived.Subscribe([&](UserManager::ProfilePtr p) { heard += p != nullptr; });
        m->OnNativeMessageReceived(UserManager::CALLBACK_FIRE_ON_ACHIEVEMENTS_RECEIVED, "", c.args, std::nullopt);
        EXPECT_EQ(heard, 1);
        const UserManager::Achievement* ten = m->FindProfile("u")->GetAchievement("ten");
        ASSERT_NE(ten, nullptr);
        EXPECT_EQ(ten->Progress, c.tenProgress);
        EXPECT_EQ(ten->IsUnlocked, c.tenUnlocked);
    }
}

// Arguments that are too few, or absent altogether, must not swallow the event: a listener waiting
// for an answer still gets one, with a null profile, controller 0 or a failed result in place of
// what was missing.
TEST(UserManager, ShortMessagesStillRaiseTheirEventsWithNoProfileOrFailure) {
    auto m = Manager();
    std::vector<std::string> heard;
    m->UserSelected.Subscribe([&](UserManager::ProfilePtr p, uint64_t c) {
        heard.push_back(std::string("selected ") + (p ? p->Identifier : "none") + " " + std::to_string(c));
    });
    m->AchievementsUIClosed.Subscribe([&](UserManager::ProfilePtr p, bool ok) {
        heard.push_back(std::string("closed ") + (p ? p->Identifier : "none") + (ok ? " ok" : " failed"));
    });
    m->AchievementsReset.Subscribe([&](UserManager::ProfilePtr p, bool ok) {
        heard.push_back(std::string("reset ") + (p ? p->Identifier : "none") + (ok ? " ok" : " failed"));
    });
    // The controller number is missing here, so no profile is reported even though "u" is known.
    // The next message is complete and also creates "v", which the manager had not seen before.
    m->OnNativeMessageReceived(1, "", Args{"u", "Una"}, std::nullopt);
    m->OnNativeMessageReceived(1, "", Args{"v", "Vic", "0"}, std::nullopt);
    m->OnNativeMessageReceived(6, "", Args{"u"}, std::nullopt);
    m->OnNativeMessageReceived(6, "", Args{"u", "1"}, std::nullopt);
    m->OnNativeMessageReceived(8, "", std::nullopt, std::nullopt);
    EXPECT_EQ(heard, (Args{"selected none 0", "selected v 0", "closed none failed", "closed u ok", "reset none failed"}));
    EXPECT_TRUE(m->FindProfile("v")->Controllers.empty()) << "controller 0 pairs nothing";
}

TEST(UserManager, UpdatesOnlyEverGrowAndUnlockAtTheTotal) {
    auto m = Manager();
    UserManager::ProfilePtr u = m->FindProfile("u");
    u->UpdateAchievement("ten", 3);  // never requested: nothing local to change
    EXPECT_FALSE(u->Achievements);
    // Creates the local records from the table, which is why "seven" can be read at once with its
    // platform identifier.
    u->RequestAchievements();
    ASSERT_TRUE(u->Achievements);
    EXPECT_EQ(u->GetAchievement("seven")->AchievementIdentifier, "R_SEVEN");
    u->UpdateAchievement("seven", 5);
    // A lower count than the stored 5 is ignored; progress is a running maximum, not the last
    // value written.
    u->UpdateAchievement("seven", 3);
    EXPECT_EQ(u->GetAchievement("seven")->Progress, 5u);
    // Cutting 2^40 to 32 bits would give 0. It is held at the largest 32-bit value instead, not at
    // the total of 7, and being past the total it unlocks.
    u->UpdateAchievement("seven", uint64_t{1} << 40);  // 64-bit steps do not wrap to a small count
    EXPECT_EQ(u->GetAchievement("seven")->Progress, UINT32_MAX);
    EXPECT_TRUE(u->GetAchievement("seven")->IsUnlocked);
    engine::LogCapture log;
    u->UpdateAchievement("unknown", 1);
    EXPECT_TRUE(log.Contains("Failed to update Achievement: unknown"));
}

TEST(UserManager, PairingChangesMoveTheControllerBetweenUsers) {
    auto m = Manager();
    m->UpdateProfile("p", "Pia", 4);
    UserManager::ProfilePtr got;
    m->ControllerPairingChanged.Subscribe([&](uint64_t, UserManager::ProfilePtr n, UserManager::ProfilePtr) { got = n; });
    // The arguments are the controller, then identifier and name of its new user, then the same
    // for the previous one. Controller 4 must leave "p" as it joins "u", so that it never belongs
    // to both.
    m->OnNativeMessageReceived(7, "", Args{"4", "u", "Una", "p", "Pia"}, std::nullopt);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Controllers, (std::vector<uint64_t>{4}));
    EXPECT_TRUE(m->FindProfile("p")->Controllers.empty());
}

// Through the library: earned steps are on disk and read back by the next process.
TEST(UserManager, TheLibraryKeepsAchievementsForTheAccountAcrossARestart) {
    fwtest::StartUpWorld world;
    world.Start<QV::CoreFrameworkController>();
    const std::string data = (world.scratch / "data").string();
    // One process's worth of work: clears the shared manager, initialises it on the same data
    // folder and hands over the default user. A failed ASSERT leaves only this lambda, so act is
    // then skipped while the test body carries on.
    auto run = [&](const std::function<void(UserManager::ProfilePtr)>& act) {
        UserManager& m = *UserManager::Instance();
        m.Reset();
        auto init = std::make_shared<QV::AsyncOp<bool>>();
        Host().StartCoroutine(
            QV::UserManagerExtensions::InitAsync(m, Table(), {{"dataFolder", data}}, init));
        world.RunUntil([&] { return init->IsDone; }, 2);
        ASSERT_TRUE(init->IsDone && init->Result);
        UserManager::ProfilePtr me = m.DefaultUser();
        ASSERT_NE(me, nullptr);
        // The account is derived from the system user id, so both runs find the same stored
        // records.
        EXPECT_EQ(me->Identifier, "local-" + std::to_string(getuid()));
        act(me);
    };
    run([&](UserManager::ProfilePtr me) {
        me->UpdateAchievement("ten", 3);
        me->UpdateAchievement("trick", 1);
        world.runtime->Frame();
    });
    // As a new process would: the library and the bridge started afresh.
    fwtest::ResetFramework();
    // The library is reopened and headless mode set before Init, since the bridge starts on
    // whatever is in place at that moment.
    QV::NativeLibrary::Reopen(fwtest::kLibrary);
    QV::Framework::SetHeadless(true);
    QV::Framework::Init();
    run([&](UserManager::ProfilePtr me) {
        auto got = std::make_shared<QV::AsyncOp<QV::UserManagerExtensions::Achievements>>();
        Host().StartCoroutine(
            QV::UserManagerExtensions::RequestAchievementsAsync(me, got));
        world.RunUntil([&] { return got->IsDone; }, 2);
        ASSERT_TRUE(got->IsDone);
        EXPECT_FALSE(got->TimedOut);
        // 3 of 10 steps stay locked, while the single step of "trick" meets its total of 1. Both
        // must come from disk, as the manager was reset in between.
        EXPECT_EQ(me->GetAchievement("ten")->Progress, 3u);
        EXPECT_FALSE(me->GetAchievement("ten")->IsUnlocked);
        EXPECT_TRUE(me->GetAchievement("trick")->IsUnlocked);
        EXPECT_FALSE(me->GetAchievement("seven")->IsUnlocked);
    });
    // The instance outlives the test, so its users are cleared for the tests that follow.
    UserManager::Instance()->Reset();
}

TEST(UserManager, AnAwaitableWithoutAnAnswerEndsAtItsTimeOut) {
    fwtest::StartUpWorld world;
    world.Start<QV::CoreFrameworkController>();
    auto m = std::make_shared<UserManager>();
    auto profile = m->UpdateProfile("nobody", "No One", 0);
    auto op = std::make_shared<QV::AsyncOp<bool>>();
    // The answer goes to the manager's instance, never to this one: it never comes.
    Host().StartCoroutine(
        QV::UserManagerExtensions::SignInAsync(profile, op, 0.5));
    // The 2 s limit is longer than the 0.5 s time-out, so the operation ends by itself before the
    // loop gives up. IsDone is true after a time-out too; only TimedOut tells the two apart.
    world.RunUntil([&] { return op->IsDone; }, 2);
    EXPECT_TRUE(op->IsDone);
    EXPECT_TRUE(op->TimedOut);
}

}  // namespace
