#pragma once
// What a new process starts from: no bridge, no user module, no save slots,
// no run of wins, the platform library unloaded.
#include "framework/CloudSaveManager.h"
#include "framework/Framework.h"
#include "framework/NativeLibrary.h"
#include "framework/UserManager.h"
#include "game/level/GameAchievements.h"

namespace apptest {

inline void PlatformRestart() {
    QV::Framework::Reset();
    QV::UserManager::Instance()->Reset();
    QV::CloudSaveManager::Instance()->Reset();
    zdr::GameAchievements::Reset();
    QV::NativeLibrary::Reopen();
}

}  // namespace apptest
