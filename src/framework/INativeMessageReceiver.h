#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QV {

// Whatever the platform library addresses by receiver id; called on the main thread only.
class INativeMessageReceiver {
public:
    virtual ~INativeMessageReceiver() = default;
    virtual void OnNativeMessageReceived(int32_t callbackMethod, const std::string& moduleIdentifier,
                                         const std::optional<std::vector<std::string>>& messageArguments,
                                         const std::optional<std::vector<uint8_t>>& binaryData) = 0;
};

}  // namespace QV
