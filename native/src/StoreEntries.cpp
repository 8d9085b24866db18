// The store on a desktop sells nothing: the base game ships inside the game
// and is always there to load; no other package is installed or downloading.
#include "Library.h"

using cfn::Library;

namespace {

constexpr const char* kBaseGame = "BaseGame";

int32_t Receiver() {
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    return lib.storeReceiver;
}

void Answer(int32_t method, std::vector<std::string> args) {
    Library::Get().thread.Post([method, args = std::move(args)] {
        return std::vector<cfn::Answer>{cfn::Answer{Receiver(), method, "StoreManager", args, {}}};
    });
}

}  // namespace

extern "C" {

void StoreManager_setBackendData(const char* key, const char* value) { Library::Get().SetBackendData(key, value); }

void StoreManager_init(int32_t rid) {
    {
        Library& lib = Library::Get();
        std::lock_guard lock(lib.mutex);
        lib.storeReceiver = rid;
    }
    Answer(0, {"1"});
}

int32_t StoreManager_getDlcInstallState(const char*) { return 0; }  // NOT_INSTALLED: nothing is downloaded
int32_t StoreManager_getDlcLoadState(const char* id) { return cfn::Text(id) == kBaseGame ? 1 : 0; }
float StoreManager_getDlcDownloadProgress(const char*) { return 0.0f; }
int64_t StoreManager_getDlcDownloadSize(const char*) { return 0; }
void StoreManager_loadDlc(const char* id) { Answer(1, {cfn::Text(id), cfn::Text(id) == kBaseGame ? "1" : "0"}); }
void StoreManager_unloadDlc(const char* id) { Answer(2, {cfn::Text(id), cfn::Text(id) == kBaseGame ? "1" : "0"}); }
char* StoreManager_getDlcDataPath(const char*) { return nullptr; }

}  // extern "C"
