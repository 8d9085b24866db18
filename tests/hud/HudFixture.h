#pragma once
#include <memory>
#include <vector>

#include "HudWorld.h"
#include "engine/resources/Texture.h"
#include "game/characters/Grumbold.h"
#include "game/characters/Pranko.h"
#include "game/hud/CameraMover.h"
#include "game/hud/HUD.h"
#include "game/world/Inventory.h"
#include "game/items/InventoryManager.h"
#include "game/level/GameInfo.h"
#include "game/level/Level.h"

namespace hudtest {

// The HUD as Pranko asks it: remembers its answers.
class RecordingHud : public zdr::HUD {
public:
    int asked = 0;
    bool last = false;
    bool CheckClick() override {
        ++asked;
        return last = HUD::CheckClick();
    }
};

// A level with a referee, Pranko (with his inventory), Grumbold, the camera
// mover and a HUD laid out on the 800 x 600 reference screen:
//   panel 0..800 x 500..600; inventory slots of 50 x 50 at x 300, 360, ..
//   540, y 530, with the arrows at x 250 and 600; power button 720..780 x
//   10..70, episode button 640..700, sneak 560..620 (same row); Pranko's
//   face 10..90 x 510..590, Grumbold's 100..180; restart 250..390 and OK
//   410..550 x 350..400 on the end panel.
class HudFixture : public HudWorld {
protected:
    RecordingHud* hud = nullptr;
    zdr::GameInfo* game = nullptr;
    zdr::Pranko* pranko = nullptr;
    zdr::Grumbold* grumbold = nullptr;
    zdr::InventoryManager* inventory = nullptr;
    zdr::CameraMover* mover = nullptr;

    static engine::TexturePtr Picture(const char* name) {
        return std::make_shared<engine::Texture>(std::string("Hud/") + name, 10, 10);
    }
    static std::vector<engine::TexturePtr> Button(const char* name) {
        return {Picture(name), Picture(name), Picture(name)};
    }
    // Reference pixels to the HUD's authored form: place as fractions, size in pixels.
    static engine::Rect At(float x, float y, float w, float h) { return {x / 800, y / 600, w, h}; }

    void SetUp() override {
        HudWorld::SetUp();
        mover = cameraObject->AddComponent<zdr::CameraMover>();
        mover->MinX = mover->MinY = -100;
        mover->MaxX = mover->MaxY = 100;
        zdr::Level::Sensibility = 0.5f;

        auto& p = scene->CreateObject("Pranko");
        p.SetTag("Player");
        pranko = p.AddComponent<zdr::Pranko>();
        inventory = p.AddComponent<zdr::InventoryManager>();
        pranko->InvManager = inventory;
        pranko->UseString = "Use ";
        pranko->WithString = " with ";
        pranko->EmptyUseString = "...";
        pranko->EndString = "Leave by ";
        pranko->FinishedEntrance = true;
        auto& g = scene->CreateObject("Grumbold");
        g.SetTag("Grumbold");
        g.SetLocalPosition({5, 1, 0});
        grumbold = g.AddComponent<zdr::Grumbold>();

        game = scene->CreateObject("Referee").AddComponent<zdr::GameInfo>();
        game->Pranko = pranko;
        game->Grumbold = grumbold;
        game->TotalTricksCount = 5;
        game->WinningTricksCount = 3;

        hud = scene->CreateObject("HUD").AddComponent<RecordingHud>();
        hud->MainBackgroundRect = At(0, 500, 800, 100);
        for (int i = 0; i < 5; ++i) hud->InventoryRects.push_back(At(300.f + 60.f * i, 530, 50, 50));
        hud->InventoryPreviousRect = At(250, 530, 40, 50);
        hud->InventoryNextRect = At(600, 530, 40, 50);
        hud->InventoryPrevious = Button("prev");
        hud->InventoryNext = Button("next");
        hud->PowerRect = At(720, 10, 60, 60);
        hud->CompleteRect = At(640, 10, 60, 60);
        hud->SneakRect = At(560, 10, 60, 60);
        hud->SneakButtons = Button("sneak");
        hud->PrankoFaceRect = At(10, 510, 80, 80);
        hud->GrumboldFaceRect = At(100, 510, 80, 80);
        hud->RestartButtonRect = At(250, 350, 140, 50);
        hud->OkButtonRect = At(410, 350, 140, 50);
        hud->TrickRect = {0.02f, 0, 40, 40};
    }

    // Carries `count` objects (keys, then bananas ...), newest last.
    void Carry(int count) {
        std::vector<std::shared_ptr<zdr::Inventory>> items;
        for (int i = 0; i < count; ++i) {
            auto inv = std::make_shared<zdr::Inventory>();
            inv->Type = static_cast<zdr::InventoryType>(i);
            inv->NameString = "thing" + std::to_string(i);
            items.push_back(inv);
        }
        inventory->AddInventory(items);
    }

    // Presses at a screen point (pixels, y down) for `frames` frames, then
    // releases; returns what the HUD told Pranko of the click.
    bool Tap(engine::Vector2 at, int frames = 1) {
        int f = 0;
        const int asked = hud->asked;
        input = [&] {
            if (f == 0) engine::Input::InjectMouseButton(0, true, at);
            if (f == frames) engine::Input::InjectMouseButton(0, false, at);
            ++f;
        };
        Frames(frames + 1);
        input = nullptr;
        Frames(1);
        EXPECT_EQ(hud->asked, asked + 1) << "Pranko asks the HUD once per tap";
        return hud->last;
    }
};

}  // namespace hudtest
