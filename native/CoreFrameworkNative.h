/* The desktop platform library: plain C entry points, answers through one
   registered callback. Strings passed in are copied; strings returned are
   malloc'd and belong to the caller, who frees them with free(). */
#ifndef CORE_FRAMEWORK_NATIVE_H
#define CORE_FRAMEWORK_NATIVE_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Keeps these symbols visible to programs that load the library even when it is built with hidden
   visibility as the default. */
#define CFN_EXPORT __attribute__((visibility("default")))

/* The parameters follow the order in which the native_message fuzz target calls
   NativeMessageReceivedCallback: receiver id, method, module name, argument block, argument count,
   payload. Each pointer has its own size, and that target passes a name with no terminator after
   it, so a receiver must go by the sizes. The count is separate because one block holds several
   arguments. */
typedef void (*CoreFrameworkNativeCallback)(int32_t callbackObject, int32_t callbackMethod,
                                            const char* moduleIdentifier, int32_t moduleIdentifierSize,
                                            const char* messageArguments, int32_t argumentSize,
                                            int32_t argumentCount, const uint8_t* binaryData,
                                            int32_t binaryDataSize);

CFN_EXPORT void Platform_initFramework(void);
CFN_EXPORT void Platform_updateFramework(void);
CFN_EXPORT char* Platform_getSystemLocale(void);
CFN_EXPORT void Platform_openURL(const char* url);
CFN_EXPORT uint32_t Platform_getDetailedMemoryReportCategoryCount(void);
CFN_EXPORT char* Platform_getDetailedMemoryReportCategoryName(uint32_t category);
/* The call takes no length, so the caller must size the buffer beforehand. */
CFN_EXPORT void Platform_getDetailedMemoryReport(uint64_t* buffer);

/* Answers travel through this callback, so it has to be registered before a request whose answer
   matters. The flag is an int32_t, which keeps the interface plain C. */
CFN_EXPORT void NativeMessageHandler_RegisterCallbackObject(CoreFrameworkNativeCallback callback, int32_t bufferSize,
                                                            int32_t supportMultiThreadedCallbacks);

CFN_EXPORT void UserManager_setBackendData(const char* key, const char* value);
/* The array carries no end marker that the signature promises; the count says how many entries may
   be read. */
CFN_EXPORT int32_t UserManager_initModule(int32_t rid, const char* const* remoteAchievements,
                                          int32_t remoteAchievmentsCount);
/* Returns an array of strings, with its length handed back through size. */
CFN_EXPORT char** UserManager_getDefaultUser(int32_t* size);
CFN_EXPORT void UserManager_openUserSelector(uint64_t controllerId, int32_t allowGuest);
CFN_EXPORT int32_t UserManager_isSignedIn(const char* userIdentifier);
/* Returns nothing, so the call itself does not tell whether the sign-in worked. The state can be
   asked for with UserManager_isSignedIn. */
CFN_EXPORT void UserManager_signIn(const char* userIdentifier);
CFN_EXPORT void UserManager_signOut(const char* userIdentifier);
CFN_EXPORT void UserManager_requestAvatar(const char* userIdentifier);
CFN_EXPORT void UserManager_requestAchievements(const char* userIdentifier);
CFN_EXPORT void UserManager_resetAchievements(const char* userIdentifier);
CFN_EXPORT void UserManager_showAchievements(const char* userIdentifier);
/* Progress is a pair of unsigned counts and not a fraction. A negative value cannot be passed: -1
   would arrive as 4294967295. */
CFN_EXPORT void UserManager_updateAchievement(const char* userIdentifier, const char* achievementId, uint32_t steps,
                                              uint32_t totalSteps);
/* C has no overloading, so each value type has its own function. The integer form is signed 32-bit
   and ends at 2147483647; a larger total has to be limited by the caller. */
CFN_EXPORT void UserManager_sendIntegerStat(const char* userIdentifier, const char* statIdentifier, int32_t value);
CFN_EXPORT void UserManager_sendFloatStat(const char* userIdentifier, const char* statIdentifier, float value);
CFN_EXPORT void UserManager_sendStringStat(const char* userIdentifier, const char* statIdentifier, const char* value);
CFN_EXPORT void UserManager_sendRichPresence(const char* userIdentifier, const char* presenceString,
                                             const char* const* tokens, int32_t tokenCount);

CFN_EXPORT void CloudSaveManager_init(int32_t rid, uint32_t numSlots);
CFN_EXPORT void CloudSaveManager_getAccountStatus(void);
CFN_EXPORT void CloudSaveManager_refresh(void);
/* Takes only the slot number, so the contents have to be handed over separately, through
   CloudSaveManager_setMetaData and CloudSaveManager_setSaveData. */
CFN_EXPORT void CloudSaveManager_saveSlot(uint32_t slot);
CFN_EXPORT void CloudSaveManager_deleteSlot(uint32_t slot);
/* Unlike the slot's times, which are return values, the bytes cannot come back from this call; the
   callback's binaryData is the way for them. */
CFN_EXPORT void CloudSaveManager_getMetaData(uint32_t slot);
CFN_EXPORT void CloudSaveManager_getSaveData(uint32_t slot);
CFN_EXPORT int32_t CloudSaveManager_slotExists(uint32_t slot);
CFN_EXPORT uint64_t CloudSaveManager_getCreatedTime(uint32_t slot);
CFN_EXPORT uint64_t CloudSaveManager_getModifiedTime(uint32_t slot);
/* The size comes before the buffer, and the data is binary: zero bytes may occur anywhere, so the
   length cannot be found from the contents. */
CFN_EXPORT int32_t CloudSaveManager_setMetaData(uint32_t slot, uint32_t size, const uint8_t* buffer);
CFN_EXPORT int32_t CloudSaveManager_setSaveData(uint32_t slot, uint32_t size, const uint8_t* buffer);

/* The versions are signed, so a value such as -1 can be passed; the expansion_answer fuzz target
   gives its manager 21 and -1. */
CFN_EXPORT void ExpansionFileManager_init(int32_t rid, int32_t mainObbVersion, int32_t patchObbVersion,
                                          int32_t usePlayServices, const char* publicKey);
CFN_EXPORT void ExpansionFileManager_checkExpansionFiles(void);

CFN_EXPORT void MoregamesManager_init(int32_t rid, const char* platform, const char* authority);
CFN_EXPORT void MoregamesManager_displayMoregames(void);
CFN_EXPORT void MoregamesManager_loadNextMoregamesIcon(void);

CFN_EXPORT void PermissionManager_init(int32_t rid);
CFN_EXPORT int32_t PermissionManager_checkPermission(const char* permission);
/* The callbackId ties an answer to its request, which the plain check above does not need because
   it returns its result at once. */
CFN_EXPORT void PermissionManager_requestPermissions(int32_t callbackId, const char* const* permissions, uint32_t count);

CFN_EXPORT void StoreManager_setBackendData(const char* key, const char* value);
CFN_EXPORT void StoreManager_init(int32_t rid);
CFN_EXPORT int32_t StoreManager_getDlcInstallState(const char* dlcIdentifier);
CFN_EXPORT int32_t StoreManager_getDlcLoadState(const char* dlcIdentifier);
CFN_EXPORT float StoreManager_getDlcDownloadProgress(const char* dlcIdentifier);
/* 64 bits wide, so sizes beyond 2147483647 still fit. */
CFN_EXPORT int64_t StoreManager_getDlcDownloadSize(const char* dlcIdentifier);
/* Returns nothing; the load state and download progress are read with the query functions above,
   using the same identifier. */
CFN_EXPORT void StoreManager_loadDlc(const char* dlcIdentifier);
CFN_EXPORT void StoreManager_unloadDlc(const char* dlcIdentifier);
CFN_EXPORT char* StoreManager_getDlcDataPath(const char* dlcIdentifier);

#ifdef __cplusplus
}
#endif
#endif
