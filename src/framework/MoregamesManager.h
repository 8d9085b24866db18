#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Texture.h"
#include "framework/INativeMessageReceiver.h"

namespace QV {

// The page of our other games and its small icon. On a desktop the library
// has no screen of its own: it asks with message 3 that the game show its
// page, and the page's closing counts as the play button.
class MoregamesManager : public INativeMessageReceiver, public std::enable_shared_from_this<MoregamesManager> {
public:
    enum CallbackMethod : int32_t {
        CALLBACK_ON_INIT_COMPLETED = 0,
        CALLBACK_ON_PLAY_BUTTON_CLICKED = 1,
        CALLBACK_ON_ICON_LOADED = 2,
        CALLBACK_ON_SHOW_PAGE = 3,
    };
    using Handler = std::function<void()>;
    // Shows the page; `closed` is called once when the player leaves it.
    using PagePresenter = std::function<void(Handler closed)>;

    static const std::shared_ptr<MoregamesManager>& Instance();

    void Init(const std::string& platform, const std::string& authority, Handler initCompleted);
    bool IsInitialized() const { return initialized; }
    int32_t GetReceiverId() const { return receiverIdentifier; }
    void DisplayMoregames(Handler playButtonClicked);
    // A copy of the icon held (the caller may keep it), and the next one asked for.
    engine::TexturePtr GetMoregamesIcon();

    // The game's page; without one the page counts as closed at once.
    void SetPagePresenter(PagePresenter presenter) { pagePresenter = std::move(presenter); }
    // The game's page is up and waits for the player.
    bool IsPageShown() const { return pageShown; }

    void OnNativeMessageReceived(int32_t callbackMethod, const std::string& moduleIdentifier,
                                 const std::optional<std::vector<std::string>>& messageArguments,
                                 const std::optional<std::vector<uint8_t>>& binaryData) override;

    void Reset();  // as when first made (tests)

private:
    void PlayButtonClicked();

    bool initialized = false;
    int32_t receiverIdentifier = -1;
    engine::TexturePtr mMoregamesIcon;
    Handler initCompletedHandler;
    Handler playButtonClickedHandler;
    PagePresenter pagePresenter;
    bool pageShown = false;
};

}  // namespace QV
