/*
 * Reads a scene's level content and appends one line of text to the caller's list for each broken
 * rule, leaving the scene itself untouched. The rules share one signature and keep no state
 * between them, so they can run in any order. Most find their components by type, compare fields
 * with each other or with the referee's, and build the message from a place and a reason. The text
 * rule also reads the string tables from the content folders, so its result depends on more than
 * the scene.
 */
#include "game/level/LevelContentCheck.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Scene.h"
#include "engine/resources/Vfs.h"
#include "game/core/LocalizationManager.h"
#include "game/level/GameInfo.h"
#include "game/characters/Alerter.h"
#include "game/characters/DexterityComponent.h"
#include "game/characters/Grumbold.h"
#include "game/characters/Mother.h"
#include "game/characters/Pranko.h"
#include "game/characters/Zorna.h"
#include "game/items/SearchItem.h"
#include "game/world/Door.h"
#include "game/world/Inventory.h"
#include "game/world/Item.h"
#include "game/level/Level.h"
#include "game/level/LevelLimits.h"
#include "game/nav/Zone.h"

namespace zdr {
namespace {

// A scene with no source path is named by its scene name, so a message still says where it comes
// from.
std::string FileOf(const engine::Scene& scene) {
    return scene.sourcePath().empty() ? scene.name() : scene.sourcePath();
}

// "Scenes/L1.yaml:40: Grumbold: Grumbold.Field: "
std::string Where(const engine::Scene& scene, const engine::Component& c, const char* field) {
    // The component's own file wins over the scene's, because the line number added next belongs
    // to that file. A line of 0 or less counts as unknown and is left out, which gives "file:
    // path: Type.field: ".
    std::string file = c.sourceFile().empty() ? FileOf(scene) : c.sourceFile();
    if (c.sourceLine() > 0) file += ":" + std::to_string(c.sourceLine());
    return file + ": " + c.gameObject().path() + ": " + c.typeName() + "." + field + ": ";
}

// One requirement of a component. The caller works out `set` itself, so a reference that must be
// there and a string that must not be empty fit the same list; `why` ends the message and tells
// what the gap causes in play.
struct Needed {
    const char* field;
    bool set;
    const char* why;
};

// Goes through the whole list rather than stopping at the first gap, so one run of the check shows
// everything a component lacks.
void Require(const engine::Scene& scene, const engine::Component& c, std::initializer_list<Needed> needs,
             std::vector<std::string>& problems) {
    for (const Needed& n : needs)
        if (!n.set) problems.push_back(Where(scene, c, n.field) + "not set; " + n.why);
}

}  // namespace

void LevelContentCheck::ZoneTables(const engine::Scene& scene, std::vector<std::string>& problems) {
    const Level* level = scene.FindObjectOfType<Level>(true);
    // The tables matter only where a Level and an object tagged "ZoneController" are both present;
    // other scenes pass without a message.
    if (!level || !scene.FindWithTag("ZoneController")) return;
    const std::string file = FileOf(scene);
    // Pairs each table's size with its field name, so one loop can test them all and still name
    // the short one. ZonesNameString is not in the list because a zone may do without its entry
    // there.
    const struct {
        const char* name;
        std::size_t size;
    } tables[] = {{"ZonesY", level->ZonesY.size()},
                  {"ZonesHeightDeltas", level->ZonesHeightDeltas.size()},
                  {"ZonesSizes", level->ZonesSizes.size()},
                  {"ZonesPlayLeft", level->ZonesPlayLeft.size()},
                  {"ZonesPlayRight", level->ZonesPlayRight.size()}};
    for (engine::GameObject* go : scene.FindGameObjectsWithTag("Zone")) {
        const std::string where = file + ": " + go->path() + ": ";
        const Zone* zone = go->GetComponent<Zone>();
        if (!zone) {
            problems.push_back(where + "tagged \"Zone\" but has no Zone component");
            continue;
        }
        // The number in the object's name is the index into the tables. An object without one is
        // reported once and skipped, as there is no index to test.
        int n = 0;
        if (!Level::ZoneIndex(go->name(), n)) {
            problems.push_back(where + "zone name has no number after \"Zone\"");
            continue;
        }
        // The index counts from 0, so a table needs n + 1 entries: for n = 3 a table of 3 is
        // reported and one of 4 passes. A negative n would turn into a huge unsigned value and be
        // reported as well.
        for (const auto& t : tables)
            if (static_cast<std::size_t>(n) >= t.size)
                problems.push_back(where + "Level." + t.name + " has " + std::to_string(t.size) + " entries, none for " +
                                   go->name());
        // The zone's own NameString makes up for a missing table entry, so only a zone with
        // neither is a problem.
        if (zone->NameString.empty() && static_cast<std::size_t>(n) >= level->ZonesNameString.size())
            problems.push_back(where + "Level.ZonesNameString has no entry and the zone no NameString");
    }
}

std::vector<LevelContentCheck::ShippedTable> LevelContentCheck::ShippedTables() {
    const std::string base = LocalizationManager::kBasePath;
    // Drops the last character of the base path, its closing slash, for the folder listing; the
    // full base is still needed below to put file paths together.
    std::vector<std::string> files = engine::Vfs::List(base.substr(0, base.size() - 1));
    // Sorting makes the order of the tables, and so of the messages, independent of the order in
    // which the files are listed.
    std::sort(files.begin(), files.end());
    std::vector<ShippedTable> tables;
    for (const std::string& f : files) {
        const std::string ext = ".txt";
        // The length test comes first because the subtraction after it is unsigned and would wrap
        // round for a name shorter than the extension. It also drops a file called just ".txt";
        // "a.txt" has 5 characters and is compared from position 1.
        if (f.size() <= ext.size() || f.compare(f.size() - ext.size(), ext.size(), ext) != 0) continue;
        const std::string path = base + f;
        const auto text = engine::Vfs::ReadText(path);
        if (!text) continue;
        // The table starts with its path and no keys; ParseTable then fills the keys in place.
        ShippedTable t{path, {}};
        LocalizationManager::ParseTable(*text, path, {"<>"}, ";", t.keys);
        tables.push_back(std::move(t));
    }
    return tables;
}

void LevelContentCheck::TextKeys(const engine::Scene& scene, std::vector<std::string>& problems) {
    // Every language the game ships must show every text a level asks for.
    const std::vector<ShippedTable> tables = ShippedTables();
    if (tables.empty()) return;  // no table at all is reported by the game itself
    const std::string file = FileOf(scene);
    // An empty key means the field asks for no text, so it passes. A missing key is reported once
    // per table that lacks it: with three tables and the key in only one, two messages come out,
    // each naming its table.
    auto check = [&](const engine::Component& c, const std::string& field, const std::string& key) {
        if (key.empty()) return;
        for (const ShippedTable& t : tables)
            if (!t.keys.contains(key))
                problems.push_back(file + ": " + c.gameObject().path() + ": " + c.typeName() + "." + field +
                                   ": text key \"" + key + "\" is not in " + t.path);
    };
    // The index goes into the field name, so the message points at the entry in the list, such as
    // "ZonesNameString[2]".
    for (const Level* level : scene.FindObjectsOfType<Level>(true))
        for (std::size_t i = 0; i < level->ZonesNameString.size(); ++i)
            check(*level, "ZonesNameString[" + std::to_string(i) + "]", level->ZonesNameString[i]);
    for (const Zone* zone : scene.FindObjectsOfType<Zone>(true)) {
        check(*zone, "NameString", zone->NameString);
        check(*zone, "EndString", zone->EndString);
    }
    for (const GameInfo* game : scene.FindObjectsOfType<GameInfo>(true)) {
        // Pairs of field name and pointer let one loop check all the texts without copying a
        // string. A text field added to the component needs a row here, or its key goes unchecked.
        const std::pair<const char*, const std::string*> keys[] = {
            {"EXCELLENTMSG", &game->EXCELLENTMSG}, {"GOODMSG", &game->GOODMSG},   {"PASSMSG", &game->PASSMSG},
            {"FAILMSG", &game->FAILMSG},           {"TIMEUPMSG", &game->TIMEUPMSG}, {"GO_TRICKS", &game->GO_TRICKS},
            {"GO_VIEWER_RATING", &game->GO_VIEWER_RATING}};
        for (const auto& [field, key] : keys) check(*game, field, *key);
    }
    // The first word of each tap the HUD shows comes from Pranko.
    for (const Pranko* p : scene.FindObjectsOfType<Pranko>(true)) {
        const std::pair<const char*, const std::string*> keys[] = {
            {"UseString", &p->UseString},         {"WithString", &p->WithString},
            {"EmptyUseString", &p->EmptyUseString}, {"LookAtString", &p->LookAtString},
            {"OpenString", &p->OpenString},       {"ExamineString", &p->ExamineString},
            {"HideString", &p->HideString},       {"GoToString", &p->GoToString},
            {"EndString", &p->EndString},         {"ExitConfirmMessage", &p->ExitConfirmMessage}};
        for (const auto& [field, key] : keys) check(*p, field, *key);
    }
    for (const Item* item : scene.FindObjectsOfType<Item>(true)) {
        const std::pair<const char*, const std::string*> keys[] = {
            {"NameString", &item->NameString},
            {"NamePrimedString", &item->NamePrimedString},
            {"NameTrickedString", &item->NameTrickedString},
            {"NameCompoundString", &item->NameCompoundString},
            {"NameCompoundTrickedString", &item->NameCompoundTrickedString},
            {"NameFuckedupString", &item->NameFuckedupString},
            {"NameFixedString", &item->NameFixedString},
            {"WithString", &item->WithString},
            {"WithPrimedString", &item->WithPrimedString},
            {"WithTrickedString", &item->WithTrickedString},
            {"HideString", &item->HideString},
            {"DescriptionString", &item->DescriptionString},
            {"DescriptionPrimedString", &item->DescriptionPrimedString},
            {"DescriptionTrickedString", &item->DescriptionTrickedString},
            {"DescriptionCompoundString", &item->DescriptionCompoundString},
            {"DescriptionLinkedTrickString", &item->DescriptionLinkedTrickString},
            {"DescriptionCompoundTrickedString", &item->DescriptionCompoundTrickedString},
            {"DescriptionFuckedupString", &item->DescriptionFuckedupString},
            {"DescriptionFixedString", &item->DescriptionFixedString},
            {"NotPrimedTooltip", &item->NotPrimedTooltip}};
        for (const auto& [field, key] : keys) check(*item, field, *key);
    }
    // The objects a container gives carry texts of their own.
    for (const SearchItem* box : scene.FindObjectsOfType<SearchItem>(true))
        for (std::size_t i = 0; i < box->InventoryItems.size(); ++i) {
            // An empty slot is skipped but still counted, so the number in the message stays the
            // position in the container's list.
            const Inventory* inv = box->InventoryItems[i].get();
            if (!inv) continue;
            const std::string at = "InventoryItems[" + std::to_string(i) + "].";
            check(*box, at + "NameString", inv->NameString);
            check(*box, at + "DescriptionString", inv->DescriptionString);
            check(*box, at + "PrimedNameString", inv->PrimedNameString);
            check(*box, at + "PrimedDescriptionString", inv->PrimedDescriptionString);
        }
}

// Pranko is required in every game mode; the trick counts are looked at only for a classic game.
void LevelContentCheck::Referee(const engine::Scene& scene, std::vector<std::string>& problems) {
    const std::string file = FileOf(scene);
    for (const GameInfo* game : scene.FindObjectsOfType<GameInfo>(true)) {
        const std::string where = file + ": " + game->gameObject().path() + ": GameInfo.";
        if (!game->Pranko) problems.push_back(where + "Pranko is not set");
        if (game->GameMode != GameMode::Classic) continue;
        // The two count tests exclude each other, so a total of 0 with 3 needed gives one message,
        // not two. With a total of 5, needing 5 passes and needing 6 is reported.
        if (game->TotalTricksCount <= 0)
            problems.push_back(where + "TotalTricksCount is " + std::to_string(game->TotalTricksCount) +
                               "; the level could never be won by its tricks");
        else if (game->WinningTricksCount > game->TotalTricksCount)
            problems.push_back(where + "WinningTricksCount " + std::to_string(game->WinningTricksCount) +
                               " is more than TotalTricksCount " + std::to_string(game->TotalTricksCount));
    }
}

void LevelContentCheck::Cast(const engine::Scene& scene, std::vector<std::string>& problems) {
    // A scene without a referee is a showcase: nobody is caught there.
    if (!scene.FindObjectOfType<GameInfo>(true)) return;
    // static_cast<bool> asks each reference whether it points at something; the result is stored
    // as a plain flag, so Require needs to know nothing of the field's type.
    for (const Grumbold* g : scene.FindObjectsOfType<Grumbold>(true))
        Require(scene, *g,
                {{"Pranko", static_cast<bool>(g->Pranko), "he catches and hits him"},
                 {"ActionManager", static_cast<bool>(g->ActionManager), "his routine never starts"},
                 {"HitPrankoAction", static_cast<bool>(g->HitPrankoAction), "a catch would have no hit"}},
                problems);
    // Mother takes the referee's Pranko when she has none.
    for (const Mother* m : scene.FindObjectsOfType<Mother>(true))
        Require(scene, *m,
                {{"ActionManager", static_cast<bool>(m->ActionManager), "her routine never starts"},
                 {"HitPrankoAction", static_cast<bool>(m->HitPrankoAction), "a catch would have no hit"}},
                problems);
    // Zorna has no hit in her list, unlike the two above; only her routine is required.
    for (const Zorna* z : scene.FindObjectsOfType<Zorna>(true))
        Require(scene, *z, {{"ActionManager", static_cast<bool>(z->ActionManager), "her routine never starts"}},
                problems);
    // An exit door asks Pranko before he leaves; the question needs words.
    const auto doors = scene.FindObjectsOfType<Door>(true);
    // The words are needed only if at least one door is an exit. A scene without doors gives an
    // empty list, for which any_of is false, and Pranko is then left alone.
    if (std::any_of(doors.begin(), doors.end(), [](const Door* d) { return d->ExitDoor; }))
        for (const Pranko* p : scene.FindObjectsOfType<Pranko>(true))
            Require(scene, *p,
                    {{"ExitConfirmMessage", !p->ExitConfirmMessage.empty(), "the exit door's question has no words"}},
                    problems);
}

// An alerter holds only its zone; the characters it works with come from the referee, so this rule
// looks at both objects.
void LevelContentCheck::Alerters(const engine::Scene& scene, std::vector<std::string>& problems) {
    const GameInfo* game = scene.FindObjectOfType<GameInfo>(true);
    for (const Alerter* alerter : scene.FindObjectsOfType<Alerter>(true)) {
        const std::string who = "the alerter " + alerter->gameObject().path();
        if (!alerter->Zone) problems.push_back(Where(scene, *alerter, "Zone") + "not set; it watches no zone");
        if (!game) {
            // Without a referee there is one message for both missing characters, and the loop
            // moves on because the tests below read through `game`.
            problems.push_back(Where(scene, *alerter, "Pranko") +
                               "no GameInfo in the level gives it Pranko to watch for or Grumbold to call");
            continue;
        }
        // The gap is placed on the GameInfo, where it has to be filled, while the text names the
        // alerter that suffers from it. Two alerters therefore give two messages about the same
        // field.
        if (!game->Pranko)
            problems.push_back(Where(scene, *game, "Pranko") + "not set; " + who + " has nobody to watch for");
        if (!game->Grumbold)
            problems.push_back(Where(scene, *game, "Grumbold") + "not set; " + who + " has nobody to call");
    }
}

void LevelContentCheck::DexterityGames(const engine::Scene& scene, std::vector<std::string>& problems) {
    const GameInfo* game = scene.FindObjectOfType<GameInfo>(true);
    for (const DexterityComponent* d : scene.FindObjectsOfType<DexterityComponent>(true)) {
        const Item* own = d->GetComponent<Item>();
        // The item named in `alerter` comes first, and the item on the game's own object stands in
        // when none is named. Either may be missing, so `guarded` can be null until the first test
        // below.
        const Item* guarded = d->alerter ? d->alerter.get() : own;
        // At most one of these three is reported, from the most basic gap on. The middle one needs
        // an item on the game's own object that differs from the guarded one; a game on an object
        // that is no item may guard an item elsewhere. The last may read through `guarded` because
        // the first has ruled out null.
        if (!guarded)
            problems.push_back(Where(scene, *d, "alerter") + "not set, and its object is no item; it guards nothing");
        else if (own && guarded != own)
            problems.push_back(Where(scene, *d, "alerter") + "guards " + guarded->gameObject().path() +
                               ", but the use rules start the game on " + own->gameObject().path());
        else if (!guarded->Dexterity.Enabled)
            problems.push_back(Where(scene, *d, "alerter") + guarded->gameObject().path() +
                               " has no Dexterity set; the game never starts");
        // Without its own, the game plays with the referee's.
        if (!d->Pranko && !(game && game->Pranko))
            problems.push_back(Where(scene, *d, "Pranko") + "not set, nor the GameInfo's; nobody plays the game");
        // Either source is enough: the game's own Grumbold or the referee's. The message appears
        // only when both are missing, which includes a scene without a GameInfo.
        if (!d->Grumbold && !(game && game->Grumbold))
            problems.push_back(Where(scene, *d, "Grumbold") + "not set, nor the GameInfo's; a lost game warns nobody");
        Require(scene, *d,
                {{"ForegroundTexture", static_cast<bool>(d->ForegroundTexture), "the marker cannot be seen"},
                 {"BackgroundTexture", static_cast<bool>(d->BackgroundTexture), "the field cannot be seen"},
                 {"BackgroundTextureWrong", static_cast<bool>(d->BackgroundTextureWrong),
                  "the field shows nothing while the marker is at its edge"},
                 {"FieldAlarmFull", static_cast<bool>(d->FieldAlarmFull), "the bar cannot be seen"}},
                problems);
    }
    // A guarded item without a game leaves Pranko frozen at it for good.
    for (const Item* item : scene.FindObjectsOfType<Item>(true))
        if (item->Dexterity.Enabled && !item->GetComponent<DexterityComponent>())
            problems.push_back(Where(scene, *item, "Dexterity") +
                               "set, but its object has no DexterityComponent; Pranko would wait at it for good");
}

void LevelContentCheck::Limits(const engine::Scene& scene, std::vector<std::string>& problems) {
    // A stream prints a whole float without trailing zeros, so the limit reads "1440" in the
    // message where std::to_string would give "1440.000000".
    auto number = [](float v) {
        std::ostringstream s;
        s << v;
        return s.str();
    };
    for (const GameInfo* game : scene.FindObjectsOfType<GameInfo>(true)) {
        // Only the upper end is tested here; a count of 0 or less is the Referee rule's matter,
        // and only in a classic game.
        if (game->TotalTricksCount > LevelLimits::kMostTricks)
            problems.push_back(Where(scene, *game, "TotalTricksCount") + std::to_string(game->TotalTricksCount) +
                               " is more than the " + std::to_string(LevelLimits::kMostTricks) + " a level holds");
        // Zero and negative minutes pass, as they mean no limit. 1440 passes, 1441 is reported,
        // and so are infinity and NaN, which the range test refuses for not being finite.
        if (!LevelLimits::TimeLimitInRange(game->TimeMinutes))
            problems.push_back(Where(scene, *game, "TimeMinutes") + number(game->TimeMinutes) +
                               " is no time limit: 0 or less for none, else at most " +
                               number(LevelLimits::kLongestMinutes));
    }
    for (const Level* level : scene.FindObjectsOfType<Level>(true)) {
        // Both ends are allowed, and each bad entry gets its own message with its index. An empty
        // table has nothing to report.
        auto table = [&](const char* field, const std::vector<int>& values, int most) {
            for (std::size_t i = 0; i < values.size(); ++i)
                if (values[i] < 0 || values[i] > most)
                    problems.push_back(Where(scene, *level, field) + "entry " + std::to_string(i) + " is " +
                                       std::to_string(values[i]) + ", outside 0.." + std::to_string(most));
        };
        // The limit is a float constant of 24 * 60, a whole number, so the cast to int loses
        // nothing: a duration of 1440 passes and 1441 does not. For TricksTotal the last good
        // value is 99.
        table("Durations", level->Durations, static_cast<int>(LevelLimits::kLongestMinutes));
        table("TricksTotal", level->TricksTotal, LevelLimits::kMostTricks);
    }
}

}  // namespace zdr
