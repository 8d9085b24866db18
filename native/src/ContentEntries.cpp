// The expansion check and the more-games page: the game's content is its own
// business, so both answer as soon as their turn on the message thread comes.
#include "Library.h"

using cfn::Library;

extern "C" {

void ExpansionFileManager_init(int32_t rid, int32_t, int32_t, int32_t, const char*) {
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    lib.expansionReceiver = rid;
}

void ExpansionFileManager_checkExpansionFiles(void) {
    Library& lib = Library::Get();
    int32_t rid = 0;
    {
        std::lock_guard lock(lib.mutex);
        rid = lib.expansionReceiver;
    }
    lib.thread.Post(cfn::Answer{rid, 0, "ExpansionFileManager", {}, {}});
}

void MoregamesManager_init(int32_t rid, const char*, const char*) {
    Library& lib = Library::Get();
    {
        std::lock_guard lock(lib.mutex);
        lib.moregamesReceiver = rid;
    }
    lib.thread.Post(cfn::Answer{rid, 0, "MoregamesManager", {}, {}});
}

void MoregamesManager_displayMoregames(void) {}
void MoregamesManager_loadNextMoregamesIcon(void) {}

}  // extern "C"
