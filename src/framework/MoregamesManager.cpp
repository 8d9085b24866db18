/*
 * Drives the more-games page and its icon through the platform library, which answers later with
 * numbered messages to the id registered in Init. DisplayMoregames stores one play handler, and
 * each way off the page ends in PlayButtonClicked, which uses that handler up. Icons arrive as
 * encoded bytes and become a texture that GetMoregamesIcon hands out on a later call.
 */
#include "framework/MoregamesManager.h"

#include "engine/backend/Backend.h"
#include "engine/core/Log.h"
#include "framework/NativeLibrary.h"
#include "framework/NativeMessageHandler.h"

namespace QV {

const std::shared_ptr<MoregamesManager>& MoregamesManager::Instance() {
    static const std::shared_ptr<MoregamesManager> instance = std::make_shared<MoregamesManager>();
    return instance;
}

void MoregamesManager::Init(const std::string& platform, const std::string& authority, Handler initCompleted) {
    if (initialized) return;
    initCompletedHandler = std::move(initCompleted);
    // Registered before the library is called, because the library needs the id to answer.
    // shared_from_this requires that a shared_ptr already owns the manager, as Instance sees to.
    receiverIdentifier = NativeMessageHandler::RegisterMessageReceiver(shared_from_this());
    if (auto f = NativeLibrary::Entry<void (*)(int32_t, const char*, const char*)>("MoregamesManager_init"))
        f(receiverIdentifier, platform.c_str(), authority.c_str());
    initialized = true;
}

void MoregamesManager::DisplayMoregames(Handler playButtonClicked) {
    if (!initialized) {
        if (playButtonClicked) playButtonClicked();
        return;
    }
    if (!playButtonClicked) {
        engine::Log::Error("MoregamesManager.DisplayMoregames(): Provided PlayButtonClickedHandler is not initialized.");
        return;
    }
    playButtonClickedHandler = std::move(playButtonClicked);
    auto f = NativeLibrary::Entry<void (*)()>("MoregamesManager_displayMoregames");
    if (!f) {
        // No library to show or answer: straight on, as if play was pressed.
        PlayButtonClicked();
        return;
    }
    f();
}

// Returns what an earlier message delivered, so the result is null until a first icon has arrived.
// The icon requested here is for a later call.
engine::TexturePtr MoregamesManager::GetMoregamesIcon() {
    if (!initialized) return nullptr;
    engine::TexturePtr copy;
    // Pictures do not change once made, so a second holder of the same pixels is a copy.
    if (mMoregamesIcon) copy = std::make_shared<engine::Texture>(*mMoregamesIcon);
    if (auto f = NativeLibrary::Entry<void (*)()>("MoregamesManager_loadNextMoregamesIcon")) f();
    return copy;
}

void MoregamesManager::PlayButtonClicked() {
    if (!playButtonClickedHandler) {
        engine::Log::Warning("Play button was clicked but no handler found!");
        return;
    }
    const Handler handler = std::move(playButtonClickedHandler);
    // A moved-from std::function has no defined content, so it is emptied by hand. This comes
    // before the call because the handler may call DisplayMoregames and store a new one.
    playButtonClickedHandler = nullptr;
    handler();
}

void MoregamesManager::OnNativeMessageReceived(int32_t callbackMethod, const std::string&,
                                               const std::optional<std::vector<std::string>>&,
                                               const std::optional<std::vector<uint8_t>>& binaryData) {
    switch (callbackMethod) {
    case CALLBACK_ON_INIT_COMPLETED: {
        // Once: a second answer must not show the page or load the menu again.
        const Handler handler = std::move(initCompletedHandler);
        initCompletedHandler = nullptr;
        if (handler) handler();
        return;
    }
    case CALLBACK_ON_PLAY_BUTTON_CLICKED:
        PlayButtonClicked();
        return;
    case CALLBACK_ON_ICON_LOADED: {
        engine::Backend* backend = engine::Backend::Current();
        if (!binaryData || !backend) return;
        int width = 0, height = 0;
        std::shared_ptr<void> native;
        // When the picture cannot be made, the icon held so far stays.
        if (!backend->graphics().CreateTexture("moregames-icon", *binaryData, width, height, native)) return;
        mMoregamesIcon = std::make_shared<engine::Texture>("moregames-icon", width, height, std::move(native));
        return;
    }
    case CALLBACK_ON_SHOW_PAGE:
        if (!pagePresenter) {
            PlayButtonClicked();
            return;
        }
        // Set before the presenter runs, since it may call `closed` at once; set afterwards, the
        // flag would stay true with no page up.
        pageShown = true;
        pagePresenter([this] {
            // Cleared first, so the play handler already sees the page as gone.
            pageShown = false;
            PlayButtonClicked();
        });
        return;
    default:
        return;
    }
}

void MoregamesManager::Reset() {
    initialized = false;
    receiverIdentifier = -1;
    mMoregamesIcon.reset();
    initCompletedHandler = nullptr;
    playButtonClickedHandler = nullptr;
    pagePresenter = nullptr;
    pageShown = false;
}

}  // namespace QV
