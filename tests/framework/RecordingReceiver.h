#pragma once
// A receiver that writes down what it got, and can be told to fail on one callback number.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/INativeMessageReceiver.h"

namespace testsupport {

struct Received {
    int32_t method = 0;
    std::string module;
    std::optional<std::vector<std::string>> args;
    std::optional<std::vector<uint8_t>> data;
};

class RecordingReceiver : public QV::INativeMessageReceiver {
public:
    std::vector<Received> got;
    int32_t failOn = -1;

    void OnNativeMessageReceived(int32_t callbackMethod, const std::string& moduleIdentifier,
                                 const std::optional<std::vector<std::string>>& messageArguments,
                                 const std::optional<std::vector<uint8_t>>& binaryData) override {
        got.push_back({callbackMethod, moduleIdentifier, messageArguments, binaryData});
        if (callbackMethod == failOn) throw std::runtime_error("receiver refused");
    }
};

}  // namespace testsupport
