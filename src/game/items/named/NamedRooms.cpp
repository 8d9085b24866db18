#include "game/items/named/NamedRooms.h"

namespace zdr {

void RegisterNamedRooms() {
    named::RegisterAngryElephant();
    named::RegisterArmsBowl();
    named::RegisterBed();
    named::RegisterBeerMat();
    named::RegisterBridgeRail();
    named::RegisterCabinPhone();
    named::RegisterChairAssembly();
    named::RegisterChili();
    named::RegisterClosedMine1();
    named::RegisterCoal();
    named::RegisterDeckChair();
    named::RegisterDirtyCarpet();
    named::RegisterDog();
    named::RegisterDogFifi();
    named::RegisterElectricTrapTatter();
    named::RegisterElephantBucket();
    named::RegisterFirstAid();
    named::RegisterFlowers();
    named::RegisterFootball();
    named::RegisterGroundMarbles();
    named::RegisterIron();
    named::RegisterLionStatue();
    named::RegisterMechanicalBull();
    named::RegisterMechanicalBullWait();
    named::RegisterPigKeys();
    named::RegisterPipe();
    named::RegisterPlant();
    named::RegisterPullKart();
    named::RegisterRake();
    named::RegisterRope();
    named::RegisterRubyThrone();
    named::RegisterSandCastle();
    named::RegisterSnake();
    named::RegisterToolBox();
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
