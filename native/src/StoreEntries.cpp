// No downloadable content on the desktop: nothing is installed, loaded or downloading.
#include "Library.h"

using cfn::Library;

extern "C" {

void StoreManager_setBackendData(const char* key, const char* value) { Library::Get().SetBackendData(key, value); }

void StoreManager_init(int32_t rid) {
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    lib.storeReceiver = rid;
}

int32_t StoreManager_getDlcInstallState(const char*) { return 0; }
int32_t StoreManager_getDlcLoadState(const char*) { return 0; }
float StoreManager_getDlcDownloadProgress(const char*) { return 0.0f; }
int64_t StoreManager_getDlcDownloadSize(const char*) { return 0; }
void StoreManager_loadDlc(const char*) {}
void StoreManager_unloadDlc(const char*) {}
char* StoreManager_getDlcDataPath(const char*) { return nullptr; }

}  // extern "C"
