/*
 * Turns referee events into achievement progress for the player's account. Watch subscribes to one
 * level's referee; its handlers call Raise, which starts the platform's user module on first need
 * through Ensure and then reports steps to the default user. The count of wins without a catch
 * lives in one static State, so it carries from level to level until a catch or Reset. Edition
 * totals and progress both come from RecordsOf, which reads the build's scene list.
 */
#include "game/level/GameAchievements.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/BuildScenes.h"
#include "framework/UserManager.h"
#include "game/core/IGameInfo.h"
#include "game/core/RefereeEvents.h"
#include "game/level/Level.h"

namespace zdr {
namespace {

struct State {
    bool started = false;
    int winsWithoutCatch = 0;
};

State& Get() {
    static State state;
    return state;
}

bool IsLevelScene(const std::string& name) {
    return !name.empty() && name != "Entry" && name != "Transition" && name != "Demo" && name != "SampleHouse";
}

// The place in the full list is what gets turned into a record index, so skipped scenes still take
// up a number; filtering the list first would shift the later ones.
std::vector<int> RecordsOf(int edition) {
    std::vector<int> out;
    std::vector<engine::SceneIssue> errors;
    const engine::BuildScenes build = engine::BuildScenes::Load(errors);
    const std::vector<std::string>* list = build.Find(edition);
    if (!list) return out;
    for (std::size_t place = 0; place < list->size(); ++place) {
        if (!IsLevelScene((*list)[place])) continue;
        const int record = Level::RecordIndexOfBuildPlace(static_cast<int>(place), edition == 2);
        if (Level::IsRecordIndex(record)) out.push_back(record);
    }
    return out;
}

void Raise(const char* id, uint64_t steps) {
    if (!GameAchievements::Ensure()) return;
    if (QV::UserManager::ProfilePtr me = QV::UserManager::Instance()->DefaultUser()) me->UpdateAchievement(id, steps);
}

void OnWon() {
    Raise(GameAchievements::kFirstLevel, 1);
    bool completed = false, perfect = false;
    const int record = Level::RunningLevelRecordIndex();
    // The flags come from the saved record, which the referee writes in CalculateScore before
    // GameEnded is raised.
    if (Level::IsRecordIndex(record)) Level::IsLevelPassed(record, completed, perfect);
    if (perfect) Raise(GameAchievements::kPerfect, 1);
    Raise(GameAchievements::kHouse, GameAchievements::CompletedOf(1));
    Raise(GameAchievements::kHoliday, GameAchievements::CompletedOf(2));
    State& s = Get();
    // Capped at kGhostRun: four clean wins give 1, 2, 3, 3, while a catch after the second makes
    // the next win 1 again.
    s.winsWithoutCatch = std::min<int>(s.winsWithoutCatch + 1, GameAchievements::kGhostRun);
    Raise(GameAchievements::kGhost, static_cast<uint64_t>(s.winsWithoutCatch));
}

}  // namespace

const std::vector<GameAchievements::Entry>& GameAchievements::Entries() {
    // Built on the first call and then kept, so the edition totals do not follow later changes;
    // the floor of 1 keeps an edition without levels from having a total of zero.
    static const std::vector<Entry> entries = [] {
        return std::vector<Entry>{{kFirstTrick, 1},
                                  {kFirstLevel, 1},
                                  {kPerfect, 1},
                                  {kGhost, kGhostRun},
                                  {kHouse, std::max<uint32_t>(1, LevelsOf(1))},
                                  {kHoliday, std::max<uint32_t>(1, LevelsOf(2))}};
    }();
    return entries;
}

QV::AchievementTable GameAchievements::Table() {
    QV::AchievementTable table;
    for (const Entry& e : Entries()) table.emplace_back(e.id, QV::AchievementConfiguration{e.id, e.total});
    return table;
}

bool GameAchievements::Ensure() {
    QV::UserManager& users = *QV::UserManager::Instance();
    if (Get().started) return users.IsInitialized();
    // A run that keeps no player files writes no achievements either.
    if (engine::PlayerPrefs::path().empty()) return false;
    // Set before Init, so a failed start is not tried again; the return above leaves it unset, so
    // a later call can still start.
    Get().started = true;
    users.Init({{"dataFolder", engine::Paths::userData() + "/platform"}}, Table());
    if (!users.IsInitialized()) engine::Log::Warning("achievements are off: the platform library has no user module");
    return users.IsInitialized();
}

// Calling this twice for one referee would count each of its wins twice.
void GameAchievements::Watch(IGameInfo& referee) {
    RefereeEvents* events = referee.Events();
    if (!events) return;
    events->TrickCounted.Subscribe([](int) { Raise(kFirstTrick, 1); });
    events->Caught.Subscribe([](Pawn*) { Get().winsWithoutCatch = 0; });
    IGameInfo* watched = &referee;
    events->GameEnded.Subscribe([watched] {
        if (IGameInfo::Current() == watched && watched->GetWon()) OnWon();
    });
}

uint32_t GameAchievements::LevelsOf(int edition) { return static_cast<uint32_t>(RecordsOf(edition).size()); }

uint32_t GameAchievements::CompletedOf(int edition) {
    uint32_t n = 0;
    for (int record : RecordsOf(edition)) {
        bool completed = false, perfect = false;
        Level::IsLevelPassed(record, completed, perfect);
        n += completed ? 1 : 0;
    }
    return n;
}

void GameAchievements::Reset() { Get() = State{}; }

}  // namespace zdr
