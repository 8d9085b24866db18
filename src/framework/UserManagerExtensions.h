/*
 * Declares static requests that report through an AsyncOp the caller creates and shares: once
 * IsDone is set, TimedOut marks a missing answer and Result holds one that came. InitAsync works
 * on the manager it is handed, while the others use UserManager::Instance().
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "framework/AsyncOp.h"
#include "framework/UserManager.h"

namespace QV {

// The user manager's requests as routines that end when their answer comes,
// or, so nothing waits forever, when `timeout` seconds of real time have passed.
class UserManagerExtensions {
public:
    // In seconds. With zero or less there is no waiting, and only an answer given during the start
    // call counts.
    static constexpr double kTimeout = 10.0;
    using Achievements = std::optional<std::map<std::string, UserManager::Achievement>>;

    static engine::Routine InitAsync(UserManager& manager, AchievementTable achievementConfiguration,
                                     std::map<std::string, std::string> customData,
                                     std::shared_ptr<AsyncOp<bool>> op, double timeout = kTimeout);
    // A null profile ends the op at once without a timeout, so a false TimedOut alone does not
    // prove that a request was made.
    static engine::Routine SignInAsync(UserManager::ProfilePtr profile, std::shared_ptr<AsyncOp<bool>> op,
                                       double timeout = kTimeout);
    static engine::Routine SignOutAsync(UserManager::ProfilePtr profile, std::shared_ptr<AsyncOp<bool>> op,
                                        double timeout = kTimeout);
    static engine::Routine RequestAvatarImageAsync(UserManager::ProfilePtr profile,
                                                   std::shared_ptr<AsyncOp<engine::TexturePtr>> op,
                                                   double timeout = kTimeout);
    static engine::Routine RequestAchievementsAsync(UserManager::ProfilePtr profile,
                                                    std::shared_ptr<AsyncOp<Achievements>> op,
                                                    double timeout = kTimeout);
    static engine::Routine ResetAchievementsAsync(UserManager::ProfilePtr profile, std::shared_ptr<AsyncOp<bool>> op,
                                                  double timeout = kTimeout);
    // Waits for the UI to close, not to open, so a player who keeps it up past the limit leaves
    // the op timed out.
    static engine::Routine ShowAchievementsUIAsync(UserManager::ProfilePtr profile, std::shared_ptr<AsyncOp<bool>> op,
                                                   double timeout = kTimeout);
};

}  // namespace QV
