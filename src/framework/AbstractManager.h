/*
 * Gives a manager type creation on first use, a list of delegates and a receiver id for library
 * messages. Instance adds the component to the host object; Init then registers a relay, which
 * passes what it hears to the manager's own OnNativeMessageReceived. Creation does not call Init,
 * so no message arrives until someone does.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Framework.h"
#include "framework/INativeMessageReceiver.h"
#include "framework/NativeMessageHandler.h"

namespace QV {

// A manager that lives as a component on the framework's host object, one per
// type, and hears the library's messages addressed to it. The handler holds
// only a weak handle to it, so a manager that is gone hears nothing.
template <class ManagerType, class ConnectorType, class DelegateType>
class AbstractManager : public engine::Component, public INativeMessageReceiver {
public:
    static ManagerType* Instance() {
        if (!mInstance) CreateInstance();
        return mInstance.get();
    }
    static bool HasInstance() { return static_cast<bool>(mInstance); }

    // Does nothing while an instance is held. Without a host object it throws, and so does an
    // Instance() call that has to create the manager.
    static void CreateInstance() {
        if (mInstance) return;
        engine::GameObject* host = Framework::HostObject();
        if (!host) throw std::logic_error("Framework must be initialized before creating manager instances");
        mInstance = engine::Ref<ManagerType>(host->AddComponent<ManagerType>());
    }

    bool IsInitialized = false;

    virtual void Init() {
        // A positive id means a relay is already registered; going on would replace both mRelay
        // and the id. IsInitialized is only read here, so setting it is left to others.
        if (IsInitialized || mReceiverIdentifier > 0) return;
        mRelay = std::make_shared<Relay>(*this);
        mReceiverIdentifier = NativeMessageHandler::RegisterMessageReceiver(mRelay);
    }

    void AddDelegate(DelegateType* d) {
        if (d && std::find(mDefaultDelegates.begin(), mDefaultDelegates.end(), d) == mDefaultDelegates.end())
            mDefaultDelegates.push_back(d);
    }
    void RemoveDelegate(DelegateType* d) {
        if (d) mDefaultDelegates.erase(std::remove(mDefaultDelegates.begin(), mDefaultDelegates.end(), d),
                                       mDefaultDelegates.end());
    }
    void RemoveDelegates() { mDefaultDelegates.clear(); }
    // Refers to the live list: adding or removing a delegate while looping over it can invalidate
    // the loop's iterators.
    const std::vector<DelegateType*>& GetDelegates() const { return mDefaultDelegates; }
    int32_t GetReceiverId() const { return mReceiverIdentifier; }

protected:
    ConnectorType* mConnector = nullptr;
    // Plain pointers that are not owned here: a delegate has to be removed before it is destroyed.
    std::vector<DelegateType*> mDefaultDelegates;
    int32_t mReceiverIdentifier = 0;

private:
    // What the handler holds: it lives exactly as long as the manager.
    class Relay : public INativeMessageReceiver {
    public:
        explicit Relay(AbstractManager& owner) : owner_(owner) {}
        void OnNativeMessageReceived(int32_t callbackMethod, const std::string& moduleIdentifier,
                                     const std::optional<std::vector<std::string>>& messageArguments,
                                     const std::optional<std::vector<uint8_t>>& binaryData) override {
            owner_.OnNativeMessageReceived(callbackMethod, moduleIdentifier, messageArguments, binaryData);
        }

    private:
        AbstractManager& owner_;
    };

    std::shared_ptr<Relay> mRelay;
    static inline engine::Ref<ManagerType> mInstance;
};

}  // namespace QV
