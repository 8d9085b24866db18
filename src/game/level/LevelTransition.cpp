/*
 * Counts down in the transition scene, then has the current level's loader load NextLevelName.
 * That name is static, so it survives the scene change between LevelLoader storing it and this
 * component reading it.
 */
#include "game/level/LevelTransition.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/level/Level.h"
#include "game/level/LevelLoader.h"

namespace zdr {

void LevelTransition::Start() {
    // In a scene of another name the timer stays 0 and Update does nothing.
    if (gameObject().scene().name() == TransitionLevelName) TransitionTimer = LoadTimer;
}

void LevelTransition::Update() {
    if (TransitionTimer <= 0) return;
    // Unscaled: a pause that was open when the player left must not keep
    // the transition waiting for ever.
    TransitionTimer -= engine::Time::unscaledDeltaTime;
    // The timer is now 0 or less, so the next Update returns at once and the load is asked for one
    // time.
    if (TransitionTimer <= 0) LoadNextLevel();
}

void LevelTransition::LoadNextLevel() {
    Level* level = Level::CurrentLevel.get();
    zdr::LevelLoader* loader = level ? level->LevelLoader.get() : nullptr;
    if (!loader) {
        engine::Log::Error(gameObject().path(), ": LevelTransition: the transition scene has no level with a LevelLoader");
        return;
    }
    loader->LoadLevel(NextLevelName);
}

void LevelTransition::Reflect(engine::Reflector& r) {
    r.Field("LoadTimer", LoadTimer);
    r.Field("TransitionLevelName", TransitionLevelName);
}

}  // namespace zdr
