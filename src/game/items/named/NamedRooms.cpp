#include "game/items/named/NamedRooms.h"

namespace zdr {

void RegisterNamedRooms() {
    named::RegisterAngryElephant();
    named::RegisterArmsBowl();
    named::RegisterAztecThrone();
    named::RegisterAztecThrone2();
    named::RegisterBed();
    named::RegisterBeer();
    named::RegisterBeerMat();
    named::RegisterBoatPicnic();
    named::RegisterBouquet();
    named::RegisterBridgeRail();
    named::RegisterCabinPhone();
    named::RegisterCaptainControls();
    named::RegisterCaptainDoor();
    named::RegisterChairAssembly();
    named::RegisterChili();
    named::RegisterClosedMine1();
    named::RegisterCoal();
    named::RegisterCow();
    named::RegisterDeckChair();
    named::RegisterDirtyCarpet();
    named::RegisterDog();
    named::RegisterDogBasket();
    named::RegisterDogFifi();
    named::RegisterElectricTrap();
    named::RegisterElectricTrapTatter();
    named::RegisterElephantBucket();
    named::RegisterFirstAid();
    named::RegisterFlowers();
    named::RegisterFootball();
    named::RegisterGroundMarbles();
    named::RegisterHarpoon();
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
    named::RegisterPoolBoard();
    named::RegisterPullKart();
    named::RegisterRabbit();
    named::RegisterRake();
    named::RegisterRope();
    named::RegisterRubyThrone();
    named::RegisterSandCastle();
    named::RegisterSandSculpture();
    named::RegisterShell();
    named::RegisterShezlong();
    named::RegisterSnake();
    named::RegisterSunShade();
    named::RegisterToolBox();
    named::RegisterTortilla();
    named::RegisterTurbanShop();
    named::RegisterValve();
    named::RegisterValveHot();
    named::RegisterValveMain();
    named::RegisterWaterPuddle();
    named::RegisterWateringCan();
    named::RegisterWhipStonePlate();
    named::RegisterZornaMat();
    named::RegisterZornaMatBeach();
    named::RegisterZornaStandStill();
}

}  // namespace zdr
