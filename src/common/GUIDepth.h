#pragma once
#include "engine/core/EnumInfo.h"

namespace zdr {

// Draw depths, back to front: a lower depth is drawn over a higher one.
enum class GUIDepth : int {
    BackItems = 72,
    BackDoors = 64,
    Items = 32,
    ItemsFront = 24,
    Doors = 22,
    Alerters = 20,
    FrontDoors = 19,
    Grumbold = 18,
    Pranko = 16,
    LevelFenceBack = 14,
    LevelFence = 13,
    BackHUD = 12,
    HUD = 11,
    MainMenu = 10,
    Menu = 9,
    MainMenuControl = 8,
    MainMenuFont = 7,
    ConfirmMessage = 2,
    MouseIcon = 1,
};

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::GUIDepth)
