/*
 * Asks the platform library for permissions and matches its later answers to the callbacks waiting
 * for them. RequestPermissions files a callback under a fresh id; the answer repeats that id as
 * text, followed by a count and that many name and flag pairs. A callback gets the map of results,
 * or nullopt when the answer to its id is malformed. Init must run first, as it gives the library
 * the receiver id to answer to.
 */
#include "framework/PermissionManager.h"

#include <charconv>

#include "engine/core/Log.h"
#include "framework/NativeLibrary.h"
#include "framework/NativeMessageHandler.h"

namespace QV {
namespace {

constexpr const char* kAnswerName = "CALLBACK_FIRE_ON_REQUEST_ACHIEVEMENTS_FINISHED";

// The whole text must be a number: "12x", a leading space, a plus sign or a value beyond 32 bits
// gives nullopt.
std::optional<int32_t> DecimalInt32(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    int32_t v = 0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, v);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

}  // namespace

const std::shared_ptr<PermissionManager>& PermissionManager::Instance() {
    static const std::shared_ptr<PermissionManager> instance = std::make_shared<PermissionManager>();
    return instance;
}

void PermissionManager::Init() {
    if (initialized) return;
    receiverIdentifier = NativeMessageHandler::RegisterMessageReceiver(shared_from_this());
    if (auto f = NativeLibrary::Entry<void (*)(int32_t)>("PermissionManager_init")) f(receiverIdentifier);
    initialized = true;
}

// Without the library or its entry the permission counts as not granted.
bool PermissionManager::CheckPermission(const std::string& permission) {
    auto f = NativeLibrary::Entry<int32_t (*)(const char*)>("PermissionManager_checkPermission");
    return f && f(permission.c_str()) != 0;
}

int32_t PermissionManager::RequestPermissions(const std::vector<std::string>& permissions, Callback callback) {
    const int32_t id = nextCallbackId++;
    auto f = NativeLibrary::Entry<void (*)(int32_t, const char* const*, uint32_t)>(
        "PermissionManager_requestPermissions");
    if (!f) {
        // Nothing will answer: nothing is granted.
        std::map<std::string, bool> none;
        for (const std::string& p : permissions) none[p] = false;
        // Runs before this method returns, so the caller does not know the id yet.
        if (callback) callback(none);
        return id;
    }
    // Filed before the library is asked, so the answer finds it.
    pendingRequests[id] = std::move(callback);
    std::vector<const char*> list;
    list.reserve(permissions.size() + 1);
    for (const std::string& p : permissions) list.push_back(p.c_str());
    // The list also ends in a null pointer, which the count passed below does not include. The
    // pointers borrow from `permissions` and hold only during the call.
    list.push_back(nullptr);
    f(id, list.data(), static_cast<uint32_t>(permissions.size()));
    return id;
}

void PermissionManager::OnNativeMessageReceived(int32_t callbackMethod, const std::string&,
                                                const std::optional<std::vector<std::string>>& messageArguments,
                                                const std::optional<std::vector<uint8_t>>&) {
    if (callbackMethod != CALLBACK_FIRE_ON_REQUEST_ACHIEVEMENTS_FINISHED) return;
    if (!messageArguments || messageArguments->empty()) {
        engine::Log::Error("Invalid arguments for ", kAnswerName);
        return;
    }
    const std::vector<std::string>& args = *messageArguments;
    const std::optional<int32_t> id = DecimalInt32(args[0]);
    if (!id) {
        engine::Log::Error("Invalid callback id for ", kAnswerName, ": ", args[0]);
        return;
    }
    auto it = pendingRequests.find(*id);
    if (it == pendingRequests.end()) {
        engine::Log::Error("No callback with id ", *id, " found for ", kAnswerName);
        return;
    }
    // Taken out and erased before it is called, so an id is answered once and the callback may
    // make a new request, which changes this map.
    const Callback callback = std::move(it->second);
    pendingRequests.erase(it);
    const std::optional<int32_t> count = DecimalInt32(args.size() > 1 ? std::optional(args[1]) : std::nullopt);
    if (!count) {
        engine::Log::Error("Failed to get array length");
        if (callback) callback(std::nullopt);
        return;
    }
    // 64 bits: a count near the top of int32 must not wrap into a match.
    if (*count < 0 || static_cast<int64_t>(args.size()) != int64_t{2} * *count + 2) {
        engine::Log::Error("Invalid array length");
        if (callback) callback(std::nullopt);
        return;
    }
    std::map<std::string, bool> granted;
    for (int32_t i = 0; i < *count; ++i) {
        // Slots 0 and 1 hold the id and the count, so two permissions make six arguments, and the
        // second has its name at 4 and its flag at 5. Any flag other than "1" means not granted.
        const std::size_t at = 2 + 2 * static_cast<std::size_t>(i);
        granted[args[at]] = args[at + 1] == "1";
    }
    if (callback) callback(granted);
}

void PermissionManager::Reset() {
    initialized = false;
    receiverIdentifier = -1;
    nextCallbackId = 0;
    // Requests still waiting are dropped without a call to their callbacks.
    pendingRequests.clear();
}

}  // namespace QV
