/*
 * Checks the tooltip and hover behaviour of zdr::MouseCursor in a scene with two rooms and Pranko
 * in one of them. The tooltip test hands an item and a zone straight to UpdateMouseOver, so no
 * pointer position is involved; the menu test injects a pointer and goes through UpdateHover, so
 * its item needs a place and a collider. Both build their objects first, let Start run one frame
 * and assign texts after it. Results are read back from the shared HUD and, for hovering, from
 * Pranko.
 */
#include <string>

#include "HudFixture.h"
#include "engine/physics/BoxCollider.h"
#include "game/characters/IPrankoMenus.h"
#include "game/hud/MouseCursor.h"
#include "game/items/HideItem.h"
#include "game/items/InspectItem.h"
#include "game/items/SearchItem.h"
#include "game/items/TrickItem.h"
#include "game/world/Door.h"
#include "game/nav/Zone.h"

namespace {

using zdr::InventoryType;

class MouseCursorTest : public hudtest::HudFixture {
protected:
    zdr::MouseCursor* cursor = nullptr;
    zdr::Zone* hall = nullptr;
    zdr::Zone* kitchen = nullptr;

    // The base SetUp goes first because it creates pranko, which the last line dereferences.
    // Pranko is put in hall, so for the tests hall is his own room and kitchen another one.
    void SetUp() override {
        HudFixture::SetUp();
        auto& c = scene->CreateObject("Cursor");
        c.SetTag("MouseCursor");
        cursor = c.AddComponent<zdr::MouseCursor>();
        hall = scene->CreateObject("Zone01").AddComponent<zdr::Zone>();
        kitchen = scene->CreateObject("Zone02").AddComponent<zdr::Zone>();
        pranko->Zone = hall;
    }
    // Call it once the objects are built, since the first Frames call hands the scene to the
    // runtime. The texts are assigned after that frame so that they hold whatever the frame itself
    // writes to these fields.
    void Start() {
        Frames(1);
        pranko->UseString = "Use ";
        pranko->WithString = " with ";
        pranko->EmptyUseString = "...";
        pranko->LookAtString = "Look at ";
        pranko->ExamineString = "Search ";
        pranko->OpenString = "Open ";
        pranko->HideString = "Hide ";
        pranko->EndString = "Leave by ";
    }
    // Adds no collider and sets no position; a test that aims the pointer at the item must do
    // both.
    template <class T> T* Add(const char* name, zdr::Zone* zone) {
        T* item = scene->CreateObject(name).AddComponent<T>();
        item->Zone = zone;
        return item;
    }
    // The marker tells two outcomes apart: an empty result means the cursor wrote an empty text,
    // "(unchanged)" that it left the tooltip alone.
    std::string Over(zdr::Item* item, zdr::Zone* zone) {
        hud->ClearPermanentTooltip();
        hud->Tooltip = "(unchanged)";
        cursor->UpdateMouseOver(item, zone);
        return hud->Tooltip;
    }
};

TEST_F(MouseCursorTest, TheTooltipSaysWhatATapWouldDo) {
    auto* chair = Add<zdr::TrickItem>("armchair", kitchen);
    chair->RequiredInventory = InventoryType::IT_Pins;
    auto* lamp = Add<zdr::TrickItem>("lamp", kitchen);  // needs nothing
    auto* floor = Add<zdr::TrickItem>("floor", kitchen);
    floor->IsFloor = true;
    auto* wardrobe = Add<zdr::HideItem>("wardrobe", kitchen);
    auto* drawer = Add<zdr::SearchItem>("drawer", kitchen);
    auto* picture = Add<zdr::InspectItem>("picture", kitchen);
    auto* toKitchen = Add<zdr::Door>("KitchenDoor", hall);
    auto* toHall = Add<zdr::Door>("HallDoor", kitchen);
    toKitchen->LinkTo = toHall;
    auto* lonely = Add<zdr::Door>("LonelyDoor", hall);  // no partner
    auto* exit = Add<zdr::Door>("ExitDoor", kitchen);
    exit->ExitDoor = true;
    auto* locked = Add<zdr::Door>("LockedDoor", hall);
    locked->Locked = true;
    Start();
    // The texts as the string table would give them.
    for (zdr::Item* i : std::initializer_list<zdr::Item*>{chair, lamp, floor, wardrobe, drawer, picture})
        i->NameString = i->NameTrickedString = i->gameObject().name();
    // The picture gets different words per field, so a row shows which one was read:
    // NamePrimedString with empty hands, WithString with an object in hand.
    picture->WithString = "the picture";
    wardrobe->HideString = "in the wardrobe";
    picture->NamePrimedString = "the crooked picture";
    hall->NameString = "hall";
    kitchen->NameString = "kitchen";
    kitchen->EndString = "the kitchen";

    // Rows run in order on the same objects, and what `set` changes stays changed. The kitchen
    // remains an exit zone once set, for instance, so the plain "another room" row has to come
    // before it.
    struct Case {
        const char* what;
        std::function<void()> set;
        zdr::Item* item;
        zdr::Zone* zone;
        std::string tooltip;
    } cases[] = {
        {"a trick item needing an object", [] {}, chair, kitchen, "Look at armchair"},
        {"... that changes its text", [&] { chair->ChangeToolTipWhenTricked = true; }, chair, kitchen, "Use armchair"},
        {"... tricked and keeping its text", [&] { chair->Tricked = chair->DontChangeTextTooltipWhenTricked = true; },
         chair, kitchen, "Use armchair"},
        {"a trick item needing nothing", [] {}, lamp, kitchen, "Look at lamp"},
        {"... keeping its text", [&] { lamp->DontChangeTextTooltipWhenTricked = true; }, lamp, kitchen, "Use lamp"},
        {"... tricked", [&] { lamp->DontChangeTextTooltipWhenTricked = false; lamp->Tricked = true; }, lamp, kitchen,
         "Look at lamp"},
        {"a floor walks there", [] {}, floor, kitchen, ""},
        {"a hiding place", [] {}, wardrobe, kitchen, "Hide in the wardrobe"},
        {"a container not yet searched", [] {}, drawer, kitchen, "Search drawer"},
        {"... searched and locked", [&] { drawer->SearchingItem = drawer->Locked = true; }, drawer, kitchen,
         "Look at drawer"},
        {"something to look at", [] {}, picture, kitchen, "Look at the crooked picture"},
        {"a door names the room beyond", [] {}, toKitchen, hall, ""},
        {"a door without partner names its own room", [] {}, lonely, hall, ""},
        {"a door in another room names that room", [] {}, toHall, kitchen, ""},
        {"an exit door", [] {}, exit, kitchen, "Leave by the kitchen"},
        {"a locked door says nothing new", [] {}, locked, hall, "(unchanged)"},
        {"the own room", [] {}, nullptr, hall, ""},
        {"another room", [] {}, nullptr, kitchen, ""},
        {"an exit zone", [&] { kitchen->ExitZone = true; }, nullptr, kitchen, "Leave by the kitchen"},
        {"nothing", [] {}, nullptr, nullptr, "(unchanged)"},
        {"an object in hand",
         [&] {
             // The object stays in hand for the next row, where the kitchen is still an exit zone;
             // "Use thing0 with ..." there shows that the held object wins over the exit text.
             Carry(1);
             inventory->InventoryItems[0]->NameString = "thing0";
             inventory->SetCurrentInventory(inventory->InventoryItems[0]);
         },
         picture, kitchen, "Use thing0 with the picture"},
        {"... over nothing", [] {}, nullptr, kitchen, "Use thing0 with ..."},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(Over(c.item, c.zone), c.tooltip) << c.what;
    }
    // GoTo texts are empty by design; the state still tells where.
    inventory->SetCurrentInventory(nullptr);
    Over(lonely, hall);
    EXPECT_EQ(hud->CurrentTooltipState, zdr::TooltipState::GoTo);
}

// The in-game menu, open or shut.
class PauseMenu : public engine::Component, public zdr::IPrankoMenus {
public:
    bool open = false;
    void ToggleInGameMenu() override { open = !open; }
    bool IsInGameMenuOn() const override { return open; }
    // Drops the callback, so the question is never answered.
    void ShowExitConfirmation(const std::string&, std::function<void(bool)>) override {}
    float ExitQuestionCloseTime() const override { return -1000; }
};

TEST_F(MouseCursorTest, UnderAnOpenMenuThePointerLeavesTheHouseAlone) {
    auto* picture = Add<zdr::InspectItem>("Picture", kitchen);
    // The view shows 10 units on 600 pixels, 60 pixels a unit. The pointer at x 480 is (480 - 400)
    // / 60 = 1.33, inside the box's 0.5 to 1.5; y 300 is the middle, 0.
    picture->gameObject().SetPosition({1, 0, 0});
    picture->gameObject().AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
    auto* menu = scene->CreateObject("Menu").AddComponent<PauseMenu>();
    zdr::IPrankoMenus::SetCurrent(menu);
    menu->open = true;
    input = [] { engine::Input::InjectMouseButton(0, true, {480, 300}); };  // on the picture, held
    Start();
    picture->NamePrimedString = "the picture";
    hud->Tooltip = "(before)";
    cursor->UpdateHover(false);
    EXPECT_EQ(pranko->HoverItem.get(), nullptr);
    EXPECT_EQ(hud->Tooltip, "(before)");
    menu->open = false;
    // No frame runs between the two calls, so only the menu's state differs.
    cursor->UpdateHover(false);
    EXPECT_EQ(pranko->HoverItem.get(), picture) << "shut, the pointer is on the house again";
    EXPECT_EQ(hud->Tooltip, "Look at the picture");
    // The current menu is shared beyond this test, while the component goes with its scene, so it
    // is unset here. The checks above are EXPECTs, which lets a failing run reach this line too.
    zdr::IPrankoMenus::SetCurrent(nullptr);
}

}  // namespace
