#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "MessageThread.h"

namespace cfn {

// Everything the library remembers between calls. Queries read it under
// `mutex`; jobs on the message thread take it for the moment they read.
struct Library {
    static Library& Get();

    std::mutex mutex;
    std::string dataFolder;   // "dataFolder"
    std::string cloudFolder;  // "cloudFolder"; below the data folder unless set
    bool threadedCallbacks = false;  // "threadedCallbacks" = "1"
    // "waitForAnswers" = "1": each update waits for the answers asked for (headless hosts).
    std::string contentList;                          // "contentList": the file the content check reads
    std::map<std::string, std::string> contentRoots;  // "contentRoot.<name>": the folder <name>/ stands for
    std::string probePicture;                         // "probePicture": <root>/<path> of a PNG that must be whole
    bool checkRunning = false;
    int32_t userReceiver = 0;
    int32_t cloudReceiver = 0;
    uint32_t cloudSlots = 0;
    std::map<uint32_t, std::vector<uint8_t>> stagedMeta, stagedData;
    int32_t expansionReceiver = 0;
    int32_t moregamesReceiver = 0;
    std::string moregamesFolder;  // the more-games icons (the authority handed to init)
    std::size_t nextIcon = 0;
    int32_t permissionReceiver = 0;
    int32_t storeReceiver = 0;
    std::set<std::string> signedIn;
    std::vector<std::string> remoteAchievements;  // as the user module was started with

    // Declared last, so it is stopped first at unload.
    MessageThread thread;

    ~Library() { thread.Stop(); }

    // Takes the keys both modules share; false for a key it does not know.
    bool SetBackendData(const char* key, const char* value);
    std::string DataFolder();
    std::string CloudFolder();
};

char* CopyString(const std::string& s);
// Written whole beside the old file, flushed to the disk, then moved over it:
// a crash leaves the old file or the new one, never half of one.
bool WriteSafely(const std::string& file, const std::string& bytes);
std::string Text(const char* s);
std::vector<std::string> Texts(const char* const* list, int64_t count);

}  // namespace cfn
