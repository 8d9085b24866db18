#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Texture.h"

namespace zdr {

class HUD;
class Item;
class Pranko;
class Zone;

// What lies under the player's finger: records on Pranko which thing a tap
// there would reach and writes the matching tooltip into the HUD. The
// pointer picture itself is never drawn (`IgnoreRender`): the game is played
// by touch and a mouse player keeps the system pointer.
class MouseCursor : public engine::Component {
public:
    static inline const std::string MouseOverBasePath = "Textures/GUI/cursor/";

    engine::Ref<zdr::Pranko> Pranko;  // taken from the referee at start
    engine::Ref<zdr::HUD> Hud;        // the level's HUD, found at start
    engine::Vector3 TextureDeltaLoc{-0.015f, -0.07f, 0};
    float MinMouseY = 100;
    engine::Rect cursorSize;
    bool IgnoreRender = false;
    engine::TexturePtr CurrentTexture, Default, DefaultHUDIcon, UseHUDIcon, UseInventoryIcon, CancelInventoryIcon,
        WalkingTexture, TrickCameraIcon;
    bool ShowWindowsCursor = false;

    void UpdateHover(bool updateTooltipOnly);
    void UpdateMouseOver(Item* item, Zone* zone);

    void Start() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
