/*
 * Holds the process-wide state of the platform bridge in function-local statics: whether start-up
 * has run, the headless flag and a handle to the host object. Init does the bridge work once but
 * tries for a host object on every call. The host's component then drives Update, which steps the
 * library before delivering messages.
 */
#include "framework/Framework.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/FrameworkObject.h"
#include "framework/LambdaReceiver.h"
#include "framework/NativeLibrary.h"
#include "framework/NativeMessageHandler.h"
#include "framework/Platform.h"

namespace QV {
namespace {

bool& Done() {
    static bool done = false;
    return done;
}

bool& Headless() {
    static bool headless = false;
    return headless;
}

engine::Ref<engine::GameObject>& Host() {
    static engine::Ref<engine::GameObject> host;
    return host;
}

// Without a persistent scene this does nothing, and the next Init tries again. A handle that has
// become empty leads to a new host.
void EnsureHost() {
    if (Host()) return;
    engine::Scene* kept = engine::SceneManager::PersistentScene();
    if (!kept) return;
    engine::GameObject& host = kept->CreateObject(FrameworkObject::kHostName);
    host.AddComponent<FrameworkObject>();
    Host() = engine::Ref<engine::GameObject>(&host);
}

}  // namespace

bool Framework::Init() {
    if (!Done()) {
        // Set before the work, so an Init reached from within these calls does not start the
        // bridge a second time.
        Done() = true;
        Platform::Initialize();
        const bool bridged = NativeMessageHandler::Initialize();
        LambdaReceiver::Instance()->Initialize();
        if (bridged) engine::Log::Info("platform library: ", NativeLibrary::LoadedPath());
    }
    EnsureHost();
    // Asked afresh because bridged exists only on the first pass, while later calls need the
    // answer too.
    return NativeMessageHandler::IsInitialized();
}

bool Framework::IsInitialized() { return Done(); }

bool Framework::IsHeadless() { return Headless(); }

void Framework::SetHeadless(bool on) {
    Headless() = on;
    if (auto set = NativeLibrary::Entry<void (*)(const char*, const char*)>("StoreManager_setBackendData"))
        set("waitForAnswers", on ? "1" : "0");
}

engine::GameObject* Framework::HostObject() { return Host().get(); }

void Framework::Update() {
    if (!Done()) return;
    Platform::UpdateFramework();
    NativeMessageHandler::ProcessMessages();
}

void Framework::Reset() {
    NativeMessageHandler::Shutdown();
    // This puts the receiver's id back to 0; otherwise the next Init would take it as registered
    // and skip it.
    LambdaReceiver::Instance()->Reset();
    Headless() = false;
    if (engine::GameObject* host = Host().get()) host->scene().Destroy(*host);
    Host() = {};
    Done() = false;
}

}  // namespace QV
