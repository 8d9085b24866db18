/*
 * Turns the user manager's event-based requests into routines that can be awaited. Each request
 * subscribes to its event before starting the work, so an answer raised during the start call is
 * not lost, then leaves the waiting to Wait and unsubscribes afterwards. Handler and routine share
 * a `done` flag on the heap, and the outcome goes into the caller's AsyncOp, which must not be
 * null. Where an event reports on a profile, answers for other profiles are passed over.
 */
#include "framework/UserManagerExtensions.h"

#include "engine/core/Time.h"
#include "framework/RuntimeSettings.h"

namespace QV {
namespace {

// Frames until `done` or the time is up; the op is done either way.
template <class T> engine::Routine Wait(std::shared_ptr<bool> done, std::shared_ptr<AsyncOp<T>> op, double timeout) {
    double waited = 0;
    // Unscaled time keeps the limit running while game time is slowed or paused. If the answer is
    // already in, the loop is skipped and no frame is lost.
    while (!*done && waited < timeout) {
        co_await engine::NextFrame{};
        waited += engine::Time::unscaledDeltaTime;
    }
    // Reads the flag, not the clock, so an answer in the very frame that uses up the time still
    // counts. IsDone is set last, so code polling it finds TimedOut and DebugInfo filled in. A
    // timeout of 10 gives "no answer in 10.000000 s".
    op->TimedOut = !*done;
    if (op->TimedOut) op->DebugInfo = "no answer in " + std::to_string(timeout) + " s";
    op->IsDone = true;
}

// One answer of `event` for `profile` with a flag: the shape of sign-in, sign-out, reset and the UI's close.
engine::Routine FlagFor(engine::Event<UserManager::ProfilePtr, bool>& event, UserManager::ProfilePtr profile,
                        void (UserManager::Profile::*start)(), std::shared_ptr<AsyncOp<bool>> op, double timeout) {
    auto done = std::make_shared<bool>(false);
    const auto id = event.Subscribe([done, op, profile](UserManager::ProfilePtr p, bool ok) {
        if (p != profile || *done) return;
        op->Result = ok;
        *done = true;
    });
    // Without a profile there is nothing to start: the flag is set at once, and the op ends with
    // TimedOut false and Result untouched.
    if (profile) ((*profile).*start)();
    else *done = true;
    engine::Routine wait = Wait(done, op, timeout);
    co_await wait;
    // Reached after a timeout too, so a late answer finds no handler and leaves the op as it was.
    event.Unsubscribe(id);
}

}  // namespace

engine::Routine UserManagerExtensions::InitAsync(UserManager& manager, AchievementTable achievementConfiguration,
                                                 std::map<std::string, std::string> customData,
                                                 std::shared_ptr<AsyncOp<bool>> op, double timeout) {
    auto done = std::make_shared<bool>(false);
    const auto id = manager.InitFinished.Subscribe([done, op](bool ok) {
        op->Result = ok;
        *done = true;
    });
    std::map<std::string, std::string> backendData;
    const RuntimeSettings& settings = RuntimeSettings::Current();
    backendData["android.playservices.enable"] = settings.UseGooglePlayServices ? "1" : "0";
    if (settings.UseCloudSave) backendData["android.playservices.scope.0"] = "Drive.SCOPE_APPFOLDER";
    // Custom entries come last and replace the settings' values under the same key:
    // "android.playservices.enable" given as "0" wins over a "1" from the settings.
    for (auto& [k, v] : customData) backendData[k] = v;
    manager.Init(backendData, std::move(achievementConfiguration));
    if (!manager.IsInitializing()) {  // refused or already running: nothing more will come
        op->Result = manager.IsInitialized();
        *done = true;
    }
    engine::Routine wait = Wait(done, op, timeout);
    co_await wait;
    // The manager is held by reference across the wait, so it must outlive the routine.
    manager.InitFinished.Unsubscribe(id);
}

engine::Routine UserManagerExtensions::SignInAsync(UserManager::ProfilePtr profile, std::shared_ptr<AsyncOp<bool>> op,
                                                   double timeout) {
    return FlagFor(UserManager::Instance()->UserSignIn, std::move(profile), &UserManager::Profile::SignIn,
                   std::move(op), timeout);
}

engine::Routine UserManagerExtensions::SignOutAsync(UserManager::ProfilePtr profile,
                                                    std::shared_ptr<AsyncOp<bool>> op, double timeout) {
    return FlagFor(UserManager::Instance()->UserSignOut, std::move(profile), &UserManager::Profile::SignOut,
                   std::move(op), timeout);
}

engine::Routine UserManagerExtensions::ResetAchievementsAsync(UserManager::ProfilePtr profile,
                                                              std::shared_ptr<AsyncOp<bool>> op, double timeout) {
    return FlagFor(UserManager::Instance()->AchievementsReset, std::move(profile),
                   &UserManager::Profile::ResetAchievements, std::move(op), timeout);
}

engine::Routine UserManagerExtensions::ShowAchievementsUIAsync(UserManager::ProfilePtr profile,
                                                               std::shared_ptr<AsyncOp<bool>> op, double timeout) {
    return FlagFor(UserManager::Instance()->AchievementsUIClosed, std::move(profile),
                   &UserManager::Profile::ShowAchievementUI, std::move(op), timeout);
}

engine::Routine UserManagerExtensions::RequestAvatarImageAsync(UserManager::ProfilePtr profile,
                                                               std::shared_ptr<AsyncOp<engine::TexturePtr>> op,
                                                               double timeout) {
    auto done = std::make_shared<bool>(false);
    UserManager& m = *UserManager::Instance();
    const auto id = m.AvatarReceived.Subscribe([done, op, profile](UserManager::ProfilePtr p) {
        if (p != profile || *done) return;
        // The event carries only the profile, so the image is read from it as the answer arrives.
        op->Result = p->Avatar;
        *done = true;
    });
    if (profile) profile->RequestAvatarImage();
    else *done = true;
    engine::Routine wait = Wait(done, op, timeout);
    co_await wait;
    m.AvatarReceived.Unsubscribe(id);
}

engine::Routine UserManagerExtensions::RequestAchievementsAsync(UserManager::ProfilePtr profile,
                                                                std::shared_ptr<AsyncOp<Achievements>> op,
                                                                double timeout) {
    auto done = std::make_shared<bool>(false);
    UserManager& m = *UserManager::Instance();
    // This event passes no success flag, so FlagFor does not fit and the same steps are written
    // out here.
    const auto id = m.AchievementsReceived.Subscribe([done, op, profile](UserManager::ProfilePtr p) {
        if (p != profile || *done) return;
        op->Result = p->Achievements;
        *done = true;
    });
    if (profile) profile->RequestAchievements();
    else *done = true;
    engine::Routine wait = Wait(done, op, timeout);
    co_await wait;
    m.AchievementsReceived.Unsubscribe(id);
}

}  // namespace QV
