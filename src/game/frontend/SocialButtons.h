#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Rect.h"
#include "engine/resources/Texture.h"

namespace zdr {

// A centred row of picture buttons at the bottom of the main menu; each
// opens its address with the desktop's opener.
class SocialButtons : public engine::Component {
public:
    bool useSocialButtons = true;
    bool useIngameMoregames = true;
    std::vector<engine::TexturePtr> buttonImages;
    std::vector<std::string> socialLinks;
    engine::TexturePtr moregamesIcon;
    engine::GuiStyle moregamesButton;
    bool hasMoregamesButton = false;
    int moregamesButtonOffsetX = 30;
    int moregamesButtonOffsetY = 27;
    float ButtonScaleFactor = 0.5f;
    std::vector<engine::GuiStyle> socialButtons;
    float fixedWidth = 1, fixedHeight = 1;
    float fixedWidthMoregames = 140, fixedHeightMoregames = 140;
    int moregamesButtonIndex = -1;
    int pressedButtonIndex = -1;
    float pressedButtonTimer = 0;
    float pressedButtonScaleFactor = 0.9f;
    // Seconds the "link could not be opened" line stays above the row.
    float linkFailedTimer = 0;
    engine::GuiStyle linkFailedStyle = LinkFailedStyle();

    static constexpr const char* kMoregamesLink = "open_moregames";
    static constexpr const char* kLinkFailedKey = "LINKFAILEDMSG";
    static constexpr float kLinkFailedSeconds = 3;

    struct Canvas {
        float scaleX, scaleY, width, height;
    };
    // W >= 800: a uniform scale of H / 648; narrower screens: 760 x 700 stretched.
    static Canvas CanvasFor(int screenWidth, int screenHeight);
    // The slots drawn, in order (a more-games slot without an icon leaves no gap).
    std::vector<int> DrawnSlots() const;
    // Canvas rectangle of the k-th drawn button, unpressed.
    engine::Rect SlotRect(int k, int drawnCount, const Canvas& canvas) const;
    void OpenLink(int slot);
    // The page of other games, through the more-games service.
    static void OpenMoregames();
    // Bold and centred over the row.
    static engine::GuiStyle LinkFailedStyle();
    // A question, the menu intro or a load is in front: no link opens.
    static bool FrontEndBusy();

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;

private:
    int SlotUnderPointer() const;
};

}  // namespace zdr
