/*
 * Carries messages from the platform library's threads to receivers on the main thread. The C
 * callback and FireNativeCallback append to `buffered` under the lock; ProcessMessages swaps that
 * list out and delivers it by receiver id with the lock released. Initialize must have succeeded
 * before the library can call in, and receivers must be registered to get anything. Shutdown takes
 * it all back to the state before Initialize.
 */
#include "framework/NativeMessageHandler.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <mutex>
#include <typeinfo>

#include "engine/core/Log.h"
#include "framework/NativeLibrary.h"

namespace QV {
namespace {

using Callback = void (*)(int32_t, int32_t, const char*, int32_t, const char*, int32_t, int32_t, const uint8_t*,
                          int32_t);

struct State {
    std::mutex messageLock;
    std::vector<NativeMessage> buffered;  // under messageLock
    std::vector<char> buffer;             // under messageLock
    std::vector<NativeMessage> current;   // main thread
    std::map<int32_t, std::weak_ptr<INativeMessageReceiver>> receivers;  // main thread
    // The last id given out. It is raised before use, so the first id is 1 and 0 stays free to
    // mean no receiver.
    int32_t nextReceiver = 0;
    bool initialized = false;

    // The library's thread may still be calling in: it goes before this state does.
    ~State() { NativeLibrary::Reopen(); }
};

// Destroyed at exit, when its destructor closes the library; that works because the library's own
// state is never destroyed.
State& Get() {
    static State state;
    return state;
}

// Grows the buffer (doubling, 64-bit sums) to hold `size` bytes; false above the cap.
bool Reserve(State& s, int64_t size) {
    if (size > NativeMessageHandler::kMaxFieldSize) return false;
    if (s.buffer.empty()) s.buffer.assign(NativeMessageHandler::kInitialBufferSize, 0);
    // A field of 100000 bytes takes the capacity from 32768 through 65536 to 131072. Doubling
    // lands exactly on the 64 MiB cap, so the buffer never grows beyond it.
    int64_t capacity = static_cast<int64_t>(s.buffer.size());
    if (size <= capacity) return true;
    while (capacity < size) capacity *= 2;
    engine::Log::Warning("WARNING: Need to realloc native message buffer!");
    // The old content is not kept, so callers reserve first and copy afterwards.
    s.buffer.assign(static_cast<std::size_t>(capacity), 0);
    return true;
}

std::string Where(int32_t object, int32_t method) {
    return "(" + std::to_string(object) + "/" + std::to_string(method) + ")";
}

}  // namespace

bool NativeMessageHandler::Initialize() {
    State& s = Get();
    if (s.initialized) return true;
    auto reg = NativeLibrary::Entry<void (*)(Callback, int32_t, int32_t)>("NativeMessageHandler_RegisterCallbackObject");
    // Nothing is marked as done here, but a missing library or entry is remembered, so another try
    // helps only after NativeLibrary::Reopen.
    if (!reg) return false;
    {
        std::lock_guard lock(s.messageLock);
        if (s.buffer.size() < static_cast<std::size_t>(kInitialBufferSize)) s.buffer.assign(kInitialBufferSize, 0);
    }
    // Called with the lock released: the library may call back at once, and the callback takes
    // this same lock, which is not recursive.
    reg(&NativeMessageReceivedCallback, kInitialBufferSize, 1);
    s.initialized = true;
    return true;
}

bool NativeMessageHandler::IsInitialized() { return Get().initialized; }

int32_t NativeMessageHandler::RegisterMessageReceiver(const std::shared_ptr<INativeMessageReceiver>& receiver) {
    State& s = Get();
    const int32_t id = ++s.nextReceiver;
    s.receivers[id] = receiver;
    return id;
}

void NativeMessageHandler::UnregisterMessageReceiver(int32_t receiverIdentifier) {
    Get().receivers.erase(receiverIdentifier);
}

void NativeMessageHandler::FireNativeCallback(int32_t callbackObject, int32_t callbackMethod,
                                              const std::string& moduleIdentifier,
                                              std::optional<std::vector<std::string>> messageArguments,
                                              std::optional<std::vector<uint8_t>> binaryData) {
    if (callbackObject == 0) return;
    // Built before the lock is taken, so the lock is held just for the push.
    NativeMessage m{callbackObject, callbackMethod, moduleIdentifier, std::move(messageArguments),
                    std::move(binaryData)};
    State& s = Get();
    std::lock_guard lock(s.messageLock);
    s.buffered.push_back(std::move(m));
}

// Copies everything it keeps, so the library's pointers need to be valid only during the call. The
// arguments come as one block of zero-terminated strings, with the block's size in bytes and the
// number of strings given apart. An empty or null field is left out, and the message is queued
// without it.
void NativeMessageHandler::NativeMessageReceivedCallback(int32_t callbackObject, int32_t callbackMethod,
                                                         const char* cModuleIdentifier, int32_t cModuleIdentifierSize,
                                                         const char* cMessageArguments, int32_t cArgumentSize,
                                                         int32_t cArgumentCount, const uint8_t* cBinaryData,
                                                         int32_t cBinaryDataSize) {
    if (callbackObject == 0) return;
    // Sizes are widened before any sum, so no field can wrap the buffer arithmetic.
    const int64_t moduleSize = cModuleIdentifierSize;
    const int64_t argSize = cArgumentSize;
    const int64_t dataSize = cBinaryDataSize;
    const std::string where = Where(callbackObject, callbackMethod);
    if (moduleSize > kMaxFieldSize || argSize > kMaxFieldSize || dataSize > kMaxFieldSize) {
        engine::Log::Error("Native message ", where, " dropped: a field is larger than ", kMaxFieldSize, " bytes");
        return;
    }
    NativeMessage m;
    m.CallbackObject = callbackObject;
    m.CallbackMethod = callbackMethod;
    // The bytes go straight into the message, outside the lock, so a large picture does not hold
    // up the main thread.
    if (dataSize > 0 && cBinaryData) m.MessageData.emplace(cBinaryData, cBinaryData + dataSize);

    State& s = Get();
    std::lock_guard lock(s.messageLock);
    if (moduleSize > 0 && cModuleIdentifier) {
        // The result needs no check, as sizes above the cap were turned away before.
        Reserve(s, moduleSize);
        std::memcpy(s.buffer.data(), cModuleIdentifier, static_cast<std::size_t>(moduleSize));
        // Taken out of the buffer now, because the arguments are copied over the same bytes next.
        m.ModuleIdentifier.assign(s.buffer.data(), static_cast<std::size_t>(moduleSize));
    }
    if (cArgumentCount > 0 && argSize > 0 && cMessageArguments) {
        Reserve(s, argSize);
        std::memcpy(s.buffer.data(), cMessageArguments, static_cast<std::size_t>(argSize));
        std::vector<std::string> args;
        const std::size_t wanted = static_cast<std::size_t>(cArgumentCount);
        std::size_t start = 0;
        // The five bytes of "a", zero, "bc", zero with a count of 2 give "a" and "bc": the zeros
        // at 1 and 4 end them. Bytes after the last wanted string are ignored.
        for (std::size_t i = 0; i < static_cast<std::size_t>(argSize) && args.size() < wanted; ++i) {
            if (s.buffer[i] != '\0') continue;
            args.emplace_back(s.buffer.data() + start, i - start);
            start = i + 1;
        }
        // A string that never ended is not a text we can hand on.
        if (args.size() < wanted) {
            engine::Log::Error("Native message ", where, " dropped: ", cArgumentCount, " arguments announced, ",
                               args.size(), " found");
            return;
        }
        m.MessageArguments = std::move(args);
    }
    s.buffered.push_back(std::move(m));
}

void NativeMessageHandler::ProcessMessages() {
    State& s = Get();
    {
        std::lock_guard lock(s.messageLock);
        // `current` was emptied at the end of the last run, so the writers get an empty list back.
        // Receivers may queue new messages while they run; those wait for the next call.
        s.buffered.swap(s.current);
    }
    // A receiver must not call ProcessMessages or Shutdown from here, as both change the list
    // being walked.
    for (const NativeMessage& m : s.current) {
        if (m.CallbackObject == 0) continue;
        // Looked up for each message, so a receiver removed while an earlier one was handled gets
        // nothing more.
        auto it = s.receivers.find(m.CallbackObject);
        if (it == s.receivers.end()) continue;
        // The shared handle keeps the receiver alive until its call returns, even if its last
        // owner lets go meanwhile.
        const std::shared_ptr<INativeMessageReceiver> receiver = it->second.lock();
        if (!receiver) continue;
        // A receiver that throws loses its own message, and the rest of the batch is still
        // delivered.
        try {
            receiver->OnNativeMessageReceived(m.CallbackMethod, m.ModuleIdentifier, m.MessageArguments, m.MessageData);
        } catch (const std::exception& e) {
            engine::Log::Error("Failed to process message ", Where(m.CallbackObject, m.CallbackMethod), ": ", e.what(),
                               "\n", typeid(e).name());
        } catch (...) {
            engine::Log::Error("Failed to process message ", Where(m.CallbackObject, m.CallbackMethod),
                               ": unknown failure\n");
        }
    }
    // Without this the next swap would put messages already delivered back into the queue.
    s.current.clear();
}

// Strings and array are released with free, so they must come from malloc or its kin. A null
// element becomes an empty string, keeping the positions of the others.
std::optional<std::vector<std::string>> NativeMessageHandler::MarshalStringArray(char** dataPtr, int32_t arraySize) {
    if (arraySize <= 0 || !dataPtr) return std::nullopt;
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(arraySize));
    for (int32_t i = 0; i < arraySize; ++i) {
        out.emplace_back(dataPtr[i] ? dataPtr[i] : "");
        std::free(dataPtr[i]);
    }
    std::free(dataPtr);
    return out;
}

int64_t NativeMessageHandler::MessageBufferSize() {
    State& s = Get();
    // The library's thread may be growing the buffer at this moment.
    std::lock_guard lock(s.messageLock);
    return static_cast<int64_t>(s.buffer.size());
}

void NativeMessageHandler::Shutdown() {
    // Closed before the lock is taken: a library thread may be waiting for that lock in the
    // callback, and closing while holding it could wait forever.
    NativeLibrary::Reopen();
    State& s = Get();
    {
        std::lock_guard lock(s.messageLock);
        s.buffered.clear();
        s.buffer.clear();
        s.buffer.shrink_to_fit();
    }
    s.current.clear();
    s.receivers.clear();
    // Numbering starts over, so receivers must register again and give up the ids they held.
    s.nextReceiver = 0;
    s.initialized = false;
}

}  // namespace QV
