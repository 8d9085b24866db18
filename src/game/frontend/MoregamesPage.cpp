/*
 * Shows a modal page that offers the other edition. Start registers the page as presenter with the
 * more-games manager, which then calls Open with a handler to run on closing. While the page is
 * open, Control::ConfirmOpened is set, which also stops the menu's keyboard focus. OnGUI draws the
 * page and reads its two buttons, and both of them go through Close.
 */
#include "game/frontend/MoregamesPage.h"

#include <string>

#include "common/GUIDepth.h"
#include "common/Helpers.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "framework/MoregamesManager.h"
#include "game/core/LocalizationManager.h"
#include "game/frontend/AppLauncher.h"
#include "game/frontend/Control.h"
#include "game/level/BuildSettings.h"

namespace zdr {
namespace {

// A missing translation shows as an empty text or as the key itself; both give the English text.
std::string Text(const std::string& key, const char* english) {
    const std::string t = LocalizationManager::GetString(key);
    return t.empty() || t == key ? std::string(english) : t;
}

}  // namespace

int MoregamesPage::OtherEdition() { return BuildSettings::GetCurrentAppName() == AppName::ZDR1 ? 2 : 1; }

void MoregamesPage::Start() {
    // The presenter can outlive the page, so it holds a reference it can test. With the page gone
    // it calls the handler at once, so that the caller isn't left waiting.
    engine::Ref<MoregamesPage> self(this);
    QV::MoregamesManager::Instance()->SetPagePresenter([self](QV::MoregamesManager::Handler closed) {
        if (MoregamesPage* page = self.get()) page->Open(std::move(closed));
        else if (closed) closed();
    });
    presenting_ = true;
}

void MoregamesPage::OnDestroy() {
    // The flag is shared by the controls, so a page destroyed while open has to lower it or the
    // menu would stay blocked.
    if (open_) Control::ConfirmOpened = false;
    open_ = false;
    if (presenting_) QV::MoregamesManager::Instance()->SetPagePresenter(nullptr);
}

void MoregamesPage::Open(std::function<void()> closed) {
    closed_ = std::move(closed);
    open_ = true;
    Control::ConfirmOpened = true;
}

void MoregamesPage::Close() {
    if (!open_) return;
    // The state is cleared and the handler moved out before it runs, so a handler that opens the
    // page again doesn't have its new state overwritten.
    open_ = false;
    Control::ConfirmOpened = false;
    if (auto closed = std::move(closed_)) closed();
}

void MoregamesPage::OnGUI() {
    if (!open_) return;
    engine::Gui::depth = static_cast<float>(static_cast<int>(GUIDepth::ConfirmMessage)) - 0.5f;
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    engine::GuiStyle dim;
    dim.backgroundColor = {0, 0, 0, 0.55f};
    engine::Gui::Box({0, 0, w, h}, std::string(), dim);
    // Centred: 18% is left at each side and 20% above and below. On a 1000 x 500 screen the panel
    // is 640 x 300 at (180, 100).
    const engine::Rect panel{w * 0.18f, h * 0.2f, w * 0.64f, h * 0.6f};
    if (PanelTexture) engine::Gui::DrawTexture(panel, PanelTexture);
    else {
        engine::GuiStyle plain;
        plain.backgroundColor = {0.23f, 0.14f, 0.08f, 0.95f};
        engine::Gui::Box(panel, std::string(), plain);
    }
    engine::GuiStyle title;
    title.fontSize = static_cast<int>(h / 17);
    title.bold = true;
    title.alignment = engine::TextAnchor::MiddleCenter;
    title.textColor = {0.23f, 0.14f, 0.08f, 1};  // dark brown on the light panel, as the menu's buttons
    Helpers::DrawLabel({panel.x, panel.y + panel.height * 0.06f, panel.width, panel.height * 0.16f},
                       Text(kTitleKey, "More Pranko"), title);
    engine::GuiStyle body = title;
    body.fontSize = static_cast<int>(h / 28);
    body.bold = false;
    body.wordWrap = true;
    const int other = OtherEdition();
    Helpers::DrawLabel({panel.x + panel.width * 0.08f, panel.y + panel.height * 0.25f, panel.width * 0.84f,
                        panel.height * 0.4f},
                       Text(kOtherKey + std::to_string(other), "Pranko's other edition"), body);
    engine::GuiStyle button = title;
    button.fontSize = static_cast<int>(h / 26);
    button.background = ButtonTexture;
    if (!ButtonTexture) button.backgroundColor = {0.37f, 0.7f, 0.29f, 1};
    // The buttons mirror each other, spanning 8% to 44% and 56% to 92% of the panel's width.
    const float bw = panel.width * 0.36f, bh = panel.height * 0.16f, by = panel.y + panel.height * 0.74f;
    if (engine::Gui::Button({panel.x + panel.width * 0.08f, by, bw, bh}, Text(kPlayKey, "Play"), button)) {
        // Closing first lets the handler run and the menu's block go before the other edition is
        // launched.
        Close();
        AppLauncher::Instance().LauchApplication(other == 2 ? AppName::ZDR2 : AppName::ZDR1);
    }
    if (engine::Gui::Button({panel.x + panel.width * 0.56f, by, bw, bh}, Text(kBackKey, "Back"), button)) Close();
}

void MoregamesPage::Reflect(engine::Reflector& r) {
    r.Field("PanelTexture", PanelTexture);
    r.Field("ButtonTexture", ButtonTexture);
}

}  // namespace zdr
