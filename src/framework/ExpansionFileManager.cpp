/*
 * Turns the platform library's content check into callbacks and a coroutine. Init registers the
 * object for messages and has to come first, because a check without it is answered as failed.
 * Callers queue in handlers, and a queue that is not empty also marks a check as running. One
 * answer message empties the queue and calls everyone who was in it.
 */
#include "framework/ExpansionFileManager.h"

#include "engine/core/Log.h"
#include "framework/InteropUtil.h"
#include "framework/NativeLibrary.h"
#include "framework/NativeMessageHandler.h"

namespace QV {

const std::shared_ptr<ExpansionFileManager>& ExpansionFileManager::Instance() {
    static const std::shared_ptr<ExpansionFileManager> instance = std::make_shared<ExpansionFileManager>();
    return instance;
}

void ExpansionFileManager::Init(int32_t mainObbVersion, int32_t patchObbVersion, bool usePlayServices,
                                const std::string& publicKey) {
    if (initialized) return;
    // Registration comes before the library's init, which needs the id as its first argument.
    receiverIdentifier = NativeMessageHandler::RegisterMessageReceiver(shared_from_this());
    if (auto f = NativeLibrary::Entry<void (*)(int32_t, int32_t, int32_t, int32_t, const char*)>(
            "ExpansionFileManager_init"))
        f(receiverIdentifier, mainObbVersion, patchObbVersion, usePlayServices ? 1 : 0, publicKey.c_str());
    // Set even when the library entry was not found; CheckExpansionFiles looks up its own entry
    // and deals with a missing one.
    initialized = true;
}

void ExpansionFileManager::CheckExpansionFiles(Handler handler) {
    // Read before the push, since afterwards the queue is never empty.
    const bool running = !handlers.empty();
    handlers.push_back(std::move(handler));
    if (running) {
        engine::Log::Warning("Check already running! Waiting for its answer.");
        return;
    }
    auto check = NativeLibrary::Entry<void (*)()>("ExpansionFileManager_checkExpansionFiles");
    if (!check || !initialized) {
        // Nobody would ever answer: the check fails at once instead of never
        // ending (the missing library has had its error line).
        engine::Log::Warning("The content check cannot run without the platform library");
        // Sending a failed answer down the normal path also empties the queue, so a later check
        // can start. The handler has already run when this call returns.
        OnNativeMessageReceived(CALLBACK_FIRE_ON_CHECK_EXPANSION_FILES_FINISHED, {},
                                std::vector<std::string>{InteropUtil::STR_FALSE}, std::nullopt);
        return;
    }
    check();
}

engine::Routine ExpansionFileManager::CheckExpansionFiles(std::shared_ptr<Result> out) {
    // The handler owns a share of both the flag and the result, so an answer that comes after this
    // routine was destroyed still writes to live memory.
    auto done = std::make_shared<bool>(false);
    CheckExpansionFiles([done, out](const Result& r) {
        *done = true;
        if (out) *out = r;
    });
    // A plain frame wait: a predicate holding a shared pointer inside the
    // awaited temporary is destroyed twice by g++ 12.
    while (!*done) co_await engine::NextFrame{};
}

void ExpansionFileManager::OnNativeMessageReceived(int32_t callbackMethod, const std::string&,
                                                   const std::optional<std::vector<std::string>>& messageArguments,
                                                   const std::optional<std::vector<uint8_t>>&) {
    if (callbackMethod != CALLBACK_FIRE_ON_CHECK_EXPANSION_FILES_FINISHED) return;
    if (handlers.empty()) {
        engine::Log::Error("ExpansionFileManager: a check answered that nobody is waiting for");
        return;
    }
    Result result;
    // The first argument is the verdict and the rest are file names: "0", "a", "b" gives ok =
    // false with two damaged files. A message without arguments leaves ok false.
    if (messageArguments && !messageArguments->empty()) {
        result.ok = InteropUtil::StringToBool((*messageArguments)[0]);
        result.damaged.assign(messageArguments->begin() + 1, messageArguments->end());
    }
    // Cleared first: a handler may start the next check.
    std::vector<Handler> waiting;
    waiting.swap(handlers);
    for (const Handler& h : waiting)
        if (h) h(result);
}

// Waiting handlers are dropped without being called, so no routine should still be awaiting a
// check at this point.
void ExpansionFileManager::Reset() {
    initialized = false;
    receiverIdentifier = -1;
    handlers.clear();
}

}  // namespace QV
