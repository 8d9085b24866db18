/*
 * Gives AnimationState numbers their texts and pins the numbers that other code relies on. kNames
 * holds texts only: a text's index is its state's number, and Info() turns the array into pairs of
 * text and number on its first call, then keeps returning that table. The enum's declaration must
 * list the states in the same order. The static_asserts guard a few enumerator values and the
 * table's length, but none compares a text with its enumerator. A state added at the end of both
 * lists moves no existing number.
 */
#include "game/animation/AnimationState.h"

#include <iterator>

namespace {

// Scenes and logs name the states by these texts; the order is the numbering.
const char* const kNames[] = {
    "Walk_Down", "Walk_Left", "Walk_Right", "Walk_Up", "Stand_Down", "Stand_Left", "Stand_Right",
    "Stand_Up", "Run_Down", "Run_Left", "Run_Right", "Run_Up", "Hide_In", "Hide_Out",
    "TakeInventory", "MakeTrick", "WhatsUp", "Search", "TakeOneFrame", "PeepStart", "PeepLoop",
    "PeepTrick", "FindLeft", "FindRight", "SitBeer", "SitDown", "SitFall", "SitFart", "SitLoop",
    "SitRemote", "SitSurprise", "SitUp", "AngryEasyDown", "AngryEasyUp", "AngryHard", "FixLow",
    "FixMid", "FindLeftFar", "FindRightFar", "NoNo", "MakeTrickLow", "RunWCDown", "RunWCLeft",
    "RunWCRight", "RunWCUp", "SpitLeft", "SpitRight", "ShitNormal", "ShitGrabPaper", "ShitNoPaper",
    "SawSofa", "SlipLeft", "SlipRight", "BirthdayNormal", "BirthdayExplode", "MailboxStart",
    "MailboxNormal", "MailboxTrick", "MailboxEnd", "AftershaveNormal", "AftershaveGlue",
    "DeodrantNormal", "DeodrantHair", "CakeEat", "WalkPie_Down", "WalkPie_Left", "WalkPie_Right",
    "WalkPie_Up", "WhippedCream", "Angry", "MicrowaveCook", "Sniff", "SniffBad", "KickFootball",
    "KickBowling", "PlayPiano", "PlayPianoSmeared", "TalkPhone", "BathStart", "BathLoop",
    "BathHair", "BathTowelStart", "BathTowelLoop", "BathTowelPolish", "BathTowelEnd", "BathEnd",
    "PhotoAlbumStart", "PhotoAlbumLoop", "PhotoAlbumSticky", "PhotoAlbumEnd", "CandyEat",
    "PourMilk", "MumStatue", "MumStatueTricked", "TakePhoto", "TakePhotoTricked", "BalconyDrawing",
    "DieselStart", "DieselNormal", "DieselTricked", "DieselChairTricked", "DrinkCoffee", "SunBath",
    "SunBathLotion", "SunBathBees", "WaterPlant", "WaterPlantTricked", "BrushTeeth",
    "BrushTeethRed", "BrushTeethBlack", "FearLeft", "SpitFire", "Burn", "BedIn", "BedOut",
    "BedSleep", "BedPinsJump", "BedAlarm", "BedAlarmCactus", "SearchAlert", "SurpriseNotFound",
    "ShakePigMilk", "ShakePigMilkExplode", "FeedPig", "BarbecueBeer", "BarbecueBurn",
    "FireExtinguisherStart", "FireExtinguisherLoop", "FireExtinguisherTricked",
    "FireExtinguisherRepair", "DrinkWine", "SitSteakStart", "SitSteakEat", "SitSteakPins",
    "CarnivorPlantSpray", "CarnivorPlantSprayTricked", "CarnivorPlantFight", "BurntCloth",
    "ElectricShock", "IronCloth", "SearchLeftRight", "VacuumLoop", "VacuumDustExplosion",
    "RedCloth", "FeedFish", "HoldFlying", "FishSteroid", "Yoga", "YogaHurt", "Trampoline",
    "TrampolineHigh", "Bicycle", "BicycleBreak", "EnergyShake", "ChestExpander",
    "ChestExpanderElastic", "LiftWeights", "LiftWeightsPump", "LiftSawedWeights", "Rope",
    "RopeKnotted", "LadderClimb", "LadderCut", "LadderElectro", "RadiatorOpen", "RadiatorOpenHot",
    "SinkRepair", "SinkExplode", "AngleGrinderStart", "AngleGrinderLoop", "AngleGrinderFly",
    "ChairAssembly", "ChairAssemblyElectric", "GoldCupClean", "TryHat", "TryHatGlue", "Horn",
    "HornBalloon", "Medal", "MedalMouse", "PipeSmoke", "PipeExplode", "ShotGunAim", "ShotGunFire",
    "AngryCollapse", "WalkBowling", "ThrowBowling", "WindowShout", "SlideSkate", "LadderTest",
    "FearRight", "WinGame", "LoseGame", "PunchPranko", "FearLeftShort", "FearRightShort",
    "WhirlPranko", "ShakePranko", "Whistle", "MobileCall", "TrickLaugh", "ShotGunExplode",
    "TakeHigh", "TakeMid", "TakeLow", "TakeGround", "TakeLeft", "TakeRight", "RopeTiedUp",
    "SofaBlur", "PinsJump", "Cry", "StartKickBowling", "TakeFast", "GiveFast", "LiftWeightsEnd",
    "StandLeftSingle", "StandRightSingle", "StandUpSingle", "StandDownSingle", "TryHatOn",
    "TryHatOff", "MedalBoxOn", "MedalBoxOff", "StompPranko", "Shave", "AftershaveEnd",
    "DeodrantEnd", "MailBoxSearch", "IdleKnock", "IdleClock", "SunBathPins", "PlayPianoHold",
    "Puke", "AngleGrinderEnd", "Hello", "MumPictureClean", "Appear", "Disappear", "GameFailed",
    "HairPin", "ItemFoundUp", "Landing", "BuffetEat", "BuffetFlirt", "BuffetCrash", "BuffetGetUp",
    "ClapLeft", "ClapRight", "CrashLong", "CrashShort", "Desperate", "Freakout1", "Freakout2",
    "Freakout3", "CaptenHatTry", "CaptenHatSpaghetti", "WaterPuddleLeft", "WaterPuddleRight",
    "LookRight", "LookAround", "ItemFoundDown", "ItemFoundRight", "ItemFoundLeft", "ShavingCream",
    "FearLeftRepeat", "FearRightRepeat", "LadderClimbDown", "FallWindow", "Breath", "Entrance",
    "Triumph", "HitPawn", "EatChinese", "Laugh", "Marvel", "Workout", "Shout", "TakeEel", "PutEel",
    "BridgeLook", "BridgeFall", "BridgeElectricity", "BridgeLeave", "RakeCrash", "WaitSea",
    "SeeSub", "SeeShark", "BeachGetBeer", "BeachGetUp", "BeachLayDown", "BeachPinGetUp",
    "BeachPinLayDown", "BeachCrabGetBeer", "BeachSleep", "BeachSleepCrab", "EnterSea", "LeaveSea",
    "MelonSplit", "MelonCrash", "RiceToiletPaper", "RiceToiletPaperChili", "RiceToiletFlush",
    "RiceToiletFlushFall", "Bike", "BikeCrash", "StageEnter", "StageSpeak", "StageCrash",
    "StageLeave", "Gong", "GongManip", "Hotdog", "HotdogManip", "JadeLook", "VaseCrash",
    "VaseCrashLong", "Karate", "KarateBrick", "CartPull", "CartPullGrease", "EatEel", "EatTyre",
    "KickLion", "KickLionHurt", "RocketStart", "RocketRope", "RocketCrash", "Tennis", "TennisEgg",
    "SkiWalk1", "SkiWalk2", "SkiStart", "SkiStartNail", "Ski", "SkiNail", "SkiPut",
    "SkiHandleReturn", "SkiHandleReturnNail", "BearNormal0", "BearNormal1", "BearNormal2",
    "BearNormal3", "BearManip0", "BearManip1", "BearManip2", "FifiWalkDown", "FifiWalkRight",
    "FifiWalkUp", "FifiWalkLeft", "FifiPutRight", "FifiPutLeft", "FifiTakeRight", "FifiTakeLeft",
    "DynFish", "DynBoom", "FifiFire", "FifiFireManip", "Weights", "WeightsFlea", "WeightsEnd",
    "ElephantSpit", "ElephantRevenge", "PoolDive", "PoolSpring", "PoolAwningFall", "PoolSwim",
    "PoolGetOut", "BeachLogo", "TowelSleep", "TowelLaydown", "TowelHedgehog", "TowelGetUp",
    "SandCastleFall", "SandCastleLift", "Shell", "ShellCrayfish", "ElephantFool", "ElephantAttack",
    "ElephantDraw", "ElephantRat", "BasketEnter", "BasketLeave", "ElectricShockGeneric",
    "ShoeCleaner", "ShoeBlades", "TakeSnake", "PlatformHover", "PlatformLand", "SeesawCrash",
    "SeesawShovelCrash", "RakeBazarCrash", "CoalHeat", "CoalWalk", "CoalFuelWalk", "CoalHotWalk",
    "CoalHotFuelWalk", "CowRide", "CowOpenRide", "CowCrash", "DrainJump", "DrainOpenJump", "ShoeOn",
    "ShoeOff", "ShoeBurn", "IceCreamEat", "IceCreamDirtEat", "TadjMahalEnter", "TadjMahalLeave",
    "FireChannelBurn", "ChairAwake", "ChairElectrify", "ChairEnter", "ChairHedgehogEnter",
    "ChairHedgeHogLeave", "ChairLeave", "ChairSun", "ChairWakeup", "PoolFall", "PoolFallEmpty",
    "PoolFallWater", "PoolLeaveEmpty", "ShopTryHedgehog", "ShopTryOctopus", "ShopTryTurban",
    "BinHideIn", "BinHideOut", "EnterBoat", "FallBoat", "EquipCrash", "EquipTry", "RodCrash",
    "RodShow", "SweetsEat", "SweetsManip", "VestBoom", "VestTry", "PukeMale", "PukeFemale",
    "ChairIn", "ChairOut", "BoatSaw", "SpikesOpen", "LorryEnter", "LorryLeave", "StatueEnter",
    "StatueLeave", "BenchSit", "BenchSleep", "BenchStand", "BenchYawn", "BenchPaintSit",
    "BenchPaintSleep", "BenchPaintStand", "BenchCrash", "BullActivate", "BullRide",
    "BullActivateManip", "BullCrash", "CigarSmoke", "CigarBang", "HandsSit", "HandsMiss",
    "HandsHit", "WhipSwing", "WhipSwingFall", "WhipSpikesFall", "BathWash", "BathCement",
    "BullBackThrow", "BullBackCrash", "PicnicEnter", "PicnicLeave", "PicnicCrash", "PinataHit",
    "PinataWasp", "PlantAnnoy", "PlantBite", "PlantBiteHard", "Tortilla", "TortillaChili",
    "TortillaChiliTequila", "Bouquet", "BouquetFish", "HatchLook", "HatchCarpet", "HatchClose",
    "HatchCrash", "PistolPlay", "PistolFire", "Steering", "SteeringCrash", "BucketLook",
    "BucketCrash", "OrderDrink", "JumpHurt", "JumpHurtLow", "PlatformFall", "TadjMahalStay",
    "CatchBat", "WaitInFear", "FightPranko", "RickshawEnter", "RickshawWait", "RickshawWaitManip",
    "RickshawLeave", "TowelLaydown2", "BeachChairEnter", "BeachChairLeave", "KidAnnoyed",
    "KidAnnoyedRemote", "KidBeforeWeep", "KidDirt", "KidLaugh", "KidPlay", "KidPlayConfetti",
    "KidPlayRemote", "KidPlaySand", "KidTeddyEmpty", "KidTongue", "KidWeep", "KidWeepRemote",
    "WaitWatch", "MotherBawlRight", "MotherBawlLeft", "MotherCall", "MotherHitNeighbor",
    "MotherHitPranko", "MotherOrder", "MotherOrderLeft", "MotherGetUpPillow", "MotherLook",
    "MotherSitFart", "MotherSitPillow", "MotherSleepPillow", "MotherThrowPillow",
    "MotherStandDownInfinite", "MotherStandDownSingle", "MotherHoldPillow", "MotherSleepLoop",
    "LaughRightInfinite", "LaughLeftInfinite", "LaughRight", "LaughLeft", "MotherLookLoop",
    "MotherRoomIdle", "MotherPoolLadderEnter", "MotherPoolLadderSwim", "MotherPoolLadderLeave",
    "MotherSleepSingle", "PrankoHideBin", "ZornaShowerEnter", "ZornaShowerPutBra",
    "ZornaShowerWater", "ZornaShowerSearchBra", "ZornaShowerTakeBra", "ZornaShowerLeave",
    "ZornaStandDownInfinite", "ZornaShipShowerAngry", "ZornaShipShowerBlubb",
    "ZornaShipShowerBucket", "ZornaShipShowerEnter", "ZornaShipShowerSwiffer",
    "ZornaShipShowerIdle", "ZornaWCEnter", "ZornaWCLeave", "ZornaWCMad", "ZornaWCUse",
    "ZornaStandLeftInfinite", "ZornaStandUpInfinite", "ZornaStandRightInfinite", "CliffJump",
    "CliffCrash", "CliffBoatCrash", "CliffDive", "CliffExitWater", "PicnicWait",
    "StandLeftInfinite", "StandUpInfinite", "StandRightInfinite", "StandDownInfinite",
    "WalkOneFrame", "ChairAssemblyBackwards", "LadderTestTransition", "LadderElectroTransition",
    "BalconyDrawingWithoutBird", "DieselNormalTransition", "TakeOneFrameZDR2Up",
    "TakeOneFrameZDR2Down", "TakeOneFrameZDR2Left", "TakeOneFrameZDR2Right", "OpenToolBoxZDR2",
    "DexterityFailed", "SearchZDR2", "PutTrickDownZDR2", "ZornaPutSub", "ZornaPutSubTricked",
    "TakeDownZDR2", "TakeDownRightZDR2", "MakeTrickDownZDR2", "PipeEnter", "PipeLeave",
    "OpenDentureMachineZDR2", "KidPlaySingle", "PlataformHoverStay", "AnswerPhoneZDR2",
    "AnswerPhoneZDR2TrickedZDR2", "TakeDownLeftZDR2", "WaitInFearSingle", "WaitWatchSingle",
    "SplashCrayfish", "GetCrayFishDexterity1", "GetZornaBagDexterity", "GetToyMachineDexterity",
    "GetCrayFishDexterity2", "GetRatDexterity", "SandCastleFallOneFrame", "SandCastleLiftZorna",
    "CloseAwning", "CrashMother", "PrankoPickUpHigh", "PrankoPickUpHighOneFrame",
    "PrankoPickUpLeftOneFrame", "PrankoPickUpRightOneFrame", "PrankoPickUpLeft",
    "PrankoPickUpRight", "PrankoItemFoundLeft", "PrankoItemFoundRight", "PrankoTakeHighLeft",
    "PrankoTakeHighRight", "PrankoTakeLow", "GrumRightOneFrame", "GrumTickle", "GetToolDexterity",
    "GrumLookAroundFifi", "StandRightLong", "InflateZDR2", "GrumFreakoutShoe", "GrumFreakoutHead",
    "PutRuby", "GrumLookHatchOpen", "GrumComeBackHatch", "HatchDexterity", "MotherPistolShotCrash",
    "GrumLookNoBin", "ThrowBraZDR2", "WaitInFear2", "PlayPianoLong", "SpikesOpenLong",
};

}  // namespace

// Each call returns a reference to the same table, so the cost of building it is paid once. State
// 8, for example, is stored as Run_Down with 8, since four Walk and four Stand texts come before
// it.
const engine::EnumInfo& engine::EnumTraits<zdr::AnimationState>::Info() {
    // A function-local static is built when control first reaches it, not at program start, so
    // Info() also works while other globals are still being constructed; kNames is
    // constant-initialized and ready by then. C++ makes other threads wait until the lambda has
    // finished, so none sees a half-filled table. The lambda lets info be const although its
    // members are added in a loop.
    static const engine::EnumInfo info = [] {
        engine::EnumInfo i;
        // The bare type name without its namespace, as in the tables of the other two enums.
        i.typeName = "AnimationState";
        // Takes room for all the names up front, so the loop below need not reallocate as it adds
        // them. It only saves work; the resulting table would be the same without it.
        i.members.reserve(std::size(kNames));
        // v is both the index into kNames and the number stored beside the text, which is what
        // makes the order the numbering: v = 0 stores Walk_Down with 0, v = 41 stores RunWCDown
        // with 41, and the last pass, v = 648, stores SpikesOpenLong. A text inserted in the
        // middle would raise the number of each one after it. The cast keeps the comparison
        // between two signed ints.
        for (int v = 0; v < static_cast<int>(std::size(kNames)); ++v) i.members.emplace_back(kNames[v], v);
        return i;
    }();
    // Later calls come straight here; the reference stays valid until statics are destroyed at
    // program exit.
    return info;
}

// Rules elsewhere test these numbers directly.
static_assert(static_cast<int>(zdr::AnimationState::Stand_Down) == 4);
// Run_Up closes the block 0 to 11: four Walk, four Stand and four Run states, each group in the
// order Down, Left, Right, Up. PawnAnimationController tests the ranges 0 to 3, 4 to 7 and 8 to
// 11, and takes the remainder by 4 as the direction: 11 % 4 is 3, Up, and Stand_Left, 5, gives 1,
// Left. A change that pushed Run_Up to 12 would stop the build here.
static_assert(static_cast<int>(zdr::AnimationState::Run_Up) == 11);
// SwitchToStandAnimation subtracts a literal 41 to bring this second direction block down to 0 to
// 3, so the block must start here. At 42, RunWCDown would become 1 and the character would stand
// facing left instead of down.
static_assert(static_cast<int>(zdr::AnimationState::RunWCDown) == 41);
// Upper end of the same block: 44 - 41 is 3, Up. If RunWCUp moved to 45, the range test would miss
// it, and as 45 is above 11, the way back to standing would end in the error log.
static_assert(static_cast<int>(zdr::AnimationState::RunWCUp) == 44);
// 500 lies outside both direction blocks, so SwitchToStandAnimation has a branch for this state
// ahead of the check that logs an error. That branch uses the enumerator and would follow a new
// value; a literal 500 would not.
static_assert(static_cast<int>(zdr::AnimationState::WaitInFear) == 500);
// WaitWatch comes 22 after WaitInFear, with 21 texts between them in kNames, from FightPranko to
// KidWeepRemote. The pair of asserts therefore also notices when the distance between the two
// enumerators changes.
static_assert(static_cast<int>(zdr::AnimationState::WaitWatch) == 522);
// kNames states no size, so its length is whatever the list yields, and the highest index is 648.
// A lost comma would make C++ join two neighbouring literals, leaving 648 entries and moving the
// texts after it down by one; this line stops that build. Raise the number with each added state.
// Two texts that change places still give 649, so compare the order with the enum by eye.
static_assert(std::size(kNames) == 649);
