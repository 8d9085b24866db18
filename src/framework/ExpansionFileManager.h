#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/INativeMessageReceiver.h"

namespace QV {

// Makes sure the game's content is all there before start-up reads it. The
// library answers message 0 with "1" when every listed file is present and
// whole, "0" and the damaged files otherwise.
class ExpansionFileManager : public INativeMessageReceiver, public std::enable_shared_from_this<ExpansionFileManager> {
public:
    enum CallbackMethod : int32_t { CALLBACK_FIRE_ON_CHECK_EXPANSION_FILES_FINISHED = 0 };
    struct Result {
        bool ok = false;
        std::vector<std::string> damaged;  // as the library names them, first few only
    };
    using Handler = std::function<void(const Result&)>;

    static const std::shared_ptr<ExpansionFileManager>& Instance();

    void Init(int32_t mainObbVersion, int32_t patchObbVersion, bool usePlayServices, const std::string& publicKey);
    bool IsInitialized() const { return initialized; }
    int32_t GetReceiverId() const { return receiverIdentifier; }
    bool IsChecking() const { return !handlers.empty(); }

    // A check asked for while one runs joins it: both hear the one answer.
    void CheckExpansionFiles(Handler handler);
    // Waits frame by frame until the check has answered; its result lands in `out`.
    engine::Routine CheckExpansionFiles(std::shared_ptr<Result> out);

    void OnNativeMessageReceived(int32_t callbackMethod, const std::string& moduleIdentifier,
                                 const std::optional<std::vector<std::string>>& messageArguments,
                                 const std::optional<std::vector<uint8_t>>& binaryData) override;

    void Reset();  // as when first made (tests)

private:
    bool initialized = false;
    int32_t receiverIdentifier = -1;
    std::vector<Handler> handlers;  // of the check under way
};

}  // namespace QV
