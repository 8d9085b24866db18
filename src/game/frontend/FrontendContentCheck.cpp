/*
 * Examines menu scenes for text keys absent from the shipped string tables and for level cards
 * that point nowhere, and gathers the texts a scene may draw along with their boxes. TextKeys and
 * LevelCards append one line per finding to the caller's list and change nothing in the scene.
 * TextKeys must see the fields while they still hold keys, because GameIntroAnimation and
 * IntroAnimation overwrite theirs with the looked-up text when they start. TextsOf is the
 * counterpart for a started scene, where those fields hold the text to be drawn.
 */
#include "game/frontend/FrontendContentCheck.h"

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/frontend/ExitConfirmation.h"
#include "engine/resources/Vfs.h"
#include "game/frontend/Control.h"
#include "game/frontend/ControlButton.h"
#include "game/frontend/ControlRadioButton.h"
#include "game/frontend/ControlWindow.h"
#include "game/frontend/GameIntroAnimation.h"
#include "game/frontend/IntroAnimation.h"
#include "game/frontend/LevelDataGUIRenderer.h"
#include "game/core/LocalizationManager.h"
#include "game/level/Level.h"
#include "game/level/LevelContentCheck.h"
#include "game/level/LevelLoader.h"

namespace zdr {
namespace {

// Gives the findings their prefix. A scene without a source path and with the name Menu is
// reported as "scene Menu".
std::string FileOf(const engine::Scene& scene) {
    return scene.sourcePath().empty() ? "scene " + scene.name() : scene.sourcePath();
}

}  // namespace

// Runs the fields through one lambda, which skips an empty key and otherwise looks in each table
// separately. A key absent from two tables therefore gives two findings, each with the path of its
// table.
void FrontendContentCheck::TextKeys(const engine::Scene& scene, std::vector<std::string>& problems) {
    // Every language the game ships must show every text the menus ask for.
    const std::vector<LevelContentCheck::ShippedTable> tables = LevelContentCheck::ShippedTables();
    if (tables.empty()) return;  // no table at all is reported by the game itself
    const std::string file = FileOf(scene);
    auto check = [&](const engine::Component& c, const std::string& field, const std::string& key) {
        if (key.empty()) return;
        for (const LevelContentCheck::ShippedTable& t : tables)
            if (!t.keys.contains(key))
                problems.push_back(file + ": " + c.gameObject().path() + ": " + c.typeName() + "." + field +
                                   ": text key \"" + key + "\" is not in " + t.path);
    };
    // The casts add what a derived control has beyond Control's own fields. A card with LevelIndex
    // 3 and a LevelToStart asks for L3T, L3H, L3D and L3B, while a card that starts nothing asks
    // for none of them.
    for (const Control* c : scene.FindObjectsOfType<Control>(true)) {
        // A level card's label is its rating, not a key.
        if (!dynamic_cast<const ControlRadioButton*>(c)) {
            check(*c, "TextString", c->TextString);
            check(*c, "TextStringMobile", c->TextStringMobile);
        }
        // A card that starts a level shows that level's title, hint, description and briefing on the page.
        if (auto* card = dynamic_cast<const ControlRadioButton*>(c); card && !card->LevelToStart.empty())
            for (const char* part : {"T", "H", "D", "B"})
                check(*card, "LevelIndex", "L" + std::to_string(card->LevelIndex) + part);
        check(*c, "Tooltip", c->Tooltip);
        check(*c, "ToolTipMobile", c->ToolTipMobile);
        if (auto* b = dynamic_cast<const ControlButton*>(c)) check(*b, "ConfirmString", b->ConfirmString);
        if (auto* w = dynamic_cast<const ControlWindow*>(c)) check(*w, "ConfirmString", w->ConfirmString);
    }
    for (const LevelLoader* l : scene.FindObjectsOfType<LevelLoader>(true)) check(*l, "DataString", l->DataString);
    for (const IntroAnimation* i : scene.FindObjectsOfType<IntroAnimation>(true)) check(*i, "Title", i->Title);
    for (const GameIntroAnimation* g : scene.FindObjectsOfType<GameIntroAnimation>(true)) {
        check(*g, "CompanyMessage", g->CompanyMessage);
        check(*g, "GameMessage", g->GameMessage);
        check(*g, "StartMessage", g->StartMessage);
        check(*g, "MobileStartMessage", g->MobileStartMessage);
    }
    for (const LevelDataGUIRenderer* r : scene.FindObjectsOfType<LevelDataGUIRenderer>(true)) {
        // Pairs the name to print with a pointer to the member, so no string is copied. A new text
        // field on the page has to be added here to be looked up.
        const std::pair<const char*, const std::string*> keys[] = {
            {"LeftPageTitle", &r->LeftPageTitle}, {"RightPageTitle", &r->RightPageTitle},
            {"HintTitle", &r->HintTitle},         {"ReturnToMenu", &r->ReturnToMenu},
            {"PlayEpisode", &r->PlayEpisode},     {"TricksPlayedTitle", &r->TricksPlayedTitle},
            {"RatingTitle", &r->RatingTitle},     {"Record", &r->Record},
            {"NoSneakText", &r->NoSneakText},     {"MinRatingTitle", &r->MinRatingTitle},
            {"DurationTitle", &r->DurationTitle}, {"TricksPlayed", &r->TricksPlayed},
            {"Rating", &r->Rating},               {"MinRating", &r->MinRating},
            {"Duration", &r->Duration}};
        for (const auto& [field, key] : keys) check(*r, field, *key);
        // The index goes into the field name, so a finding reads EpisodeTitles[2] and leads to the
        // entry itself.
        for (std::size_t i = 0; i < r->EpisodeTitles.size(); ++i)
            check(*r, "EpisodeTitles[" + std::to_string(i) + "]", r->EpisodeTitles[i]);
    }
}

// Works in two passes. The walk over the objects collects the listed slots and remembers the
// question boxes; the second pass pairs each box with the buttons and windows that ask something.
// The results point to components the scene owns, so they must not be used after the scene is
// gone.
std::vector<FrontendContentCheck::PlacedText> FrontendContentCheck::TextsOf(const engine::Scene& scene) {
    std::vector<PlacedText> out;
    std::vector<TextSlot> slots;
    std::vector<const ExitConfirmation*> questions;
    scene.ForEachObject([&](engine::GameObject& go) {
        for (const auto& c : go.components()) {
            if (auto* q = dynamic_cast<const ExitConfirmation*>(c.get())) questions.push_back(q);
            // TextSlots is a separate base class beside Component, so this is a sideways cast. It
            // gives null for a component that lists no texts.
            const auto* lister = dynamic_cast<const TextSlots*>(c.get());
            if (!lister) continue;
            // The buffer is reused between components, and the strings moved out below leave its
            // slots in an unspecified state, so it must be emptied before the next fill.
            slots.clear();
            lister->ListTextSlots(slots);
            for (TextSlot& s : slots)
                if (!s.text.empty()) out.push_back({c.get(), std::move(s)});
        }
    });
    for (const ExitConfirmation* q : questions) {
        slots.clear();
        q->ListTextSlots(slots);
        // Without a slot there is no box or style to put a question in.
        if (slots.empty()) continue;
        auto ask = [&](const engine::Component& c, const std::string& text) {
            if (text.empty()) return;
            // The first slot serves as the template: its box and style stay, while field and text
            // become the asker's. The entry names the asker as its component, so a text that
            // doesn't fit leads to the button or window that holds it. Two question boxes and
            // three asking buttons make six entries.
            TextSlot s = slots.front();
            s.field = "ConfirmString";
            s.text = text;
            out.push_back({&c, std::move(s)});
        };
        for (const ControlButton* b : scene.FindObjectsOfType<ControlButton>(true)) ask(*b, b->ConfirmString);
        for (const ControlWindow* w : scene.FindObjectsOfType<ControlWindow>(true)) ask(*w, w->ConfirmString);
    }
    return out;
}

// Looks at each card's record index and scene name first, then compares the pictures of the cards
// that start a level. The picture part needs a page in the scene; the first one found is used.
void FrontendContentCheck::LevelCards(const engine::Scene& scene, std::vector<std::string>& problems) {
    const std::string file = FileOf(scene);
    const auto pages = scene.FindObjectsOfType<LevelDataGUIRenderer>(true);
    const LevelDataGUIRenderer* page = pages.empty() ? nullptr : pages.front();
    // The picture each playable card shows on the page, to tell two alike.
    std::map<std::vector<uint8_t>, const ControlRadioButton*> pictures;
    for (const ControlRadioButton* card : scene.FindObjectsOfType<ControlRadioButton>(true)) {
        const std::string where = file + ": " + card->gameObject().path() + ": ControlRadioButton.";
        if (!Level::IsRecordIndex(card->LevelIndex))
            problems.push_back(where + "LevelIndex " + std::to_string(card->LevelIndex) + " is no level record (0 to " +
                               std::to_string(Level::LevelsCount - 1) + ")");
        if (!card->LevelToStart.empty() && !LevelLoader::SceneExists(card->LevelToStart))
            problems.push_back(where + "LevelToStart: no scene \"" + card->LevelToStart + "\"");
        if (!page || card->LevelToStart.empty()) continue;
        // The page's offset is added to the card's index: LevelIndex 4 with a LevelDelta of 2
        // means LevelImages[6]. An index outside the list or an empty entry ends the comparison
        // for this card without a finding.
        const int image = card->LevelIndex + page->LevelDelta;
        if (image < 0 || image >= static_cast<int>(page->LevelImages.size()) || !page->LevelImages[image]) continue;
        const std::string& path = page->LevelImages[image]->path();
        // The path is tried as it stands and then with .png added, since it may lack the
        // extension. A picture that can't be read either way is left out of the comparison.
        auto bytes = engine::Vfs::ReadBytes(path);
        if (!bytes) bytes = engine::Vfs::ReadBytes(path + ".png");
        if (!bytes) continue;
        // The key is the whole content of the file, so equal files under two paths count as the
        // same picture. An emplace on an existing key leaves the entry alone, so a third card with
        // that picture is also reported against the first.
        const auto [same, added] = pictures.emplace(*bytes, card);
        if (!added)
            problems.push_back(where + "LevelIndex: its page shows the same picture as " +
                               same->second->gameObject().path() + "'s (" + path + ")");
    }
}

}  // namespace zdr
