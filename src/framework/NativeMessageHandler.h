#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/INativeMessageReceiver.h"
#include "framework/NativeMessage.h"

namespace QV {

// The queue between the platform library's callback (any thread) and the
// receivers (main thread). The lock guards only the decoding buffer and the
// queued list; receivers run outside it, in arrival order, once per frame.
class NativeMessageHandler {
public:
    static constexpr int32_t kInitialBufferSize = 32768;
    // A field larger than this is not copied: the message is logged and dropped.
    static constexpr int64_t kMaxFieldSize = int64_t{64} << 20;

    // Once: the buffer, and the callback handed to the library. False when the library cannot take it.
    static bool Initialize();
    static bool IsInitialized();

    // Ids start at 1 and are never reused. The handler keeps a weak handle:
    // a receiver that is gone gets nothing.
    static int32_t RegisterMessageReceiver(const std::shared_ptr<INativeMessageReceiver>& receiver);
    static void UnregisterMessageReceiver(int32_t receiverIdentifier);

    // Any thread. Object 0 is dropped.
    static void FireNativeCallback(int32_t callbackObject, int32_t callbackMethod, const std::string& moduleIdentifier,
                                   std::optional<std::vector<std::string>> messageArguments = std::nullopt,
                                   std::optional<std::vector<uint8_t>> binaryData = std::nullopt);
    // Main thread, once per frame.
    static void ProcessMessages();

    // Takes a native array of `arraySize` strings and frees them and the array.
    static std::optional<std::vector<std::string>> MarshalStringArray(char** dataPtr, int32_t arraySize);

    // The C callback the library calls.
    static void NativeMessageReceivedCallback(int32_t callbackObject, int32_t callbackMethod,
                                              const char* cModuleIdentifier, int32_t cModuleIdentifierSize,
                                              const char* cMessageArguments, int32_t cArgumentSize,
                                              int32_t cArgumentCount, const uint8_t* cBinaryData,
                                              int32_t cBinaryDataSize);

    static int64_t MessageBufferSize();
    // Closes the library first (its threads end), then forgets every message,
    // receiver and the buffer, as before Initialize.
    static void Shutdown();
};

}  // namespace QV
