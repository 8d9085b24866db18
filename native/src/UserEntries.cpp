// One local player, always signed in; achievements and stats are accepted and kept nowhere else.
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "Library.h"

using cfn::Library;

namespace {

std::string LocalUserName() {
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return "Player";
}

}  // namespace

extern "C" {

void UserManager_setBackendData(const char* key, const char* value) { Library::Get().SetBackendData(key, value); }

int32_t UserManager_initModule(int32_t rid, const char* const*, int32_t) {
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    lib.userReceiver = rid;
    lib.signedIn.insert("local");
    return 1;
}

char** UserManager_getDefaultUser(int32_t* size) {
    const std::string fields[] = {"local", LocalUserName()};
    constexpr int32_t kCount = 2;
    char** out = static_cast<char**>(std::malloc(sizeof(char*) * kCount));
    if (!out) {
        if (size) *size = 0;
        return nullptr;
    }
    for (int32_t i = 0; i < kCount; ++i) out[i] = cfn::CopyString(fields[i]);
    if (size) *size = kCount;
    return out;
}

void UserManager_openUserSelector(uint64_t, int32_t) {}

int32_t UserManager_isSignedIn(const char* userIdentifier) {
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    return lib.signedIn.count(cfn::Text(userIdentifier)) ? 1 : 0;
}

void UserManager_signIn(const char* userIdentifier) {
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    lib.signedIn.insert(cfn::Text(userIdentifier));
}

void UserManager_signOut(const char* userIdentifier) {
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    lib.signedIn.erase(cfn::Text(userIdentifier));
}

void UserManager_requestAvatar(const char*) {}
void UserManager_requestAchievements(const char*) {}
void UserManager_resetAchievements(const char*) {}
void UserManager_showAchievements(const char*) {}
void UserManager_updateAchievement(const char*, const char*, uint32_t, uint32_t) {}
void UserManager_sendIntegerStat(const char*, const char*, int32_t) {}
void UserManager_sendFloatStat(const char*, const char*, float) {}
void UserManager_sendStringStat(const char*, const char*, const char*) {}
void UserManager_sendRichPresence(const char*, const char*, const char* const*, int32_t) {}

}  // extern "C"
