/*
 * Starts every given scene in the language of each shipped table and reports the texts that do not
 * fit their boxes on an 800x600 screen. Run loads a scene, shows its hidden panels, collects the
 * placed texts and measures each in its box less the padding. It works on process-wide state (the
 * current backend, the screen size, PlayerPrefs and ClassState), which a Restore object resets on
 * the way out.
 */
#include "app/TextFitCheck.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "common/Language.h"
#include "common/SettingKey.h"
#include "engine/backend/Backend.h"
#include "engine/core/ClassState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/gui/TextFit.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneLoader.h"
#include "engine/sdl/SdlFactory.h"
#include "game/core/LocalizationManager.h"
#include "game/frontend/FrontendContentCheck.h"
#include "game/level/LevelContentCheck.h"

namespace app {
namespace {

// The reference screen the layouts are made for.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Takes the file name without folder and extension and compares it exactly with each language's
// name. A path without a slash works too, since npos + 1 is 0.
std::optional<zdr::Language> LanguageOfTable(const std::string& path) {
    std::string stem = path.substr(path.find_last_of('/') + 1);
    stem = stem.substr(0, stem.rfind('.'));
    for (int i = 0; i < zdr::kLanguageCount; ++i)
        if (zdr::LanguageName(static_cast<zdr::Language>(i)) == stem) return static_cast<zdr::Language>(i);
    return std::nullopt;
}

// The key whose text this is: the field when it names a key, else the
// table's keys holding that text.
std::string KeyOf(const zdr::TextSlot& slot, const zdr::LocalizationManager::Table& table) {
    if (table.contains(slot.field)) return slot.field;
    // Several keys can hold the same text and the slot does not tell which was used, so all are
    // named: "a or b".
    std::vector<std::string> keys;
    for (const auto& [key, text] : table)
        if (text == slot.text) keys.push_back(key);
    if (keys.empty()) return "(no key of this table)";
    std::sort(keys.begin(), keys.end());  // the same line every run
    std::string out;
    for (const std::string& k : keys) out += (out.empty() ? "" : " or ") + k;
    return out;
}

// Rounded for the message only; the fit is judged on the unrounded sizes, so 100.4 needed in 100
// reads as 100 in 100.
std::string Px(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

// The box less its padding. Padding wider than the box gives a width of 0, not a negative one: 100
// less 120 is 0.
engine::Rect Content(const engine::Rect& r, const engine::RectOffset& p) {
    return {r.x + static_cast<float>(p.left), r.y + static_cast<float>(p.top),
            std::max(0.f, r.width - static_cast<float>(p.horizontal())),
            std::max(0.f, r.height - static_cast<float>(p.vertical()))};
}

// Puts things back as the check found them.
struct Restore {
    // The members read the current values as the object is made, so it has to exist before Run
    // changes them.
    engine::Backend* backend = engine::Backend::Current();
    int width = engine::Screen::width, height = engine::Screen::height;
    // Backend and screen size return to their saved values; PlayerPrefs and ClassState are reset,
    // not given back earlier contents.
    ~Restore() {
        engine::Backend::SetCurrent(backend);
        engine::Screen::width = width;
        engine::Screen::height = height;
        engine::PlayerPrefs::Reset();
        engine::ClassState::ResetAll();
    }
};

}  // namespace

// Returns how many texts were measured, fitting or not, and calls `note` once for each misfit. The
// result is 0 without tables, scenes or a font.
int TextFitCheck::Run(const std::vector<std::string>& scenes, const std::function<void(const std::string&)>& note) {
    const std::vector<zdr::LevelContentCheck::ShippedTable> tables = zdr::LevelContentCheck::ShippedTables();
    int measured = 0;
    if (tables.empty() || scenes.empty()) return measured;
    engine::SdlOptions fonts;
    fonts.width = kWidth;
    fonts.height = kHeight;
    std::unique_ptr<engine::Backend> measure = engine::CreateSdlMeasureBackend(fonts);
    if (!measure) {
        note("no font to measure the texts with (fontconfig found none); the texts cannot be shown either");
        return measured;
    }
    // Declared after `measure`, so it is destroyed first: the old backend is current again before
    // the measuring one is freed.
    Restore restore;
    engine::Backend::SetCurrent(measure.get());
    engine::Screen::width = kWidth;
    engine::Screen::height = kHeight;
    for (const zdr::LevelContentCheck::ShippedTable& table : tables) {
        const std::optional<zdr::Language> lang = LanguageOfTable(table.path);
        if (!lang) continue;  // no language plays this table
        for (const std::string& name : scenes) {
            std::vector<zdr::FrontendContentCheck::PlacedText> texts;
            std::string file;
            // Outlives the block below because the measuring loop still reaches the scene's
            // components through `texts`; the log capture ends with the block.
            std::unique_ptr<engine::Scene> scene;
            {
                // Starting a scene to see its boxes says much that the load check said already.
                engine::LogCapture quiet;
                // Each pass starts from reset state, so nothing one scene sets there carries over
                // to the next. The language is stored after the reset and before the load, so the
                // scene finds it when it starts.
                engine::ClassState::ResetAll();
                engine::PlayerPrefs::Reset();
                engine::PlayerPrefs::SetInt(zdr::LocalizationManager::HasCustomLanguageKey, 1);
                engine::PlayerPrefs::SetInt(zdr::SettingKeyName(zdr::SettingKey::Language), static_cast<int>(*lang));
                engine::SceneLoadReport report;
                scene = engine::SceneLoader().LoadByName(name, report);
                if (!scene) continue;  // the load check names why
                // Panels placed hidden are drawn later; their boxes count as much.
                // Menus hide their panels as they start: shown again, they start in turn.
                scene->ForEachObject([](engine::GameObject& go) { go.SetActive(true); });
                scene->Activate();
                // Each round starts what is active and shows again what those starts hid, so a
                // panel revealed in one round starts in the next. The call after the loop starts
                // whatever the last round revealed, making four passes in all.
                for (int round = 0; round < 3; ++round) {
                    scene->RunStarts();
                    scene->ForEachObject([](engine::GameObject& go) { go.SetActive(true); });
                }
                scene->RunStarts();
                texts = zdr::FrontendContentCheck::TextsOf(*scene);
                file = scene->sourcePath().empty() ? "scene " + name : scene->sourcePath();
            }
            for (const zdr::FrontendContentCheck::PlacedText& t : texts) {
                // One that never started (switched off for this edition) draws nothing.
                if (!t.component->started()) continue;
                ++measured;
                // fit.fontSize is the size the needed width and height refer to; the message sets
                // it beside the style's own size.
                const engine::TextFit fit =
                    engine::TextFit::Of(t.slot.text, t.slot.style, Content(t.slot.rect, t.slot.style.padding));
                if (fit.fits) continue;
                const engine::Rect box = Content(t.slot.rect, t.slot.style.padding);
                // Names the table and key first, then the scene, object path and field, so that
                // either the text or the box can be found from the one line.
                note(table.path + ": \"" + KeyOf(t.slot, table.keys) + "\" does not fit " + file + ": " +
                     t.component->gameObject().path() + ": " + t.component->typeName() + "." + t.slot.field +
                     ": needs " + Px(fit.width) + "x" + Px(fit.height) + " at " + std::to_string(fit.fontSize) +
                     " px (the floor of " + std::to_string(t.slot.style.fontSize) + ") in " + Px(box.width) + "x" +
                     Px(box.height));
            }
            // The scene is dropped here, under a capture, because its teardown may log too. Left
            // to the end of the loop body it would outlive `quiet`, which is declared later and so
            // destroyed earlier.
            engine::LogCapture quiet;
            scene.reset();
        }
    }
    return measured;
}

}  // namespace app
