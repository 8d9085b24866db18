/*
 * Keeps the platform's users as profiles keyed by identifier and passes requests on to the native
 * library. Most Profile methods call a library entry with their Identifier and return at once; an
 * answer comes later as a message to OnNativeMessageReceived, which updates the profile and then
 * raises the matching event. Init comes first, since it registers the receiver that hears those
 * messages and hands over the achievement table. A missing library entry makes a request do
 * nothing, except where Init and OpenUserSelector settle the outcome themselves.
 */
#include "framework/UserManager.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/backend/Backend.h"
#include "engine/core/Log.h"
#include "framework/NativeLibrary.h"
#include "framework/NativeMessageHandler.h"

namespace QV {
namespace {

template <class F> F Entry(const char* name) { return NativeLibrary::Entry<F>(name); }

// The whole text must be one decimal number: "12" gives 12, while "", "-1", "12x" and a value
// beyond 64 bits give nullopt.
std::optional<uint64_t> Decimal(const std::string& text) {
    uint64_t v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

// Malformed text becomes 0, which AddController ignores as a controller and the avatar message
// refuses as a size.
uint64_t DecimalOr0(const std::string& text) { return Decimal(text).value_or(0); }

// Saturates instead of wrapping: 4294967296 becomes 4294967295, where a plain cast would give 0.
uint32_t Clamp32(uint64_t v) { return static_cast<uint32_t>(std::min<uint64_t>(v, std::numeric_limits<uint32_t>::max())); }

// Both spellings the platforms use for a set flag.
bool Flag(const std::string& text) { return text == "1" || text == "true"; }

// Returns a reference, so the fallback is static; otherwise the result lives only as long as
// `args`.
const std::string& Arg(const std::vector<std::string>& args, std::size_t i) {
    static const std::string none;
    return i < args.size() ? args[i] : none;
}

}  // namespace

const std::shared_ptr<UserManager>& UserManager::Instance() {
    // Owned by a shared_ptr from the start, which shared_from_this() in Init depends on.
    static const std::shared_ptr<UserManager> instance = std::make_shared<UserManager>();
    return instance;
}

// ---- profile ----

UserManager::Profile::Profile(UserManager& manager, std::string identifier, std::string name, uint64_t controllerId)
    : Identifier(std::move(identifier)), Name(std::move(name)), manager_(manager) {
    // Goes through AddController so that a controller of 0 leaves the list empty.
    AddController(controllerId);
}

// Asked of the library at each call and not remembered here; without the entry the answer is
// false.
bool UserManager::Profile::IsSignedIn() const {
    auto f = Entry<int32_t (*)(const char*)>("UserManager_isSignedIn");
    return f && f(Identifier.c_str()) != 0;
}

void UserManager::Profile::SignIn() {
    if (auto f = Entry<void (*)(const char*)>("UserManager_signIn")) f(Identifier.c_str());
}

void UserManager::Profile::SignOut() {
    if (auto f = Entry<void (*)(const char*)>("UserManager_signOut")) f(Identifier.c_str());
}

bool UserManager::Profile::IsControllerAssigned(uint64_t id) const {
    return std::find(Controllers.begin(), Controllers.end(), id) != Controllers.end();
}

// Controller 0 is "none": it pairs nothing.
void UserManager::Profile::AddController(uint64_t id) {
    if (id != 0 && !IsControllerAssigned(id)) Controllers.push_back(id);
}

// An id that is not in the list changes nothing.
void UserManager::Profile::RemoveController(uint64_t id) { std::erase(Controllers, id); }

// With a picture already held, the event is raised inside this call and the library is not asked.
// Otherwise the answer comes later as CALLBACK_FIRE_ON_AVATAR_RECEIVED.
void UserManager::Profile::RequestAvatarImage() {
    if (Avatar) {
        // The event carries a shared pointer, so the profile looks itself up by Identifier; one
        // the manager no longer holds raises nothing.
        if (auto self = manager_.FindProfile(Identifier); self && !manager_.AvatarReceived.empty())
            manager_.AvatarReceived.Raise(self);
        return;
    }
    if (auto f = Entry<void (*)(const char*)>("UserManager_requestAvatar")) f(Identifier.c_str());
}

// Gives nullptr both for an unknown name and while no achievements are held. The pointer goes into
// the map, so it must not be kept across a sign-out, which drops the map.
const UserManager::Achievement* UserManager::Profile::GetAchievement(const std::string& gameIdentifier) const {
    if (!Achievements) return nullptr;
    auto it = Achievements->find(gameIdentifier);
    return it == Achievements->end() ? nullptr : &it->second;
}

// The first call asks the library. Later ones raise the event at once with what is held, even if
// that is still the zeros filled in below, until a sign-out drops the map.
void UserManager::Profile::RequestAchievements() {
    if (Achievements) {
        if (auto self = manager_.FindProfile(Identifier); self && !manager_.AchievementsReceived.empty())
            manager_.AchievementsReceived.Raise(self);
        return;
    }
    // Filled before the library is called, so an answer delivered during that call replaces these
    // zeros and not the other way round.
    Achievements.emplace();
    for (const auto& [game, config] : manager_.mAchievementConfiguration)
        (*Achievements)[game] = Achievement{config.RemoteIdentifier, 0, false};
    if (auto f = Entry<void (*)(const char*)>("UserManager_requestAchievements")) f(Identifier.c_str());
}

// Local progress stays as it is until the library reports success with
// CALLBACK_FIRE_ON_RESET_ACHIEVEMENTS.
void UserManager::Profile::ResetAchievements() {
    if (auto f = Entry<void (*)(const char*)>("UserManager_resetAchievements")) f(Identifier.c_str());
}

// `steps` is the new total, not an increment. With TotalSteps 10 and Progress 4, a call with 4 or
// less is dropped, 7 is stored and sent, and 10 also unlocks. While no achievements are held there
// is nothing to compare with, and the total is sent as given.
void UserManager::Profile::UpdateAchievement(const std::string& gameIdentifier, uint64_t steps) {
    const AchievementConfiguration* config = manager_.ConfigurationOf(gameIdentifier);
    if (!config) {
        engine::Log::Warning("Failed to update Achievement: ", gameIdentifier);
        return;
    }
    if (Achievements) {
        if (auto it = Achievements->find(gameIdentifier); it != Achievements->end()) {
            Achievement& a = it->second;
            if (a.Progress >= steps || a.IsUnlocked) return;
            a.Progress = Clamp32(steps);
            if (steps >= config->TotalSteps) a.IsUnlocked = true;
        }
    }
    if (auto f = Entry<void (*)(const char*, const char*, uint32_t, uint32_t)>("UserManager_updateAchievement"))
        f(Identifier.c_str(), config->RemoteIdentifier.c_str(), Clamp32(steps), config->TotalSteps);
}

void UserManager::Profile::ShowAchievementUI() {
    if (auto f = Entry<void (*)(const char*)>("UserManager_showAchievements")) f(Identifier.c_str());
}

void UserManager::Profile::SendStat(const std::string& statIdentifier, int32_t value) {
    if (auto f = Entry<void (*)(const char*, const char*, int32_t)>("UserManager_sendIntegerStat"))
        f(Identifier.c_str(), statIdentifier.c_str(), value);
}

void UserManager::Profile::SendStat(const std::string& statIdentifier, float value) {
    if (auto f = Entry<void (*)(const char*, const char*, float)>("UserManager_sendFloatStat"))
        f(Identifier.c_str(), statIdentifier.c_str(), value);
}

void UserManager::Profile::SendStat(const std::string& statIdentifier, const std::string& value) {
    if (auto f = Entry<void (*)(const char*, const char*, const char*)>("UserManager_sendStringStat"))
        f(Identifier.c_str(), statIdentifier.c_str(), value.c_str());
}

void UserManager::Profile::SendRichPresence(const std::string& presenceString,
                                            const std::optional<std::vector<std::string>>& tokens) {
    auto f = Entry<void (*)(const char*, const char*, const char* const*, int32_t)>("UserManager_sendRichPresence");
    if (!f) return;
    // These pointers borrow the text of `tokens` and are good only for the call below.
    std::vector<const char*> list;
    if (tokens)
        for (const std::string& t : *tokens) list.push_back(t.c_str());
    // The closing null is not counted: two tokens give three pointers and a count of 2. Without
    // tokens the library gets a null list and 0.
    list.push_back(nullptr);
    f(Identifier.c_str(), presenceString.c_str(), tokens ? list.data() : nullptr,
      tokens ? static_cast<int32_t>(tokens->size()) : 0);
}

// The way back from the platform's name to the game's; if two entries share a remote name, the
// first in the table wins.
std::optional<std::string> UserManager::Profile::GetGameIdentifier(const std::string& platformIdentifier) const {
    for (const auto& [game, config] : manager_.mAchievementConfiguration)
        if (config.RemoteIdentifier == platformIdentifier) return game;
    return std::nullopt;
}

// ---- manager ----

void UserManager::Init(const std::map<std::string, std::string>& backendData, AchievementTable achievementConfiguration) {
    // Once initialized, a further call changes nothing. After a failure Init may run again, and it
    // keeps a receiver id it already has.
    if (mIsInitialized) return;
    mAchievementConfiguration = std::move(achievementConfiguration);
    if (mReceiverIdentifier <= 0) mReceiverIdentifier = NativeMessageHandler::RegisterMessageReceiver(shared_from_this());
    if (auto set = Entry<void (*)(const char*, const char*)>("UserManager_setBackendData"))
        for (const auto& [k, v] : backendData) set(k.c_str(), v.c_str());
    std::vector<const char*> remote;
    // The pointers borrow from mAchievementConfiguration, so the table has to be stored before
    // this. The count is taken before the closing null goes in.
    for (const auto& [game, config] : mAchievementConfiguration) remote.push_back(config.RemoteIdentifier.c_str());
    const int32_t count = static_cast<int32_t>(remote.size());
    remote.push_back(nullptr);
    // Drops a subscription left by an earlier Init whose answer never came, so that one answer
    // runs HandleInitFinished once.
    if (initSubscription_) InitFinished.Unsubscribe(initSubscription_);
    // Subscribed before the library is called, so an answer raised during that call is heard too.
    initSubscription_ = InitFinished.Subscribe([this](bool ok) { HandleInitFinished(ok); });
    mIsInitializing = true;
    auto init = Entry<int32_t (*)(int32_t, const char* const*, int32_t)>("UserManager_initModule");
    // The return value is the first verdict; a CALLBACK_FIRE_ON_INIT_FINISHED message that comes
    // afterwards replaces it through HandleInitFinished.
    mIsInitialized = init && init(mReceiverIdentifier, remote.data(), count) != 0;
    // Without the entry no message will follow, so the flags are settled here directly, without
    // raising InitFinished.
    if (!init) HandleInitFinished(false);
}

// Takes its own subscription off, so later init messages no longer change the flags until Init
// runs again.
void UserManager::HandleInitFinished(bool success) {
    if (initSubscription_) InitFinished.Unsubscribe(initSubscription_);
    initSubscription_ = 0;
    mIsInitializing = false;
    mIsInitialized = success;
}

// The pointer goes into the stored table, so it must not be kept across Init or Reset(), which
// replace or clear it.
const AchievementConfiguration* UserManager::ConfigurationOf(const std::string& gameIdentifier) const {
    for (const auto& [game, config] : mAchievementConfiguration)
        if (game == gameIdentifier) return &config;
    return nullptr;
}

// Asks the library at first need and keeps the user; a failed try is not kept, so the next call
// asks again. The fields are identifier, name, then controllers: "7", "Ann", "3", "0", "5" gives
// user 7 with controllers 3 and 5, as 0 is skipped.
UserManager::ProfilePtr UserManager::DefaultUser() {
    // A user given through SetDefaultUser is returned even before initialization.
    if (mDefaultUser || !mIsInitialized) return mDefaultUser;
    auto get = Entry<char** (*)(int32_t*)>("UserManager_getDefaultUser");
    if (!get) return nullptr;
    int32_t count = 0;
    char** raw = get(&count);
    if (!raw || count <= 0) return nullptr;
    const std::optional<std::vector<std::string>> fields = NativeMessageHandler::MarshalStringArray(raw, count);
    if (!fields || fields->size() < 2) return nullptr;
    mDefaultUser = UpdateProfile((*fields)[0], (*fields)[1], fields->size() > 2 ? DecimalOr0((*fields)[2]) : 0);
    if (mDefaultUser)
        for (std::size_t i = 3; i < fields->size(); ++i) mDefaultUser->AddController(DecimalOr0((*fields)[i]));
    return mDefaultUser;
}

// Finds the profile or makes it. An empty identifier or name gives nullptr, which the message
// cases pass on as "no user". For a known identifier only the controller is added, and the stored
// Name stays.
UserManager::ProfilePtr UserManager::UpdateProfile(const std::string& identifier, const std::string& userName,
                                                   uint64_t controllerId) {
    if (identifier.empty() || userName.empty()) return nullptr;
    if (auto it = mUserProfiles.find(identifier); it != mUserProfiles.end()) {
        it->second->AddController(controllerId);
        return it->second;
    }
    auto made = std::make_shared<Profile>(*this, identifier, userName, controllerId);
    mUserProfiles[identifier] = made;
    return made;
}

UserManager::ProfilePtr UserManager::FindProfile(const std::string& identifier) const {
    auto it = mUserProfiles.find(identifier);
    return it == mUserProfiles.end() ? nullptr : it->second;
}

void UserManager::OpenUserSelector(uint64_t controllerId, bool allowGuest) {
    auto f = Entry<void (*)(uint64_t, int32_t)>("UserManager_openUserSelector");
    if (!mIsInitialized || !f) {
        // Answered at once with no user, so that a listener is not left waiting for a selector
        // that did not open.
        if (!UserSelected.empty()) UserSelected.Raise(nullptr, 0);
        return;
    }
    f(controllerId, allowGuest ? 1 : 0);
}

// After the user in args[0] come groups of three: remote name, percent, unlocked flag.
void UserManager::ReceiveAchievements(Profile& profile, const std::vector<std::string>& args) {
    if (!profile.Achievements) profile.Achievements.emplace();
    // An incomplete last group is ignored: with 6 arguments the group at 1 is read and the two
    // left at 4 and 5 are not.
    for (std::size_t i = 1; i + 2 < args.size(); i += 3) {
        const std::string& remote = args[i];
        const std::optional<std::string> game = profile.GetGameIdentifier(remote);
        const AchievementConfiguration* config = game ? ConfigurationOf(*game) : nullptr;
        if (!config) {
            engine::Log::Warning("Unkown Achievement: ", remote);
            continue;
        }
        // 64 bits, and never more than the whole: a platform's 250 % is 100 %.
        const uint64_t percent = std::min<uint64_t>(DecimalOr0(args[i + 1]), 100);
        // Whole-number division rounds down: 50 % of 30 steps is 15, and 33 % of 10 steps is 3.
        const uint32_t steps = Clamp32(percent * config->TotalSteps / 100);
        Achievement& a = (*profile.Achievements)[*game];
        if (a.AchievementIdentifier.empty()) a.AchievementIdentifier = *game;
        // The platform's figure replaces the local one even when it is lower, unlike in
        // UpdateAchievement.
        a.Progress = steps;
        a.IsUnlocked = Flag(args[i + 2]);
    }
}

// Takes each answer of the library and turns it into state and an event. Absent arguments are
// treated as an empty list, so the cases need only check the count.
void UserManager::OnNativeMessageReceived(int32_t callbackMethod, const std::string&,
                                          const std::optional<std::vector<std::string>>& messageArguments,
                                          const std::optional<std::vector<uint8_t>>& binaryData) {
    static const std::vector<std::string> kNone;
    const std::vector<std::string>& args = messageArguments ? *messageArguments : kNone;
    // Only looked up, never made, so it is null for an unknown user. The init and pairing messages
    // carry something else in args[0] and do not use it.
    const ProfilePtr profile = FindProfile(Arg(args, 0));
    switch (callbackMethod) {
    case CALLBACK_FIRE_ON_INIT_FINISHED:
        InitFinished.Raise(!args.empty() && args[0] == "1");
        return;
    case CALLBACK_FIRE_ON_USER_SELECTED: {
        if (args.size() < 3) {
            if (!UserSelected.empty()) UserSelected.Raise(nullptr, 0);
            return;
        }
        const uint64_t controller = DecimalOr0(args[2]);
        // A selected user may be new, so the profile is made here if needed.
        const ProfilePtr selected = UpdateProfile(args[0], args[1], controller);
        if (!UserSelected.empty()) UserSelected.Raise(selected, selected ? controller : 0);
        return;
    }
    case CALLBACK_FIRE_ON_SIGNIN:
        if (!UserSignIn.empty()) UserSignIn.Raise(profile, args.size() >= 2 && args[1] == "1");
        return;
    case CALLBACK_FIRE_ON_SIGNOUT:
        // Dropped before the event and whatever the success flag says, so listeners see none and
        // the next RequestAchievements asks the library again.
        if (profile) profile->Achievements.reset();
        if (!UserSignOut.empty()) UserSignOut.Raise(profile, args.size() >= 2 && args[1] == "1");
        return;
    case CALLBACK_FIRE_ON_AVATAR_RECEIVED: {
        // The sent width and height only have to be above 0; the texture's size is what
        // CreateTexture writes to its own two variables.
        const uint64_t w = DecimalOr0(Arg(args, 1)), h = DecimalOr0(Arg(args, 2));
        engine::Backend* backend = engine::Backend::Current();
        if (profile && binaryData && args.size() >= 3 && w > 0 && h > 0 && backend) {
            int width = 0, height = 0;
            std::shared_ptr<void> native;
            if (backend->graphics().CreateTexture("avatar", *binaryData, width, height, native))
                profile->Avatar = std::make_shared<engine::Texture>("avatar:" + profile->Identifier, width, height,
                                                                    std::move(native));
            else
                engine::Log::Error("Failed to create avatar texture!");
        }
        // Heard in every case: whoever waits finds the avatar there or not.
        if (!AvatarReceived.empty()) AvatarReceived.Raise(profile);
        return;
    }
    case CALLBACK_FIRE_ON_ACHIEVEMENTS_RECEIVED:
        if (profile) ReceiveAchievements(*profile, args);
        if (!AchievementsReceived.empty()) AchievementsReceived.Raise(profile);
        return;
    case CALLBACK_FIRE_ON_ACHIEVEMENTS_UI_CLOSED:
        if (AchievementsUIClosed.empty()) return;
        if (args.size() == 2 && profile) AchievementsUIClosed.Raise(profile, args[1] == "1");
        else AchievementsUIClosed.Raise(nullptr, false);
        return;
    case CALLBACK_FIRE_ON_CONTROLLER_PAIRING_CHANGED: {
        // The arguments are the controller, then identifier and name of the new user, then those
        // of the previous one. An empty identifier or name makes that side null.
        if (args.size() < 5) return;
        const uint64_t controller = DecimalOr0(args[0]);
        const ProfilePtr newUser = UpdateProfile(args[1], args[2], controller);
        // Passing 0 finds or makes the profile without pairing a controller to it.
        const ProfilePtr previousUser = UpdateProfile(args[3], args[4], 0);
        if (previousUser) previousUser->RemoveController(controller);
        if (!ControllerPairingChanged.empty()) ControllerPairingChanged.Raise(controller, newUser, previousUser);
        return;
    }
    case CALLBACK_FIRE_ON_RESET_ACHIEVEMENTS:
        if (args.size() == 2 && profile) {
            const bool ok = args[1] == "1";
            if (ok && profile->Achievements)
                for (auto& [game, a] : *profile->Achievements) a.Progress = 0;
            if (!AchievementsReset.empty()) AchievementsReset.Raise(profile, ok);
        } else if (!AchievementsReset.empty()) {
            AchievementsReset.Raise(nullptr, false);
        }
        return;
    default:
        return;
    }
}

void UserManager::Reset() {
    mAchievementConfiguration.clear();
    mIsInitialized = false;
    mIsInitializing = false;
    // With 0 here the next Init registers a receiver again.
    mReceiverIdentifier = 0;
    if (initSubscription_) InitFinished.Unsubscribe(initSubscription_);
    initSubscription_ = 0;
    mDefaultUser.reset();
    // A profile still held elsewhere lives on, but FindProfile no longer finds it.
    mUserProfiles.clear();
    // These four have the same event type and fit in one list; the others differ and are cleared
    // one by one.
    for (auto* e : {&UserSignIn, &UserSignOut, &AchievementsUIClosed, &AchievementsReset}) e->Clear();
    InitFinished.Clear();
    UserSelected.Clear();
    AvatarReceived.Clear();
    AchievementsReceived.Clear();
    ControllerPairingChanged.Clear();
}

}  // namespace QV
