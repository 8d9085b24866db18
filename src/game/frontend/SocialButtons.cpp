/*
 * Builds a row of picture buttons from two parallel lists, pictures and links, and opens the link
 * of the one clicked. Start prunes both lists together and makes one style per remaining slot, so
 * an index means the same slot in every list afterwards. Drawing and hit testing share CanvasFor,
 * DrawnSlots and SlotRect, which keeps the pressed look and the click on the same rectangle.
 * Update runs the two timers that OnGUI reads: the pressed look and the message about a failed
 * link.
 */
#include "game/frontend/SocialButtons.h"

#include "common/Helpers.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/platform/ProjectLinks.h"
#include "engine/platform/UrlOpener.h"
#include "framework/MoregamesManager.h"
#include "game/core/LocalizationManager.h"
#include "game/frontend/Control.h"
#include "game/frontend/GameIntroAnimation.h"
#include "game/level/Level.h"

namespace zdr {

// CurrentLevel and IntroAnim may be null, so each is tested before it is asked. OnGUI asks again
// on every call, so the row comes back by itself once the cover is gone.
bool SocialButtons::FrontEndBusy() {
    if (Control::ConfirmOpened || !Control::CanInput()) return true;
    if (Level::CurrentLevel && Level::CurrentLevel->IsExitConfirmationShown()) return true;
    return Level::IntroAnim && Level::IntroAnim->isActiveAndEnabled();
}

// The font size is in canvas units, because OnGUI draws the line under its scaling matrix.
engine::GuiStyle SocialButtons::LinkFailedStyle() {
    engine::GuiStyle s;
    s.fontSize = 18;
    s.bold = true;
    s.alignment = engine::TextAnchor::MiddleCenter;
    return s;
}

// On 1920 x 1080 the scale is 1080 / 648 = 1.667 both ways and the canvas 1152 x 648, so pictures
// keep their shape. The height test keeps w / h from dividing by zero.
SocialButtons::Canvas SocialButtons::CanvasFor(int screenWidth, int screenHeight) {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    if (screenWidth >= 800 && screenHeight > 0) return {h / 648, h / 648, w / h * 648, 648};
    return {w / 760, h / 700, 760, 700};
}

void SocialButtons::Start() {
    if (!useSocialButtons || buttonImages.empty() || !buttonImages.front()) {
        gameObject().SetActive(false);
        return;
    }
    if (buttonImages.size() != socialLinks.size()) {
        // The lists are indexed together from here on, so the longer one is cut to the shorter.
        engine::Log::Warning(gameObject().path(), ": SocialButtons: ", buttonImages.size(), " pictures but ",
                             socialLinks.size(), " links; using the shorter list");
        const std::size_t n = std::min(buttonImages.size(), socialLinks.size());
        buttonImages.resize(n);
        socialLinks.resize(n);
    }
    // A project page this build has no address for gets no button.
    for (std::size_t i = socialLinks.size(); i-- > 0;) {
        // The loop runs from the end, so erasing slot i moves only slots already visited. The
        // picture goes with its link, or later buttons would open their neighbour's address.
        socialLinks[i] = engine::ProjectLinks::Resolve(socialLinks[i]);
        if (!socialLinks[i].empty()) continue;
        socialLinks.erase(socialLinks.begin() + static_cast<std::ptrdiff_t>(i));
        buttonImages.erase(buttonImages.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Searched only after the pruning above, since an erased slot would shift the index found. The
    // first match wins, and -1 means there is none.
    int more = -1;
    for (std::size_t i = 0; i < socialLinks.size(); ++i)
        if (socialLinks[i].find(kMoregamesLink) != std::string::npos) {
            more = static_cast<int>(i);
            break;
        }
    if (useIngameMoregames) {
        // Our own picture stands for the service's icon; a slot without either is not drawn.
        moregamesButtonIndex = more;
        if (more >= 0 && !moregamesIcon) moregamesIcon = buttonImages[static_cast<std::size_t>(more)];
    } else if (more >= 0) {
        // With the in-game page off, the slot leaves both lists and moregamesButtonIndex keeps its
        // default of -1.
        buttonImages.erase(buttonImages.begin() + more);
        socialLinks.erase(socialLinks.begin() + more);
    }
    // Checked a second time because the pruning may have emptied the list or brought another
    // picture to the front.
    if (buttonImages.empty() || !buttonImages.front()) {
        gameObject().SetActive(false);
        return;
    }
    // The first picture sets the size of the whole row: at a factor of 0.5, a picture 128 wide
    // gives buttons 64 canvas units wide.
    fixedWidth = ButtonScaleFactor * static_cast<float>(buttonImages.front()->width());
    fixedHeight = ButtonScaleFactor * static_cast<float>(buttonImages.front()->height());
    // Scaled in place, 140 becoming 70 with the defaults, so this must run once per object.
    fixedWidthMoregames *= ButtonScaleFactor;
    fixedHeightMoregames *= ButtonScaleFactor;
    socialButtons.assign(buttonImages.size(), engine::GuiStyle{});
    for (std::size_t i = 0; i < buttonImages.size(); ++i) {
        // The skipped slot keeps an empty style, so socialButtons still lines up with socialLinks.
        if (static_cast<int>(i) == moregamesButtonIndex && !moregamesIcon) continue;
        socialButtons[i].background = buttonImages[i];
        socialButtons[i].fixedWidth = fixedWidth;
        socialButtons[i].fixedHeight = fixedHeight;
    }
    if (moregamesIcon) {
        hasMoregamesButton = true;
        moregamesButton.background = moregamesIcon;
        moregamesButton.fixedWidth = fixedWidthMoregames;
        moregamesButton.fixedHeight = fixedHeightMoregames;
    }
}

// Position in the result is the place in the row, the value is the slot: four slots with an
// iconless more-games slot 1 give {0, 2, 3}. Before Start has made the styles the result is empty.
std::vector<int> SocialButtons::DrawnSlots() const {
    std::vector<int> out;
    for (std::size_t i = 0; i < socialButtons.size(); ++i)
        if (!(static_cast<int>(i) == moregamesButtonIndex && !moregamesIcon)) out.push_back(static_cast<int>(i));
    return out;
}

// On a canvas of 1152 x 648, three buttons of 64 x 64 start at (1152 - 192) / 2 = 480, so k = 1
// lies at x 544, y 584.
engine::Rect SocialButtons::SlotRect(int k, int drawnCount, const Canvas& canvas) const {
    const float start = (canvas.width - fixedWidth * static_cast<float>(drawnCount)) * 0.5f;
    return {start + static_cast<float>(k) * fixedWidth, canvas.height - fixedHeight, fixedWidth, fixedHeight};
}

int SocialButtons::SlotUnderPointer() const {
    const Canvas c = CanvasFor(engine::Screen::width, engine::Screen::height);
    const engine::Vector2 p = engine::Input::mousePosition();
    // The pointer's y counts up from the bottom while the canvas counts down from the top, hence
    // the subtraction. On 1920 x 1080 the pointer (960, 50) becomes (576, 618), inside the middle
    // button of the example at SlotRect.
    const engine::Vector2 gui{p.x / c.scaleX, (static_cast<float>(engine::Screen::height) - p.y) / c.scaleY};
    const std::vector<int> slots = DrawnSlots();
    for (std::size_t k = 0; k < slots.size(); ++k)
        if (SlotRect(static_cast<int>(k), static_cast<int>(slots.size()), c).Contains(gui)) return slots[k];
    return -1;
}

void SocialButtons::OpenLink(int slot) {
    // Takes a slot index, not a place in the row; OnGUI translates through DrawnSlots first.
    if (slot < 0 || static_cast<std::size_t>(slot) >= socialLinks.size()) return;
    const std::string& link = socialLinks[static_cast<std::size_t>(slot)];
    if (link == kMoregamesLink) {
        OpenMoregames();
        return;
    }
    if (link.empty()) return;
    // The opener logs why; the player gets a word too, not a button that does nothing.
    if (!engine::UrlOpener::Open(link)) linkFailedTimer = kLinkFailedSeconds;
}

void SocialButtons::OpenMoregames() {
    QV::MoregamesManager& more = *QV::MoregamesManager::Instance();
    // The menu's button works whatever the start-up settings say of the page before it.
    if (!more.IsInitialized()) more.Init("desktop", std::string(), {});
    more.DisplayMoregames([] {});
}

void SocialButtons::Update() {
    // Counted in unscaled time, so the game's time scale does not stretch the message.
    if (linkFailedTimer > 0) linkFailedTimer -= engine::Time::unscaledDeltaTime;
    // Pressed while a finger rests on it and for 50 ms after.
    if (engine::Input::touchCount() > 0) {
        const int touched = SlotUnderPointer();
        if (touched >= 0) {
            // The timer is refilled each frame the touch rests on a button and the countdown below
            // is skipped. The touch count only opens this branch; the place comes from the
            // pointer.
            pressedButtonIndex = touched;
            pressedButtonTimer = 50;
            return;
        }
    }
    if (pressedButtonIndex < 0) return;
    // In milliseconds: with frames of 20 ms, 50 runs 30, 10, -10, and the button is let go on the
    // third.
    pressedButtonTimer -= engine::Time::unscaledDeltaTime * 1000;
    if (pressedButtonTimer < 0) pressedButtonIndex = -1;
}

void SocialButtons::OnGUI() {
    if (!useSocialButtons) return;
    Helpers::SetGUIDepth(GUIDepth::ConfirmMessage);
    const Canvas c = CanvasFor(engine::Screen::width, engine::Screen::height);
    engine::Gui::matrix = engine::Matrix2D::Scale(c.scaleX, c.scaleY);
    // No link opens from under the intro or a question.
    engine::Gui::enabled = !FrontEndBusy();
    const std::vector<int> slots = DrawnSlots();
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const int slot = slots[k];
        engine::Rect r = SlotRect(static_cast<int>(k), static_cast<int>(slots.size()), c);
        if (slot == pressedButtonIndex) {
            // The inset keeps the smaller button centred: a width of 64 at 0.9 becomes 57.6, moved
            // in by 3.2.
            const float shrink = (fixedWidth - pressedButtonScaleFactor * fixedWidth) / 2;
            r = {r.x + shrink, r.y + shrink, r.width * pressedButtonScaleFactor, r.height * pressedButtonScaleFactor};
        }
        if (engine::Gui::Button(r, std::string(), socialButtons[static_cast<std::size_t>(slot)])) OpenLink(slot);
    }
    if (linkFailedTimer > 0 && !slots.empty()) {
        std::string text = LocalizationManager::GetString(kLinkFailedKey);
        // A missing translation comes back empty, so the English line stands in.
        if (text.empty()) text = "The link could not be opened.";
        // Only the top of the row is used; the label itself spans the canvas and sits directly
        // above the buttons.
        const engine::Rect row = SlotRect(0, static_cast<int>(slots.size()), c);
        const float height = linkFailedStyle.LineHeight() + 8;
        engine::Gui::Label({0, row.y - height, c.width, height}, text, linkFailedStyle);
    }
    // The matrix is shared GUI state, so whatever is drawn next must not inherit this canvas.
    engine::Gui::matrix = engine::Matrix2D::Identity();
}

// Sizes are read here before Start scales them. moregamesIcon is not a field, so Start takes it
// from the picture list unless code has set it.
void SocialButtons::Reflect(engine::Reflector& r) {
    r.Field("useSocialButtons", useSocialButtons);
    r.Field("useIngameMoregames", useIngameMoregames);
    r.Field("buttonImages", buttonImages);
    r.Field("socialLinks", socialLinks);
    r.Field("moregamesButtonOffsetX", moregamesButtonOffsetX);
    r.Field("moregamesButtonOffsetY", moregamesButtonOffsetY);
    r.Field("ButtonScaleFactor", ButtonScaleFactor);
    r.Field("fixedWidthMoregames", fixedWidthMoregames);
    r.Field("fixedHeightMoregames", fixedHeightMoregames);
    r.Field("pressedButtonScaleFactor", pressedButtonScaleFactor);
    r.Field("linkFailedStyle", linkFailedStyle);
}

}  // namespace zdr
