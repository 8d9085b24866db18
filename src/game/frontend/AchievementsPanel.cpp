/*
 * Draws the achievements page: a title, one row per entry of the game's list, and a footer.
 * Opening the page drops the user's loaded achievements and requests them again; drawing reads
 * whatever the profile holds at that moment, so rows can appear dim and without a state first and
 * fill in later. Without a user the rows are still drawn, and the footer says that achievements
 * are not kept.
 */
#include "game/frontend/AchievementsPanel.h"

#include <string>

#include "common/GUIDepth.h"
#include "common/Helpers.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "framework/UserManager.h"
#include "game/core/LocalizationManager.h"
#include "game/level/GameAchievements.h"

namespace zdr {
namespace {

// An empty text, or one that merely repeats the key, counts as missing and gives way to the
// English one.
std::string Text(const std::string& key, const std::string& english) {
    const std::string t = LocalizationManager::GetString(key);
    return t.empty() || t == key ? english : t;
}

}  // namespace

void AchievementsPanel::OnEnable() {
    if (!GameAchievements::Ensure()) return;
    if (QV::UserManager::ProfilePtr me = QV::UserManager::Instance()->DefaultUser()) {
        // Asked afresh each time the page opens: what was earned since shows.
        me->Achievements.reset();
        me->RequestAchievements();
    }
}

void AchievementsPanel::OnGUI() {
    Helpers::SetGUIDepth(GUIDepth::Menu);
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    const engine::Rect panel{w * 0.1f, h * 0.06f, w * 0.8f, h * 0.88f};
    if (PanelTexture) engine::Gui::DrawTexture(panel, PanelTexture);
    engine::GuiStyle title;
    // Font sizes scale with the screen height: at 600 pixels the title gets 35, names 20 and
    // descriptions 15.
    title.fontSize = static_cast<int>(h / 17);
    title.bold = true;
    title.alignment = engine::TextAnchor::MiddleCenter;
    title.textColor = {0.23f, 0.14f, 0.08f, 1};
    Helpers::DrawLabel({panel.x, panel.y + panel.height * 0.03f, panel.width, panel.height * 0.1f},
                       Text(kTitleKey, "Achievements"), title);
    engine::GuiStyle name = title;
    name.fontSize = static_cast<int>(h / 30);
    name.alignment = engine::TextAnchor::MiddleLeft;
    engine::GuiStyle about = name;
    about.bold = false;
    about.fontSize = static_cast<int>(h / 40);
    engine::GuiStyle state = name;
    state.alignment = engine::TextAnchor::MiddleRight;

    QV::UserManager::ProfilePtr me =
        GameAchievements::Ensure() ? QV::UserManager::Instance()->DefaultUser() : QV::UserManager::ProfilePtr();
    const float left = panel.x + panel.width * 0.07f, width = panel.width * 0.86f;
    // Rows start at 0.15 of the panel height and the footer at 0.87, so six rows of 0.12 fit
    // before they would run into it.
    const float rowH = panel.height * 0.12f;
    float y = panel.y + panel.height * 0.15f;
    for (const GameAchievements::Entry& e : GameAchievements::Entries()) {
        const QV::UserManager::Achievement* a = me ? me->GetAchievement(e.id) : nullptr;
        const bool done = a && a->IsUnlocked;
        const float alpha = done ? 1.0f : 0.55f;
        // `state` was copied earlier and keeps its full alpha, so progress stays clear on a dimmed
        // row.
        name.textColor.a = about.textColor.a = alpha;
        // A missing title falls back to the entry's id, a missing description to an empty text.
        Helpers::DrawLabel({left, y, width * 0.75f, rowH * 0.5f}, Text(e.id + "_T", e.id), name);
        Helpers::DrawLabel({left, y + rowH * 0.45f, width * 0.8f, rowH * 0.45f}, Text(e.id + "_D", ""), about);
        std::string where;
        // Progress such as "3 / 10" is shown just for goals of more than one step; a single-step
        // goal stays blank until earned.
        if (done) where = Text(kDoneKey, "Earned");
        else if (a && e.total > 1) where = std::to_string(a->Progress) + " / " + std::to_string(e.total);
        if (!where.empty()) Helpers::DrawLabel({left, y, width, rowH * 0.5f}, where, state);
        y += rowH;
    }
    engine::GuiStyle hint = about;
    // `about` still carries the alpha of the last row, so it is restored for the footer.
    hint.textColor.a = 1;
    hint.alignment = engine::TextAnchor::MiddleCenter;
    const std::string foot =
        me ? Text(kBackKey, "Click to go back") : Text(kOffKey, "Achievements are not kept in this run.");
    Helpers::DrawLabel({panel.x, panel.y + panel.height * 0.87f, panel.width, panel.height * 0.07f}, foot, hint);
}

void AchievementsPanel::Reflect(engine::Reflector& r) { r.Field("PanelTexture", PanelTexture); }

}  // namespace zdr
