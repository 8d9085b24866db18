/*
 * Declares the entry points that bind rules to named objects. RegisterPig, for example, hands
 * NamedRulesRegistry::Add the string "Pig" and a lambda that makes a new Pig with
 * std::make_unique. Such rule classes sit in an anonymous namespace of their own .cpp, so other
 * code reaches them through the registry and the NamedRules virtuals they override. Registering
 * stores a factory, so no item has to exist yet.
 */
#pragma once

namespace zdr {

// Binds every room of named-object rules to its name (once per process is
// enough; again replaces them).
void RegisterNamedRooms();

namespace named {

void RegisterAngryElephant();
void RegisterArmsBowl();
void RegisterAztecThrone();
void RegisterAztecThrone2();
void RegisterBed();
void RegisterBeer();
void RegisterBeerMat();
void RegisterBoatPicnic();
void RegisterBouquet();
void RegisterBridgeRail();
void RegisterCabinPhone();
void RegisterCaptainControls();
void RegisterCaptainDoor();
void RegisterChairAssembly();
void RegisterChairAssemblyBook();
void RegisterChef();
void RegisterChili();
void RegisterClosedMine1();
void RegisterCoal();
void RegisterCow();
void RegisterCowCrap();
void RegisterDeckChair();
void RegisterDirtyCarpet();
void RegisterDog();
void RegisterDogBasket();
void RegisterDogFifi();
void RegisterDove();
void RegisterElectricTrap();
void RegisterElectricTrapTatter();
void RegisterElephantBucket();
void RegisterFirstAid();
void RegisterFishingRod();
void RegisterFlowers();
void RegisterFootball();
void RegisterGlass();
void RegisterGroundMarbles();
void RegisterHarpoon();
void RegisterHatch();
void RegisterIceBucket();
void RegisterIron();
void RegisterLaunchPad();
void RegisterLifeBoat();
void RegisterLionStatue();
void RegisterLiveBull();
void RegisterMechanicalBull();
void RegisterMechanicalBullControls();
void RegisterMechanicalBullWait();
void RegisterMumStatueFootStool();
// Tied to RegisterPigKeys: the pig's rules read Primed and Tricked on the item in its PigKeys
// field and clear both on repair, while the keys' own rules test the same flags before Grumbold
// takes them or puts them back.
void RegisterPig();
void RegisterPigKeys();
void RegisterPillows();
void RegisterPinata();
void RegisterPipe();
void RegisterPlant();
void RegisterPlantCarnivore();
void RegisterPolish();
void RegisterPoolBoard();
void RegisterPullKart();
void RegisterRabbit();
void RegisterRake();
void RegisterRope();
void RegisterRubyThrone();
void RegisterSandCastle();
void RegisterSandSculpture();
void RegisterShell();
// FindShadeAndChair searches the scene for the same spelling, "Shezlong", so a rename has to reach
// both places.
void RegisterShezlong();
void RegisterShower();
void RegisterSnake();
void RegisterSunShade();
void RegisterSweets();
void RegisterToolBox();
void RegisterTeeth();
void RegisterTortilla();
void RegisterTurbanShop();
void RegisterValve();
void RegisterValveHot();
void RegisterValveMain();
void RegisterWaterPuddle();
void RegisterWateringCan();
void RegisterWhipStonePlate();
void RegisterZornaMat();
void RegisterZornaMatBeach();
void RegisterZornaStandStill();

}  // namespace named
}  // namespace zdr
