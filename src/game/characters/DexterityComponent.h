#pragma once
#include "common/GUIDepth.h"
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Texture.h"
#include "game/world/IDexterityGame.h"

namespace zdr {

class Item;
class Pawn;
class IGameInfo;

// The skill game on a guarded item: while Pranko works at it, the player
// keeps a drifting marker inside the target field. A full bar lets the use
// go on; an empty one makes Pranko fail and warns Grumbold. It runs at the
// fixed step while enabled; the use rules enable it.
class DexterityComponent : public engine::Component, public IDexterityGame {
public:
    static constexpr float UpdateMovementDelta = 1;  // seconds between drift changes
    static constexpr float LosePercentage = 10;
    static constexpr float CannotLosePercentage = 12;

    // Placed with the scene.
    engine::Ref<Item> alerter;  // the guarded item (its own object's when not set)
    engine::Ref<Pawn> Pranko;
    engine::Ref<Pawn> Grumbold;
    GUIDepth TexturesGUIDepth = GUIDepth::BackHUD;
    engine::TexturePtr ForegroundTexture;
    engine::TexturePtr BackgroundTexture;
    engine::TexturePtr BackgroundTextureWrong;
    engine::TexturePtr BackgroundTextureItem;
    engine::TexturePtr FieldAlarmFull;
    engine::Rect ForegroundRectAux, BackgroundRectAux, BackgroundTextureItemRectAux;
    float MaxSway = 25;
    float FillSpeed = 1;
    float CompletedPercentage = 85;
    float SensitivityFactor = 25;
    float arotate = 180;
    bool HideObjectDuringDexterity = false;
    float timer = 0;

    // Run-time state.
    engine::Rect ForegroundRect, BackgroundRect, BackgroundTextureItemRect;
    float PercentageDone = 0;
    float sway = 0;
    engine::Vector2 UpdateMovementRandomVector;
    float LastUpdateMovementTime = 0;
    float Dificulty = 2;
    float ratioX = 1, ratioY = 1;
    bool initialized = false;
    bool FirstTimeOnly = false;
    bool RequiredStart = false;
    bool StartDexterityAgain = false;
    bool UpdateAux = true;
    bool GrumInAnimation = false;  // an alert for Grumbold that waits until he walks
    engine::TexturePtr BackgroundTextureAux;

    void StartDexterityGame(Item* item) override;
    void OnGuardedItemFrame() override;
    void StartDexterity();
    void CheckMargins();
    void WinDexterity();
    void LoseDexterity();
    void CleanUp();
    // Alerts Grumbold for a lost game now when he walks; false: he stands, try later.
    bool AlertGrumbold();

    // The game holds the system pointer while it runs, the clock runs and
    // the window has the focus (a pause or another window frees it).
    bool HoldsPointer() const { return pointerHeld_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;

private:
    Item* GuardedItem() const;
    Pawn* PrankoPawn() const;
    Pawn* GrumboldPawn() const;
    void PlaceRects();
    void DrawDrift();
    // A catch or a sighting ends the game at once.
    bool Interrupted(IGameInfo* game);
    void ApplyPointer();
    bool everEnabled_ = false;
    bool wantsPointer_ = false;  // between a start and its clean-up
    bool pointerHeld_ = false;
};

}  // namespace zdr
