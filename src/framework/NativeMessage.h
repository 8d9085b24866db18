#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QV {

// One answer of the platform library, queued by the callback and read once on the main thread.
struct NativeMessage {
    int32_t CallbackObject = 0;
    int32_t CallbackMethod = 0;
    std::string ModuleIdentifier;
    std::optional<std::vector<std::string>> MessageArguments;
    std::optional<std::vector<uint8_t>> MessageData;
};

}  // namespace QV
