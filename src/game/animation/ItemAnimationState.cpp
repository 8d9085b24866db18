/*
 * Gives ItemAnimationState numbers their texts through one table, built on the first call of
 * Info(). As with AnimationState, a text's place in kNames is its number, so the enum's
 * declaration must keep the same order: NONE is 0, TVOn is 1, TVBad is 2. A state added at the end
 * of both lists leaves the existing numbers alone, while one put in the middle shifts those after
 * it. The compile-time check at the end covers the length of the table.
 */
#include "game/animation/ItemAnimationState.h"

#include <iterator>

namespace {

// Scenes and logs name the states by these texts; the order is the numbering.
const char* const kNames[] = {
    "NONE", "TVOn", "TVBad", "PrankoDoorBackEnter", "PrankoDoorBackLeave", "PrankoDoorLeftEnter",
    "PrankoDoorLeftLeave", "PrankoDoorRightEnter", "PrankoDoorRightLeave", "GrumboldDoorBackEnter",
    "GrumboldDoorBackLeave", "GrumboldDoorLeftEnter", "GrumboldDoorLeftLeave",
    "GrumboldDoorRightEnter", "GrumboldDoorRightLeave", "CakeLit", "CakeDead", "CakeTNT",
    "FlowerStink", "FootballIdle", "FootballIdleTricked", "FootballIn", "FootballOut",
    "CameraEmpty", "CameraIdle", "CameraIdleTricked", "CameraFlash", "CameraFlashTricked",
    "DoveIdle", "DoveIdleTricked", "DoveTied", "DoveFree", "DoveFlyIn", "DoveFlyOut", "FootStool",
    "FootStoolUnlocked", "FootStoolDestroy", "Drawing1", "Drawing2", "Drawing3", "Drawing4",
    "Drawing5", "Drawing6", "DrawingSmeared", "DieselGeneratorNormal", "DieselGeneratorTricked",
    "DieselChairNormal", "DieselChairTricked", "ToothBrushNormal", "ToothBrushMissing",
    "ToothBrushTricked", "BathTubNormal", "BathTubHair", "Flower", "FlowerDie", "AlerterAlert",
    "AlerterSleep", "AlerterWake", "Bed", "BedPins", "BedDirty", "BedDirtyPins", "TeethCupEmpty",
    "TeethCupNormal", "TeethCupSpicy", "AlarmClockIdle", "AlarmClockIdleTricked", "AlarmClockRing",
    "AlarmClockRingTricked", "ChiliSleepStart", "ChiliSleepLoop", "ChiliFireStart", "ChiliFire",
    "ChiliFireEnd", "ChiliIdle", "ChiliEat", "ChiliScream", "PigIdle", "PigOut", "BBQStart",
    "BBQSmoke", "BBQFullSmoke", "BBQFire", "BBQDirty", "CarnivorPlantIdle", "CarnivorPlantAttack",
    "CarnivorPlantDead", "SteakTableEmpty", "SteakTableEating", "ElectricTrap", "FishFood",
    "FishFoodSoap", "FishFoodSteroids", "WeightsNormal", "WeightsSawed", "WeightsBroken",
    "RadiatorNormal", "RadiatorHot", "Sink", "SinkFull", "SinkFlood", "Ladder", "LadderCut",
    "LadderBroken", "ChairAssembly", "ChairAssemblySAW", "GramaphoneOpen", "GramaphoneNail",
    "GramaphonePlay", "GramaphoneScratch", "DogSleepLoop", "DogSleepStart", "DogWakeUp",
    "DogBarkLeft", "DogBarkRight", "DogPoorLeft", "DogPoorRight", "DogSitLeft", "DogSitRight",
    "CakeNormal", "CakeReady", "CakeDeadReady", "CakeDeadLit", "DieselGeneratorStopped",
    "AirerNoCloth", "AirerCloth", "AirerClothShit", "DrierLoop", "WasherLoop", "WasherTricked",
    "WasherRed", "IronOff", "IronOn", "IronBurnCloth", "VacuumNormal", "VacuumCut", "ChestExpander",
    "ChestExpanderElastic", "Bicycle", "BicycleTonged", "BicycleBroken", "MixerOff", "MixerOn",
    "Trampoline", "TrampolineElastic", "FusePlaced", "ChairAssemblyBook", "ChairAssemblyBookSAW",
    "Polish", "PolishBlack", "MedalBox", "MedalBoxMouse", "Sofa", "Deodrant", "DeodrantHair",
    "Aftershave", "AftershaveGlue", "TelephoneRing", "Piano", "PianoSmeared", "Pudding",
    "PuddingMake", "PuddingFoam", "Shezlong", "ShezlongPins", "PigKeysMissing", "WineGlass",
    "WineBottle", "WineBottleVinegar", "ElectroTrapPrime", "WardrobeIdle", "Shotgun", "ShotgunCork",
    "ShotgunShells", "ShotgunShellsAndCork", "AquariumFishLoop", "DoveHover", "Window",
    "MumStatueBroken", "GoldenCupBlack", "DrierSmashed", "DoorBack", "DoorBackClosed", "DoorLeft",
    "DoorLeftClosed", "DoorRight", "DoorRightClosed", "BeeHive", "AirerClothShit2",
    "AirerClothShit3", "N2TrickItemIdleNormal", "N2TrickItemIdleTricked", "N2TrickItemIdleFuckedup",
    "N2TrickItemPrimedNormal", "N2TrickItemPrimedTricked", "N2TrickItemPrimedFuckedup",
    "N2TrickItemUseNormal", "N2TrickItemUseTricked", "N2TrickItemUseFuckedup", "ChiliWakeUp",
    "MouseHoleBlink", "CarpetDust", "CarpetDustVacuum", "N2TrickItemExtra1", "N2TrickItemExtra2",
    "N2TrickItemExtra3", "N2TrickItemExtra4", "N2TrickItemExtra5", "N2TrickItemExtra6",
    "MotherDoorBackEnter", "MotherDoorBackLeave", "MotherDoorLeftEnter", "MotherDoorLeftLeave",
    "MotherDoorRightEnter", "MotherDoorRightLeave", "PigOutIdle", "MumStatueCry",
};

}  // namespace

// Callers can hold on to the returned reference without copying the table, since it refers to a
// static that lives until program exit.
const engine::EnumInfo& engine::EnumTraits<zdr::ItemAnimationState>::Info() {
    // Dense gets the array alone, with no numbers beside the texts, so position is the only thing
    // that ties a text to its state. The static is built once, when first asked for, and C++ holds
    // back other threads until that is done.
    static const engine::EnumInfo info = engine::EnumInfo::Dense("ItemAnimationState", kNames);
    return info;
}

// The last text, MumStatueCry, has index 216. Adding or dropping a text without changing this
// number stops the build, and so does a missing comma, which would make C++ join two neighbouring
// texts. Only the count is tested: two texts that change places still give 217, so the order has
// to be compared with the enum by hand.
static_assert(std::size(kNames) == 217);
