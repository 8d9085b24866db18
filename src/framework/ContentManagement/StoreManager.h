/*
 * Declares the shared object through which the game asks about content packages and has them
 * loaded or unloaded. State, size, progress and path queries return a value directly, while
 * LoadDlc and UnloadDlc return nothing and have events of a matching shape for their outcome.
 * Messages reach the object through OnNativeMessageReceived, with one message number for each of
 * the three events. The coroutine forms put a callback and a time limit around the same two
 * operations.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/ContentManagement/DLC.h"
#include "framework/ContentManagement/DLCUtil.h"
#include "framework/INativeMessageReceiver.h"

namespace QV::ContentManagement {

// The store's side of the content packages: what is installed, loaded or
// downloading, and where a package's files lie.
class StoreManager : public INativeMessageReceiver, public std::enable_shared_from_this<StoreManager> {
public:
    // These numbers arrive as callbackMethod, so they have to agree with the sending side;
    // renumbering here alone would misroute messages.
    enum CallbackMethod : int32_t {
        CALLBACK_FIRE_ON_INIT_FINISHED = 0,
        CALLBACK_FIRE_ON_DLC_LOADED = 1,
        CALLBACK_FIRE_ON_DLC_UNLOADED = 2,
    };
    static constexpr double kTimeout = 30.0;

    // The class derives from enable_shared_from_this, which yields a usable pointer only for an
    // object a shared_ptr already owns.
    static const std::shared_ptr<StoreManager>& Instance();

    engine::Event<bool> InitFinished;
    engine::Event<std::string, bool> DlcLoaded;
    engine::Event<std::string, bool> DlcUnloaded;

    void Init(const std::map<std::string, std::string>& backendData);
    int32_t GetReceiverId() const { return messageReceiverId; }
    DlcInstallState GetDlcInstallState(const std::string& dlcIdentifier);
    DlcLoadState GetDlcLoadState(const std::string& dlcIdentifier);
    float GetDlcDownloadProgress(const std::string& dlcIdentifier);
    int64_t GetDlcDownloadSize(const std::string& dlcIdentifier);
    void LoadDlc(const std::string& dlcIdentifier);
    void UnloadDlc(const std::string& dlcIdentifier);
    std::optional<std::string> GetDlcDataPath(const std::string& dlcIdentifier);

    // By package, the store's identifier being the package's name.
    DlcInstallState GetDlcInstallState(DLC dlc, DLCUtil::DLCInstallationType type);
    std::optional<std::string> GetDlcDataPath(DLC dlc, DLCUtil::DLCInstallationType type);
    // End with the store's answer for that package, or after `timeout` seconds as a failure.
    engine::Routine LoadDlcAsync(DLC dlc, std::function<void(const std::string&, bool)> callback,
                                 double timeout = kTimeout);
    engine::Routine UnloadDlcAsync(DLC dlc, std::function<void(const std::string&, bool)> callback,
                                   double timeout = kTimeout);

    void OnNativeMessageReceived(int32_t callbackMethod, const std::string& moduleIdentifier,
                                 const std::optional<std::vector<std::string>>& messageArguments,
                                 const std::optional<std::vector<uint8_t>>& binaryData) override;
    void Reset();  // as when first made (tests)

private:
    // A coroutine keeps just the reference to its event, so the event has to outlive the suspended
    // wait.
    engine::Routine AwaitPackage(engine::Event<std::string, bool>& event, bool load, DLC dlc,
                                 std::function<void(const std::string&, bool)> callback, double timeout);

    int32_t messageReceiverId = 0;
};

}  // namespace QV::ContentManagement
