/*
 * Holds one shared Profile per user identifier and offers an event for each kind of answer from
 * the platform. Callers subscribe, call Init, then make requests through the manager or a Profile;
 * the profile is updated before its event is raised. Achievements have a game name and a remote
 * name, joined by the table given to Init, and profiles store them under the game name.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/resources/Texture.h"
#include "framework/AchievementConfiguration.h"
#include "framework/INativeMessageReceiver.h"

namespace QV {

// The platform's signed-in users: profiles, their achievements with step
// progress, stats and presence. Every answer comes as a message and an event.
class UserManager : public INativeMessageReceiver, public std::enable_shared_from_this<UserManager> {
public:
    // These numbers arrive as `callbackMethod`, so they must stay equal to the ones the library
    // sends.
    enum CallbackMethods : int32_t {
        CALLBACK_FIRE_ON_INIT_FINISHED = 0,
        CALLBACK_FIRE_ON_USER_SELECTED = 1,
        CALLBACK_FIRE_ON_SIGNIN = 2,
        CALLBACK_FIRE_ON_SIGNOUT = 3,
        CALLBACK_FIRE_ON_AVATAR_RECEIVED = 4,
        CALLBACK_FIRE_ON_ACHIEVEMENTS_RECEIVED = 5,
        CALLBACK_FIRE_ON_ACHIEVEMENTS_UI_CLOSED = 6,
        CALLBACK_FIRE_ON_CONTROLLER_PAIRING_CHANGED = 7,
        CALLBACK_FIRE_ON_RESET_ACHIEVEMENTS = 8,
    };

    struct Achievement {
        std::string AchievementIdentifier;
        // Counted in steps, not percent; ReceiveAchievements converts what the platform reports.
        uint32_t Progress = 0;
        bool IsUnlocked = false;
    };

    class Profile {
    public:
        Profile(UserManager& manager, std::string identifier, std::string name, uint64_t controllerId);

        std::string Identifier;
        std::string Name;
        // Null until a picture has arrived; once set, RequestAvatarImage answers from it.
        engine::TexturePtr Avatar;
        // Keyed by game identifier. No map means that nothing was requested or received since the
        // start or the last sign-out, which is what makes RequestAchievements ask the library; an
        // empty map counts as held.
        std::optional<std::map<std::string, Achievement>> Achievements;
        // Free of 0 and of duplicates as long as ids are added through AddController.
        std::vector<uint64_t> Controllers;

        bool IsSignedIn() const;
        void SignIn();
        void SignOut();
        bool IsControllerAssigned(uint64_t id) const;
        void AddController(uint64_t id);
        void RemoveController(uint64_t id);
        void RequestAvatarImage();
        const Achievement* GetAchievement(const std::string& gameIdentifier) const;
        void RequestAchievements();
        void ResetAchievements();
        void UpdateAchievement(const std::string& gameIdentifier, uint64_t steps);
        void ShowAchievementUI();
        void SendStat(const std::string& statIdentifier, int32_t value);
        void SendStat(const std::string& statIdentifier, float value);
        void SendStat(const std::string& statIdentifier, const std::string& value);
        void SendRichPresence(const std::string& presenceString, const std::optional<std::vector<std::string>>& tokens);
        std::optional<std::string> GetGameIdentifier(const std::string& platformIdentifier) const;

    private:
        // A plain reference that keeps nothing alive, so the manager must outlive any use of the
        // profile.
        UserManager& manager_;
    };
    using ProfilePtr = std::shared_ptr<Profile>;

    static const std::shared_ptr<UserManager>& Instance();

    engine::Event<bool> InitFinished;
    // A null profile with controller 0 means that no user was selected.
    engine::Event<ProfilePtr, uint64_t> UserSelected;
    engine::Event<ProfilePtr, bool> UserSignIn;
    engine::Event<ProfilePtr, bool> UserSignOut;
    engine::Event<ProfilePtr> AvatarReceived;
    engine::Event<ProfilePtr> AchievementsReceived;
    engine::Event<ProfilePtr, bool> AchievementsUIClosed;
    // Carries the controller, the new user and the previous user; either user may be null.
    engine::Event<uint64_t, ProfilePtr, ProfilePtr> ControllerPairingChanged;
    engine::Event<ProfilePtr, bool> AchievementsReset;

    void Init(const std::map<std::string, std::string>& backendData, AchievementTable achievementConfiguration);
    bool IsInitialized() const { return mIsInitialized; }
    bool IsInitializing() const { return mIsInitializing; }
    int32_t GetReceiverId() const { return mReceiverIdentifier; }
    const AchievementTable& GetAchievementConfiguration() const { return mAchievementConfiguration; }
    const QV::AchievementConfiguration* ConfigurationOf(const std::string& gameIdentifier) const;

    ProfilePtr DefaultUser();
    // Setting null makes the next DefaultUser() ask the library again, once initialized.
    void SetDefaultUser(ProfilePtr user) { mDefaultUser = std::move(user); }
    ProfilePtr UpdateProfile(const std::string& identifier, const std::string& userName, uint64_t controllerId);
    ProfilePtr FindProfile(const std::string& identifier) const;
    void OpenUserSelector(uint64_t controllerId, bool allowGuest);

    void OnNativeMessageReceived(int32_t callbackMethod, const std::string& moduleIdentifier,
                                 const std::optional<std::vector<std::string>>& messageArguments,
                                 const std::optional<std::vector<uint8_t>>& binaryData) override;

    void Reset();  // as when first made (tests)

private:
    void HandleInitFinished(bool success);
    void ReceiveAchievements(Profile& profile, const std::vector<std::string>& args);

    AchievementTable mAchievementConfiguration;
    // Can already be true while mIsInitializing still is: the library has accepted the start, but
    // its message has not come yet.
    bool mIsInitialized = false;
    bool mIsInitializing = false;
    // A value of 0 or less means not registered, and Init then registers.
    int32_t mReceiverIdentifier = 0;
    // Held from Init until the answer is handled; 0 means none.
    engine::Event<bool>::Id initSubscription_ = 0;
    ProfilePtr mDefaultUser;
    // Entries are added by UpdateProfile and leave only through Reset(), so a signed-out user
    // stays here.
    std::map<std::string, ProfilePtr> mUserProfiles;
};

}  // namespace QV
