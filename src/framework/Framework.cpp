#include "framework/Framework.h"

#include "engine/core/Log.h"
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

}  // namespace

bool Framework::Init() {
    if (Done()) return NativeMessageHandler::IsInitialized();
    Done() = true;
    Platform::Initialize();
    const bool bridged = NativeMessageHandler::Initialize();
    LambdaReceiver::Instance()->Initialize();
    if (bridged) engine::Log::Info("platform library: ", NativeLibrary::LoadedPath());
    return bridged;
}

bool Framework::IsInitialized() { return Done(); }

void Framework::Update() {
    if (!Done()) return;
    Platform::UpdateFramework();
    NativeMessageHandler::ProcessMessages();
}

void Framework::Reset() {
    NativeMessageHandler::Shutdown();
    LambdaReceiver::Instance()->Reset();
    Done() = false;
}

}  // namespace QV
