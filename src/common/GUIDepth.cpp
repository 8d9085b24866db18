/*
 * Supplies the table that links each draw depth's name to its number, so that depths can be looked
 * up by name. It is built on the first call and shared afterwards.
 */
#include "common/GUIDepth.h"

const engine::EnumInfo& engine::EnumTraits<zdr::GUIDepth>::Info() {
    // Names and numbers repeat the enum by hand and the compiler does not compare them, so a
    // change in the header needs the same change here.
    static const EnumInfo info{"GUIDepth",
                               {{"BackItems", 72},
                                {"BackDoors", 64},
                                {"Items", 32},
                                {"ItemsFront", 24},
                                {"Doors", 22},
                                {"Alerters", 20},
                                {"FrontDoors", 19},
                                {"Grumbold", 18},
                                {"Pranko", 16},
                                {"LevelFenceBack", 14},
                                {"LevelFence", 13},
                                {"BackHUD", 12},
                                {"HUD", 11},
                                {"MainMenu", 10},
                                {"Menu", 9},
                                {"MainMenuControl", 8},
                                {"MainMenuFont", 7},
                                {"ConfirmMessage", 2},
                                {"MouseIcon", 1}}};
    return info;
}
