/*
 * Bridges the game to a native store library: calls go out through entries looked up by name, and
 * answers come back through OnNativeMessageReceived, which raises the matching event. If an entry
 * is absent, queries return a neutral value, while init, load and unload raise their event with
 * false. The waiting routines subscribe to an event, make the request and then check a flag each
 * frame until the answer or the timeout.
 */
#include "framework/ContentManagement/StoreManager.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/NativeLibrary.h"
#include "framework/NativeMessageHandler.h"

namespace QV::ContentManagement {
namespace {

template <class F> F Entry(const char* name) { return NativeLibrary::Entry<F>(name); }

// A package is named by the store as a name, never as a path.
bool SafeIdentifier(const std::string& id) {
    return !id.empty() && id.find('/') == std::string::npos && id.find("..") == std::string::npos;
}

// Outside the coroutine: g++ 12 misreads a text compared in a handler made inside one.
engine::Event<std::string, bool>::Id Listen(engine::Event<std::string, bool>& event,
                                            std::shared_ptr<const std::string> id, std::shared_ptr<bool> done,
                                            std::shared_ptr<bool> ok) {
    // The id and both flags are captured as shared pointers, so they live as long as the
    // subscription does. The event carries answers for other packages too, hence the id test; the
    // first match sets `done` and later ones change nothing.
    return event.Subscribe([done, ok, id](const std::string& got, bool success) {
        if (got != *id || *done) return;
        *ok = success;
        *done = true;
    });
}

// Only this build's packages: the mapping says the base game ships inside the game.
bool IsPreinstalled(DLC dlc) { return dlc == DLC::BASE_GAME; }

}  // namespace

const std::shared_ptr<StoreManager>& StoreManager::Instance() {
    // Init calls shared_from_this(), which needs the object to be owned by a shared_ptr, as it is
    // here.
    static const std::shared_ptr<StoreManager> instance = std::make_shared<StoreManager>();
    return instance;
}

void StoreManager::Init(const std::map<std::string, std::string>& backendData) {
    // A repeated Init keeps its positive id rather than registering a second receiver.
    if (messageReceiverId <= 0) messageReceiverId = NativeMessageHandler::RegisterMessageReceiver(shared_from_this());
    // Handed over before the library's init is called, so the data is already there when it
    // starts.
    if (auto set = Entry<void (*)(const char*, const char*)>("StoreManager_setBackendData"))
        for (const auto& [k, v] : backendData) set(k.c_str(), v.c_str());
    if (auto init = Entry<void (*)(int32_t)>("StoreManager_init")) init(messageReceiverId);
    else InitFinished.Raise(false);
}

DlcInstallState StoreManager::GetDlcInstallState(const std::string& id) {
    auto f = Entry<int32_t (*)(const char*)>("StoreManager_getDlcInstallState");
    // The number is cast as it comes, so the library has to use the enum's own values.
    return SafeIdentifier(id) && f ? static_cast<DlcInstallState>(f(id.c_str())) : DlcInstallState::UNKNOWN;
}

DlcLoadState StoreManager::GetDlcLoadState(const std::string& id) {
    auto f = Entry<int32_t (*)(const char*)>("StoreManager_getDlcLoadState");
    return SafeIdentifier(id) && f ? static_cast<DlcLoadState>(f(id.c_str())) : DlcLoadState::UNKNOWN;
}

float StoreManager::GetDlcDownloadProgress(const std::string& id) {
    auto f = Entry<float (*)(const char*)>("StoreManager_getDlcDownloadProgress");
    return SafeIdentifier(id) && f ? f(id.c_str()) : 0.0f;
}

int64_t StoreManager::GetDlcDownloadSize(const std::string& id) {
    auto f = Entry<int64_t (*)(const char*)>("StoreManager_getDlcDownloadSize");
    return SafeIdentifier(id) && f ? f(id.c_str()) : 0;
}

void StoreManager::LoadDlc(const std::string& id) {
    auto f = Entry<void (*)(const char*)>("StoreManager_loadDlc");
    // This failure is raised inside the call, so a listener must subscribe before asking or it
    // misses the answer.
    if (!SafeIdentifier(id) || !f) return DlcLoaded.Raise(id, false);
    f(id.c_str());
}

void StoreManager::UnloadDlc(const std::string& id) {
    auto f = Entry<void (*)(const char*)>("StoreManager_unloadDlc");
    if (!SafeIdentifier(id) || !f) return DlcUnloaded.Raise(id, false);
    f(id.c_str());
}

std::optional<std::string> StoreManager::GetDlcDataPath(const std::string& id) {
    auto f = Entry<char* (*)(const char*)>("StoreManager_getDlcDataPath");
    if (!SafeIdentifier(id) || !f) return std::nullopt;
    char* raw = f(id.c_str());
    if (!raw) return std::nullopt;
    std::string path(raw);
    // The library hands over ownership of the text, which must come from malloc to match this
    // free(). The copy above has to be made first.
    std::free(raw);
    return path;
}

// For the base game, ANY and PREINSTALLED give INSTALLED and DOWNLOADED gives NOT_INSTALLED, all
// without asking the store. The lambda puts off the store query until a branch needs it.
DlcInstallState StoreManager::GetDlcInstallState(DLC dlc, DLCUtil::DLCInstallationType type) {
    using T = DLCUtil::DLCInstallationType;
    const bool preinstalled = (type == T::ANY || type == T::PREINSTALLED) && IsPreinstalled(dlc);
    auto downloaded = [&] {
        return DLCUtil::IsBaseGame(dlc) ? DlcInstallState::NOT_INSTALLED : GetDlcInstallState(DLCUtil::DLCName(dlc));
    };
    switch (type) {
    case T::ANY: return preinstalled ? DlcInstallState::INSTALLED : downloaded();
    case T::PREINSTALLED: return preinstalled ? DlcInstallState::INSTALLED : DlcInstallState::NOT_INSTALLED;
    case T::DOWNLOADED: return downloaded();
    }
    // Reached only by a number cast to the enum that matches none of its values.
    throw std::invalid_argument("Unknown Installation Type: " + std::to_string(static_cast<int32_t>(type)));
}

std::optional<std::string> StoreManager::GetDlcDataPath(DLC dlc, DLCUtil::DLCInstallationType type) {
    using T = DLCUtil::DLCInstallationType;
    // DLCName throws for an unknown package, so this line also rejects one before the type is
    // looked at.
    const std::string shipped = DLCUtil::StreamingAssetsPath() + "/AssetBundles/" + DLCUtil::DLCName(dlc);
    switch (type) {
    case T::PREINSTALLED: return shipped;
    case T::DOWNLOADED: return GetDlcDataPath(DLCUtil::DLCName(dlc));
    case T::ANY:
        // The shipped copy wins; a downloaded one is considered only when nothing is preinstalled.
        if (GetDlcInstallState(dlc, T::PREINSTALLED) == DlcInstallState::INSTALLED) return shipped;
        if (GetDlcInstallState(dlc, T::DOWNLOADED) == DlcInstallState::INSTALLED) return GetDlcDataPath(DLCUtil::DLCName(dlc));
        return std::nullopt;
    }
    throw std::invalid_argument("Unknown InstallType: " + std::to_string(static_cast<int32_t>(type)));
}

// `event` is held by reference across frames, so the StoreManager that owns it must outlive the
// routine.
engine::Routine StoreManager::AwaitPackage(engine::Event<std::string, bool>& event, bool load, DLC dlc,
                                           std::function<void(const std::string&, bool)> callback, double timeout) {
    const auto id = std::make_shared<const std::string>(DLCUtil::DLCName(dlc));
    auto done = std::make_shared<bool>(false);
    auto ok = std::make_shared<bool>(false);
    // Subscribed before the request, because LoadDlc and UnloadDlc can raise their failure inside
    // the call. `done` is then already true and the loop below does not wait a single frame.
    const auto sub = Listen(event, id, done, ok);
    if (load) LoadDlc(*id);
    else UnloadDlc(*id);
    double waited = 0;
    // Time is added up per frame, so the wait can overrun by part of a frame: with a timeout of 1
    // s and frames of 0.4 s it stops after the third, at 1.2 s.
    while (!*done && waited < timeout) {
        co_await engine::NextFrame{};
        waited += engine::Time::unscaledDeltaTime;
    }
    event.Unsubscribe(sub);
    if (!*done) engine::Log::Warning("the store did not answer for ", *id, " in ", timeout, " s");
    // The callback runs after a timeout too, with false, so a caller sees one result either way.
    if (callback) callback(*id, *done && *ok);
}

engine::Routine StoreManager::LoadDlcAsync(DLC dlc, std::function<void(const std::string&, bool)> callback,
                                           double timeout) {
    return AwaitPackage(DlcLoaded, true, dlc, std::move(callback), timeout);
}

engine::Routine StoreManager::UnloadDlcAsync(DLC dlc, std::function<void(const std::string&, bool)> callback,
                                             double timeout) {
    return AwaitPackage(DlcUnloaded, false, dlc, std::move(callback), timeout);
}

void StoreManager::OnNativeMessageReceived(int32_t callbackMethod, const std::string&,
                                           const std::optional<std::vector<std::string>>& messageArguments,
                                           const std::optional<std::vector<uint8_t>>&) {
    static const std::vector<std::string> kNone;
    const std::vector<std::string>& args = messageArguments ? *messageArguments : kNone;
    // Only "1" counts as true, and a missing argument reads as false. The arguments "BaseGame" and
    // "1" under the loaded method raise DlcLoaded with that id and true.
    auto flag = [&args](std::size_t i) { return i < args.size() && args[i] == "1"; };
    const std::string id = args.empty() ? std::string() : args[0];
    switch (callbackMethod) {
    case CALLBACK_FIRE_ON_INIT_FINISHED: return InitFinished.Raise(flag(0));
    case CALLBACK_FIRE_ON_DLC_LOADED: return DlcLoaded.Raise(id, flag(1));
    case CALLBACK_FIRE_ON_DLC_UNLOADED: return DlcUnloaded.Raise(id, flag(1));
    default: engine::Log::Warning("Unknown Callback Method: ", callbackMethod);
    }
}

// With the id back at 0 the next Init registers again. Clearing the events also drops the handlers
// of routines still waiting, which then run to their timeout.
void StoreManager::Reset() {
    messageReceiverId = 0;
    InitFinished.Clear();
    DlcLoaded.Clear();
    DlcUnloaded.Clear();
}

}  // namespace QV::ContentManagement
