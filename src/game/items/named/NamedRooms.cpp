/*
 * Gathers the Register functions of the named rules into one call that fills NamedRulesRegistry.
 * Each function lives beside its rules class and adds a name together with a factory for that
 * class, such as "Hatch" with a lambda that makes a Hatch. The classes sit in unnamed namespaces,
 * so these functions are the way to reach them from outside their own files.
 */
#include "game/items/named/NamedRooms.h"

namespace zdr {

// Has to run before rules are looked up by name, because the Register functions do nothing until
// called. A new rules class needs its own line here as well as a declaration in the header.
void RegisterNamedRooms() {
    named::RegisterAngryElephant();
    named::RegisterArmsBowl();
    named::RegisterAztecThrone();
    named::RegisterAztecThrone2();
    named::RegisterBed();
    named::RegisterBeer();
    named::RegisterBeerMat();
    named::RegisterBridgeRail();
    named::RegisterCabinPhone();
    named::RegisterChairAssembly();
    named::RegisterChili();
    named::RegisterClosedMine1();
    named::RegisterCoal();
    named::RegisterCow();
    named::RegisterCowCrap();
    named::RegisterDeckChair();
    named::RegisterDirtyCarpet();
    named::RegisterDog();
    named::RegisterDogBasket();
    named::RegisterDogFifi();
    named::RegisterDove();
    named::RegisterElectricTrap();
    named::RegisterElectricTrapTatter();
    named::RegisterElephantBucket();
    named::RegisterFirstAid();
    named::RegisterFlowers();
    named::RegisterFootball();
    named::RegisterGroundMarbles();
    named::RegisterHatch();
    named::RegisterIceBucket();
    named::RegisterIron();
    named::RegisterLaunchPad();
    named::RegisterLionStatue();
    named::RegisterLiveBull();
    named::RegisterMechanicalBull();
    named::RegisterMechanicalBullControls();
    named::RegisterMechanicalBullWait();
    named::RegisterPig();
    named::RegisterPigKeys();
    named::RegisterPipe();
    named::RegisterPlant();
    named::RegisterPlantCarnivore();
    named::RegisterPolish();
    named::RegisterPullKart();
    named::RegisterRabbit();
    named::RegisterRake();
    named::RegisterRope();
    named::RegisterRubyThrone();
    named::RegisterSandCastle();
    named::RegisterSnake();
    named::RegisterToolBox();
    named::RegisterTurbanShop();
    named::RegisterValve();
    named::RegisterValveHot();
    named::RegisterValveMain();
    named::RegisterWateringCan();
    named::RegisterWaterPuddle();
    named::RegisterWhipStonePlate();
    named::RegisterZornaMat();
    named::RegisterZornaMatBeach();
    named::RegisterZornaStandStill();
}

}  // namespace zdr
