/*
 * Lets many callbacks share one registered receiver by reading an incoming message's number as the
 * id that CreateReceiver handed out. Ids count up from 1 and are not used again until Reset.
 * Initialize has to register the instance before the handler can address it.
 */
#include "framework/LambdaReceiver.h"

#include "framework/NativeMessageHandler.h"

namespace QV {

const std::shared_ptr<LambdaReceiver>& LambdaReceiver::Instance() {
    static const std::shared_ptr<LambdaReceiver> instance = std::make_shared<LambdaReceiver>();
    return instance;
}

void LambdaReceiver::Initialize() {
    // An id above 0 means already registered, so repeated calls do nothing until Reset.
    if (mReceiverIdentifier > 0) return;
    mReceiverIdentifier = NativeMessageHandler::RegisterMessageReceiver(Instance());
}

int32_t LambdaReceiver::CreateReceiver(Callback callback, bool oneShot) {
    const int32_t id = ++sNextReceiverIdentifier;
    sRegisteredReceivers[id] = LambdaReceiverData{std::move(callback), oneShot};
    return id;
}

void LambdaReceiver::RemoveReceiver(int32_t id) { sRegisteredReceivers.erase(id); }

void LambdaReceiver::OnNativeMessageReceived(int32_t callbackMethod, const std::string&,
                                             const std::optional<std::vector<std::string>>& messageArguments,
                                             const std::optional<std::vector<uint8_t>>& binaryData) {
    auto it = sRegisteredReceivers.find(callbackMethod);
    // An id with no entry is ignored, as after RemoveReceiver or a one-shot that has already
    // fired.
    if (it == sRegisteredReceivers.end()) return;
    // A one-shot entry leaves before its call, so the callback may register
    // anew or throw without leaving itself behind.
    if (it->second.isOneShot) {
        const Callback callback = std::move(it->second.callbackObject);
        sRegisteredReceivers.erase(it);
        if (callback) callback(messageArguments, binaryData);
        return;
    }
    // Copied, so a callback that removes its own entry does not destroy the function it is running
    // in.
    const Callback callback = it->second.callbackObject;
    if (callback) callback(messageArguments, binaryData);
}

void LambdaReceiver::Reset() {
    mReceiverIdentifier = 0;
    sRegisteredReceivers.clear();
    // Numbering starts at 1 again, so an id from before must not be used afterwards: it could name
    // a newer callback.
    sNextReceiverIdentifier = 0;
}

}  // namespace QV
