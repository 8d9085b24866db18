/*
 * Runs the HUD in a small level and checks both sides of its work: which taps it keeps from the
 * house, and what it draws for the state of the game, Grumbold and the inventory. Taps are
 * injected mouse events, judged by the HUD's answer in the release frame. Drawing is read back
 * from the last frame's draw list by texture, text or rectangle, so a test that changes state must
 * run a frame before it looks. The animation class behind the cues is also tested without a scene.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "HudFixture.h"
#include "engine/core/Log.h"
#include "engine/gui/DrawList.h"
#include "game/characters/IPrankoMenus.h"
#include "game/level/Level.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"
#include "game/world/Item.h"

namespace {

using engine::Vector2;
using zdr::HUD;

class HUDTest : public hudtest::HudFixture {};

// The in-game menu as Pranko reaches it: counts its toggles.
class Menus : public engine::Component, public zdr::IPrankoMenus {
public:
    int toggles = 0;
    bool open = false;
    // Counts and leaves `open` alone, so a press on the power button does not change what
    // IsInGameMenuOn answers; a test that wants the menu open sets the field itself.
    void ToggleInGameMenu() override { ++toggles; }
    bool IsInGameMenuOn() const override { return open; }
    void ShowExitConfirmation(const std::string&, std::function<void(bool)>) override {}
    // A time long before the test's first frame, as if no question had closed lately.
    float ExitQuestionCloseTime() const override { return -1000; }
};

TEST_F(HUDTest, TapsOnTheHudNeverReachTheHouse) {
    struct Case {
        const char* what;
        // Prepares the state before the tap, while `check` looks at the result after it. `at` is
        // in pixels of the 800 x 600 screen, `frames` is how long the press is held, and `taken`
        // says whether the HUD keeps the tap.
        std::function<void()> before;
        Vector2 at;
        int frames;
        bool taken;
        std::function<void()> check;
    };
    Menus& menus = *scene->CreateObject("Menus").AddComponent<Menus>();
    zdr::IPrankoMenus::SetCurrent(&menus);
    // A reference, so the checks below read the count as it stands when they run.
    const int& menuPresses = menus.toggles;
    // The cases form one continuous session and their order matters. The object selected in the
    // fourth is used up on the house in the fifth, the arrows rely on the scroll position left
    // before them, the power button is counted to 1 and later to 2, and once the episode button
    // has ended the game the bar stays dead.
    const Case cases[] = {
        {"the house", [] {}, {400, 200}, 1, false, [] {}},
        {"the house after many short taps on the HUD", [&] { for (int i = 0; i < 20; ++i) Tap({140, 550}); },
         {400, 200}, 1, false, [] {}},
        {"a long press on the house", [] {}, {400, 200}, 30, true, [] {}},
        {"the second inventory slot selects its object", [&] { Carry(3); }, {385, 555}, 1, true,
         [&] { EXPECT_EQ(inventory->CurrentInventory(), inventory->InventoryItems[1]); }},
        {"the house after a selection applies the object there", [] {}, {400, 200}, 1, false,
         [&] { EXPECT_FALSE(inventory->CurrentInventory()); }},
        {"a disabled back arrow passes on (the cursor's MouseOverHUD holds Pranko)", [] {}, {270, 555}, 1, false,
         [&] { EXPECT_EQ(hud->DisplayedItemsBegin, 0); }},
        {"the next arrow scrolls", [&] { Carry(4); hud->DisplayedItemsBegin = 0; }, {620, 555}, 1, true,
         [&] { EXPECT_EQ(hud->DisplayedItemsBegin, 1); }},
        {"the back arrow scrolls back", [] {}, {270, 555}, 1, true, [&] { EXPECT_EQ(hud->DisplayedItemsBegin, 0); }},
        {"the power button asks for the menu", [] {}, {750, 40}, 1, true, [&] { EXPECT_EQ(menuPresses, 1); }},
        {"the sneak button", [] {}, {590, 40}, 1, true, [&] { EXPECT_TRUE(pranko->MbSneakToggle); }},
        {"the episode button before enough tricks", [] {}, {670, 40}, 1, false, [&] { EXPECT_FALSE(game->GameEnding); }},
        {"Grumbold's face glides the view to him", [] {}, {140, 550}, 1, true, [&] { EXPECT_TRUE(mover->Interpolating); }},
        {"the episode button after enough tricks ends the game", [&] { game->CompletedTricksCount = 3; }, {670, 40}, 1,
         true, [&] { EXPECT_TRUE(game->GameEnding); }},
        {"while the game ends the bar is dead", [] {}, {385, 555}, 1, false, [] {}},
        {"the power button still answers", [] {}, {750, 40}, 1, true, [&] { EXPECT_EQ(menuPresses, 2); }},
    };
    Frames(1);
    for (const Case& c : cases) {
        c.before();
        EXPECT_EQ(Tap(c.at, c.frames), c.taken) << c.what;
        c.check();
    }
}

TEST_F(HUDTest, TheEndPanelRestartsOrReturnsInClassicModeOnly) {
    std::vector<std::string> loads;
    // Load requests end up here by scene name, so `loads` lists them in order, and the HUD
    // survives to take the next click.
    runtime->SetSceneFactory([&](const std::string& name) -> std::unique_ptr<engine::Scene> {
        loads.push_back(name);
        return nullptr;  // stays in this scene
    });
    Frames(1);
    game->GameEnding = game->GameEnded = true;
    // Presses and releases at a point; the HUD is asked in the release frame.
    auto click = [&](Vector2 at) {
        input = [at] { engine::Input::InjectMouseButton(0, true, at); };
        Frames(1);
        input = [at] { engine::Input::InjectMouseButton(0, false, at); };
        Frames(1);
        // Taken away again, or later frames would go on injecting the release.
        input = nullptr;
        return hud->last;
    };
    // Modern comes first, while `loads` is still empty, so a load made by mistake would show at
    // once.
    game->GameMode = zdr::GameMode::Modern;  // drawn, but not for clicking
    EXPECT_FALSE(click({300, 370}));
    EXPECT_FALSE(click({480, 370}));
    EXPECT_TRUE(loads.empty());
    game->GameMode = zdr::GameMode::Classic;
    EXPECT_TRUE(click({300, 370}));
    EXPECT_EQ(loads, std::vector<std::string>{"Hud"});  // the level again
    EXPECT_TRUE(click({480, 370}));
    EXPECT_EQ(loads, (std::vector<std::string>{"Hud", "Entry"}));
    EXPECT_TRUE(zdr::Level::OpenLevelSelection);

    // The pause menu drawn over the panel has the taps to itself.
    Menus& menus = *scene->CreateObject("Menus").AddComponent<Menus>();
    zdr::IPrankoMenus::SetCurrent(&menus);
    menus.open = true;
    EXPECT_FALSE(click({300, 370}));
    EXPECT_FALSE(click({480, 370}));
    // Still the two loads from before the menu opened: the clicks under it added none.
    EXPECT_EQ(loads.size(), 2u);
    EXPECT_TRUE(click({750, 40})) << "its button closes it";
    EXPECT_EQ(menus.toggles, 1);
}

TEST_F(HUDTest, TheInventoryBarScrollsWithinItsObjects) {
    Frames(1);
    // DisplayedItemsBegin is the index of the first object shown. With five slots it runs from 0
    // to the number of objects less 5, and a new object moves it to the end: six objects give 1,
    // nine give 4.
    Carry(3);
    EXPECT_EQ(hud->DisplayedItemsBegin, 0);
    Carry(3);  // six objects, five slots: the newest shows at the end
    EXPECT_EQ(hud->DisplayedItemsBegin, 1);
    // Five objects fit the bar again, so the start has to move back from 1 to 0.
    inventory->RemoveInventory(zdr::InventoryType(0));
    EXPECT_EQ(hud->DisplayedItemsBegin, 0);
    hud->DisplayedItemsBegin = -3;
    hud->CheckDisplayedItemsBegin();
    EXPECT_EQ(hud->DisplayedItemsBegin, 0);
    // The arrows never scroll past the ends.
    Carry(4);  // nine objects
    EXPECT_EQ(hud->DisplayedItemsBegin, 4);
    // At the end of the list the next arrow is disabled, so the tap is not taken and nothing
    // scrolls.
    EXPECT_FALSE(Tap({620, 555}));
    EXPECT_EQ(hud->DisplayedItemsBegin, 4);
    // Four taps reach the start from 4; the two extra ones must not take it below 0.
    for (int i = 0; i < 6; ++i) Tap({270, 555});
    EXPECT_EQ(hud->DisplayedItemsBegin, 0);
}

TEST_F(HUDTest, TheTrickColumnClimbsFromItsStart) {
    struct Case {
        int tricks;
        // The lowest star comes first. The stars are 53 pixels apart for five or ten tricks and
        // 58.3 for four or six; ten do not fit, and the last three land above the screen at
        // negative y.
        std::vector<float> ys;  // pixels on a 600-pixel screen
        // Both are measured from the topmost star. With five tricks it is at 110 pixels, so the
        // counter goes to 0.75 * 110 = 82.5 and the statue to 0.65 * 110 = 71.5.
        float counter, statue;  // fractions of the last star's y
    } cases[] = {
        {5, {322, 269, 216, 163, 110}, 0.75f, 0.65f},
        {4, {354.2f, 295.9f, 237.6f, 179.3f}, 0.73f, 0.65f},
        {1, {375}, 0.75f, 0.65f},
        {6, {354.2f, 295.9f, 237.6f, 179.3f, 121.0f, 62.7f}, 0.65f, 0.55f},
        {10, {335, 282, 229, 176, 123, 70, 17, -36, -89, -142}, 0.3f, 0.055f},
    };
    for (const Case& c : cases) {
        // A fresh HUD for each count, so that no case starts from rectangles an earlier layout has
        // moved.
        HUD h;
        h.TrickRect = {0.02f, 0, 40, 40};
        h.AngryCountRect = {0.5f, 0, 10, 10};
        h.LayoutTricks(c.tricks);
        // A wrong size must end the test here, because the loop below indexes the rectangles by
        // the expected count.
        ASSERT_EQ(h.TricksRects.size(), c.ys.size()) << c.tricks;
        // The layout stores y as a fraction of the screen height; multiplied by 600 it can be
        // compared in pixels.
        for (std::size_t i = 0; i < c.ys.size(); ++i)
            EXPECT_NEAR(h.TricksRects[i].y * 600, c.ys[i], 0.05f) << c.tricks << " tricks, star " << i;
        EXPECT_NEAR(h.AngryCountRect.y, c.counter * h.TricksRects.back().y, 1e-5f) << c.tricks;
        EXPECT_NEAR(h.StatueRect.y, c.statue * h.TricksRects.back().y, 1e-5f) << c.tricks;
        // The layout also shifts the counter left by 0.01 of the width, from 0.5.
        EXPECT_FLOAT_EQ(h.AngryCountRect.x, 0.49f);
    }

    // The stars from the first up are full for the tricks done, the rest empty.
    hud->TrickEmpty = Picture("star_empty");
    hud->TrickFull = Picture("star_full");
    Frames(1);
    ASSERT_EQ(hud->TricksRects.size(), 5u);
    for (int done : {0, 2, 5, 7}) {
        game->CompletedTricksCount = done;
        Frames(1);
        std::string drawn;  // star by star, lowest first: F full, E empty, - none
        for (const engine::Rect& r : hud->TricksRects) {
            // Draws are matched to a star by their exact rectangle. A draw with some other texture
            // keeps the letter found so far, and the dash is left if neither star picture was
            // drawn there.
            char c = '-';
            for (const auto& d : runtime->lastDrawList().commands())
                if (d.rect == r) c = d.texture == hud->TrickFull ? 'F' : d.texture == hud->TrickEmpty ? 'E' : c;
            drawn += c;
        }
        // More tricks than stars must not overflow the column: 7 is cut to 5 and gives FFFFF,
        // while 2 gives FFEEE.
        const int full = std::min(done, 5);
        EXPECT_EQ(drawn, std::string(static_cast<std::size_t>(full), 'F') + std::string(5u - full, 'E'))
            << done << " tricks done";
    }
}

TEST_F(HUDTest, TheEndPanelsStarsFollowTheResult) {
    hud->TrickEmpty = Picture("star_empty");
    hud->TrickFull = Picture("star_full");
    hud->OriginalScoreRect = At(190, 110, 420, 300);
    Frames(1);
    EXPECT_FALSE(hud->EndPanelShown) << "not before the game has ended";
    const struct {
        const char* key;
        int stars;
    } cases[] = {{"EXCELLENTMSG", 3}, {"GOODJOBMSG", 2}, {"PASSMSG", 1}, {"FAIL2MSG", 0}, {"TIMEUPMSG", 0}};
    game->GameEnding = game->GameEnded = true;
    for (const auto& c : cases) {
        // Nothing but the rating key changes between the cases, so the number of stars has to
        // follow from it.
        game->RatingKey = c.key;
        Frames(1);
        EXPECT_TRUE(hud->EndPanelShown);
        EXPECT_EQ(hud->EndPanelStars, c.stars) << c.key;
        // The trick column uses the same two pictures, so the count is limited to the top 50
        // pixels of the panel, between x = 190 and 610.
        int full = 0, empty = 0;
        for (const auto& d : runtime->lastDrawList().commands()) {
            // Only the panel's row: the stars above its numbers.
            if (d.rect.y < 110 || d.rect.y > 160 || d.rect.x < 190 || d.rect.x > 610) continue;
            full += d.texture == hud->TrickFull;
            empty += d.texture == hud->TrickEmpty;
        }
        EXPECT_EQ(full, c.stars) << c.key;
        // The row has three places, and those not earned show the empty star.
        EXPECT_EQ(empty, 3 - c.stars) << c.key;
    }
}

TEST_F(HUDTest, TheMeterShowsTheLowerPartOfItsPicture) {
    hud->AngryMeterEmpty = Picture("meter_empty");
    hud->AngryMeterFull = Picture("meter_full");
    hud->AngryMeterEmptyRect = hud->AngryMeterFullRect = At(20, 100, 40, 200);
    Frames(2);
    grumbold->AngryMeter = 25;
    Frames(1);
    // At 25 of 100 the meter shows 0.25 * 200 = 50 pixels, and its top moves down by 150 so that
    // the bottom stays at 300. The texture rectangle is cut to the same quarter, so the picture is
    // cropped and not squashed.
    EXPECT_FLOAT_EQ(hud->AngryMeterFullRect.height, 50);
    EXPECT_FLOAT_EQ(hud->AngryMeterFullRect.y, 100 + 150);
    EXPECT_EQ(hud->AngryMeterFullUVRect, (engine::Rect{0, 0, 1, 0.25f}));
    // At most every 0.1 s.
    grumbold->AngryMeter = 50;
    Frames(1);
    // Still the height for 25, because the new value came within 0.1 s of the last update; five
    // more frames pass that limit and give 0.5 * 200 = 100.
    EXPECT_FLOAT_EQ(hud->AngryMeterFullRect.height, 50);
    Frames(5);
    EXPECT_FLOAT_EQ(hud->AngryMeterFullRect.height, 100);
}

TEST_F(HUDTest, TheClockAndTheCounterByEdition) {
    hud->TimeRect = At(700, 100, 80, 30);
    hud->AngryCountRect = At(700, 140, 80, 30);
    // Reads the draw list at the moment of the call, so it answers for the latest frame that has
    // run.
    auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& d : runtime->lastDrawList().commands())
            if (!d.text.empty()) out.push_back(d.text);
        return out;
    };
    auto has = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    zdr::Level::TimedGame = true;
    game->TimeMinutes = 3;
    Frames(1);
    game->TimeSeconds = 125.7f;
    grumbold->AngryCountTicks = 4;
    Frames(1);
    // The clock moves during a frame, so the time is written again just before the frame whose
    // drawing is checked.
    game->TimeSeconds = 125.7f;
    Frames(1);
    // 125.7 s is 2 minutes and 5.7 seconds; the fraction is cut off, not rounded up.
    EXPECT_TRUE(has(texts(), "02:05"));
    EXPECT_TRUE(has(texts(), "4"));
    game->DontShowAngryCount = true;
    Frames(1);
    EXPECT_FALSE(has(texts(), "4")) << "the level asks for no count";
    game->DontShowAngryCount = false;
    // This drops the global reference alone. The object itself lives on, so it can be put back a
    // few lines below.
    zdr::GameInfo::Instance.reset();  // a showroom without a referee counts nothing
    Frames(1);
    EXPECT_FALSE(has(texts(), "4"));
    zdr::GameInfo::Instance = game;
    zdr::Level::TimedGame = false;
    Frames(1);
    EXPECT_TRUE(has(texts(), "--:--"));
    // The count is drawable again by now, with the referee back and DontShowAngryCount off, so its
    // absence below is due to the edition.
    pranko->ZDR2Path = true;  // the second edition shows neither
    Frames(1);
    EXPECT_FALSE(has(texts(), "--:--"));
    EXPECT_FALSE(has(texts(), "4"));
}

// A description over something at the screen's edge is drawn whole, and
// beside the menu button in the top corner rather than under it.
TEST_F(HUDTest, ADescriptionBubbleStaysOnTheScreen) {
    hud->LongTextBubbleTexture = Picture("bubble");
    hud->LongTextBubbleRect = {0, 0, 300, 110};
    Frames(1);
    const engine::Camera* cam = engine::Camera::main();
    ASSERT_TRUE(cam);
    // Two opposite corners, so that the bubble has to be pushed inwards from all four sides.
    for (const engine::Vector2 corner : {engine::Vector2{0, 0}, engine::Vector2{800, 600}}) {
        hud->ShowItemTooltip("A thing by the edge", cam->ScreenToWorldPoint({corner.x, corner.y, 10}), true);
        Frames(1);
        // Without this flag a frame that draws no bubble would pass, since the checks in the loop
        // would never run.
        bool drawn = false;
        for (const auto& d : runtime->lastDrawList().commands()) {
            if (!d.texture || d.texture->path() != "Hud/bubble") continue;
            drawn = true;
            EXPECT_GE(d.rect.x, 0);
            EXPECT_GE(d.rect.y, 0);
            EXPECT_LE(d.rect.x + d.rect.width, 800);
            EXPECT_LE(d.rect.y + d.rect.height, 600);
            // Two rectangles overlap when their ranges meet on both axes. The comparisons are
            // strict, so a bubble that just touches the button's edge is accepted.
            const engine::Rect& menu = hud->PowerRect;
            EXPECT_FALSE(d.rect.x < menu.x + menu.width && menu.x < d.rect.x + d.rect.width &&
                         d.rect.y < menu.y + menu.height && menu.y < d.rect.y + d.rect.height)
                << "under the menu button";
        }
        EXPECT_TRUE(drawn);
    }
}

// Grumbold's thought bubble shows the thing he is about to use; with
// nothing to show (no action, or an item without an icon) no bubble is drawn.
TEST_F(HUDTest, TheThoughtBubbleShowsOnlyWithWhatHeThinksOf) {
    hud->GrumboldThinkBubble = Picture("think");
    hud->GrumboldThinkBubbleRect = At(180, 440, 70, 60);
    hud->GrumboldThinkBubbleIconRect = At(195, 450, 40, 34);
    auto& routine = scene->CreateObject("Routine");
    auto* manager = routine.AddComponent<zdr::ActionManager>();
    auto* use = routine.AddComponent<zdr::RoutineActionUse>();
    auto& sofa = scene->CreateObject("Sofa");
    auto* item = sofa.AddComponent<zdr::Item>();
    use->Item = item;
    // The icon is found through a chain: Grumbold's manager, its active action, that action's item
    // and the item's BubbleIcon. The cases break the chain first at the action and then at the
    // icon.
    grumbold->ActionManager = manager;
    auto drawn = [&] {
        std::vector<std::string> out;
        for (const auto& d : runtime->lastDrawList().commands())
            if (d.texture) out.push_back(d.texture->path());
        return out;
    };
    auto has = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    const struct {
        const char* what;
        bool action;
        bool icon;
    } cases[] = {{"no action", false, false}, {"an item without an icon", true, false}, {"the sofa's icon", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        manager->ActiveAction = c.action ? use : nullptr;
        item->BubbleIcon = c.icon ? Picture("sofa") : nullptr;
        Frames(1);
        // The bubble and the icon appear together or not at all; an action alone is not enough.
        EXPECT_EQ(has(drawn(), "Hud/think"), c.icon);
        EXPECT_EQ(has(drawn(), "Hud/sofa"), c.icon);
    }
}

TEST_F(HUDTest, TooltipsFollowTheirStateAndHoldWhenColoured) {
    Frames(1);
    pranko->UseString = "Use ";  // his texts as the string table would give them
    pranko->WithString = " with ";
    pranko->EndString = "Leave by ";
    hud->SetTooltip(zdr::TooltipState::UseWith, "key", "door");
    // The spaces belong to Pranko's texts: "Use " + "key" + " with " + "door".
    EXPECT_EQ(hud->Tooltip, "Use key with door");
    hud->MakePermanentTooltip();
    hud->SetTooltip(zdr::TooltipState::End, "the porch");
    EXPECT_EQ(hud->Tooltip, "Use key with door");  // held
    // A held tooltip survives further frames too, where a plain one is gone after a single frame.
    Frames(2);
    EXPECT_EQ(hud->Tooltip, "Use key with door");
    hud->ClearPermanentTooltip();
    hud->SetTooltip(zdr::TooltipState::End, "the porch");
    EXPECT_EQ(hud->Tooltip, "Leave by the porch");
    Frames(1);
    EXPECT_EQ(hud->Tooltip, "");  // a plain tooltip lives one pass
    hud->SetTooltip(zdr::TooltipState::GoTo, "kitchen");
    hud->MakePermanentTooltip();
    // A GoTo text is not coloured by MakePermanentTooltip, unlike the UseWith text above.
    EXPECT_FALSE(hud->ColoredTooltip);
}

TEST(HUDAnimation, StepsHoldsAndReports) {
    zdr::HUDAnimation a;
    // CurrentFrameIndex is a position in this list, and Frame gives the picture number stored
    // there: position 0 gives 2 and position 2 gives 1. Times holds how long each position lasts,
    // so both lists need the same length.
    a.Indices = {2, 0, 1};
    a.Times = {0.1f, 0.1f, 0.1f};
    std::string error;
    ASSERT_TRUE(a.Initialize(&error));
    // A whole second is longer than all three entries together, so an animation that was not
    // paused would have moved.
    a.Step(1);
    EXPECT_EQ(a.CurrentFrameIndex, 0);  // paused until restarted
    int ends = 0;
    a.Restart([&] { ++ends; });
    int frame = -1;
    ASSERT_TRUE(a.Frame(3, frame, "a"));
    EXPECT_EQ(frame, 2);
    a.Step(0.1f);
    a.Step(0.1f);
    a.Step(0.1f);
    EXPECT_TRUE(a.Finished);
    // The callback given to Restart runs once, when the last entry's time is over.
    EXPECT_EQ(ends, 1);
    ASSERT_TRUE(a.Frame(3, frame, "a"));
    EXPECT_EQ(frame, 1);  // stays on its last entry
    // The first argument is the number of pictures available. With one picture the current number
    // 1 is out of range, so the call fails and puts the given name into the message.
    EXPECT_FALSE(a.Frame(1, frame, "Whistle", &error));
    EXPECT_EQ(error, "1 is out of Whistle range!!");
    a.Looping = true;
    a.Restart();
    for (int i = 0; i < 3; ++i) a.Step(0.1f);
    // Three steps use up the three entries, and a looping animation then wraps to the first one.
    EXPECT_EQ(a.CurrentFrameIndex, 0);
    zdr::HUDAnimation bad;
    bad.Indices = {0};
    EXPECT_FALSE(bad.Initialize(&error));
    EXPECT_EQ(error, "Indices count must be equal to Times count");
}

}  // namespace

namespace {

TEST_F(HUDTest, ADragThatEndsOnTheHouseIsNoTap) {
    Frames(1);
    const float idleSince = pranko->LastInputTime;
    // A quick drag: short enough to count as a tap for the HUD, but it panned.
    int f = 0;
    input = [&] {
        // x goes 400, 412, 424, 436 and then stays, so the release in frame 4 falls where the last
        // move ended; the sixth frame injects nothing.
        const engine::Vector2 at{400.f + 12.f * static_cast<float>(std::min(f, 3)), 200};
        if (f == 0) engine::Input::InjectMouseButton(0, true, at);
        else if (f <= 3) engine::Input::InjectMouseMove(at);
        else if (f == 4) engine::Input::InjectMouseButton(0, false, at);
        ++f;
    };
    Frames(6);
    EXPECT_FALSE(hud->last);  // the HUD lets it through ...
    EXPECT_TRUE(pranko->ClickCanceled());
    EXPECT_FLOAT_EQ(pranko->LastInputTime, idleSince);  // ... and Pranko does not act on it
    EXPECT_LT(View().x, 0);
    // The same place tapped is a tap.
    EXPECT_FALSE(Tap({436, 200}));
    EXPECT_FALSE(pranko->ClickCanceled());
    EXPECT_GT(pranko->LastInputTime, idleSince);
}

}  // namespace

namespace {

// What the referee tells, the HUD cues: a counted trick its star burst and
// Pranko's laugh, the winning count the episode button, a compound trick
// and a freak-out the statue and the whistle (which sounds).
TEST_F(HUDTest, TheRefereesEventsPlayTheirCues) {
    struct Case {
        const char* what;
        std::function<void()> raise;
        // The cues that must be running after `raise`. The false ones matter as much: a cue
        // started by the wrong event fails the case.
        bool star, laugh, episode, statue, whistle;
    };
    const Case cases[] = {
        {"a trick counted", [&] { game->TrickDone(10); }, true, true, false, false, false},
        {"the count that wins", [&] { for (int i = 0; i < 3; ++i) game->TrickDone(10); }, true, true, true, false,
         false},
        {"a compound trick", [&] { game->OnCompoundTrickDone(); }, false, false, false, true, true},
        {"Grumbold freaks out", [&] { grumbold->FreakedOut.Raise(); }, false, false, false, true, true},
    };
    hud->WhistlingSound = std::make_shared<engine::AudioClip>("Sound/whistle", 0.8);
    zdr::Level::AudioEnabled = true;
    for (zdr::HUDAnimation* anim : {&hud->TrickAnim, &hud->StatueAnim, &hud->WhistleAnim, &hud->CompleteEpisodeAnim,
                                    &hud->PrankoLaughAnim}) {
        anim->Indices = {0};
        // One entry of 5 s, so a cue that was started is still running when it is checked.
        anim->Times = {5};
    }
    Frames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (zdr::HUDAnimation* anim : {&hud->TrickAnim, &hud->StatueAnim, &hud->WhistleAnim, &hud->CompleteEpisodeAnim})
            anim->Finished = true;
        // Puts Pranko's face back to idle, or the laugh of an earlier case would still be active
        // in the next.
        hud->PlayPrankoIdle();
        game->CompletedTricksCount = 0;
        // The count and the win are both set back, so the three tricks of the winning case bring
        // about the win themselves.
        game->Won = false;
        backend.headlessAudio().ClearPlayed();
        // No frame runs between this and the checks, so the cues must start while the event is
        // being raised.
        c.raise();
        EXPECT_EQ(hud->TrickAnim.Running(), c.star);
        EXPECT_EQ(hud->PrankoActiveAnim == &hud->PrankoLaughAnim, c.laugh);
        EXPECT_EQ(hud->CompleteEpisodeAnim.Running(), c.episode);
        EXPECT_EQ(hud->StatueAnim.Running(), c.statue);
        EXPECT_EQ(hud->WhistleAnim.Running(), c.whistle);
        const auto& played = backend.headlessAudio().played();
        // The whistle is the one cue that sounds, and it must be played once, not once per frame
        // or cue.
        EXPECT_EQ(played.size(), c.whistle ? 1u : 0u);
        if (!played.empty()) {
            EXPECT_EQ(played.front().clip, "Sound/whistle");
        }
    }
}

}  // namespace
