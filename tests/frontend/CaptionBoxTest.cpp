/*
 * Checks where a button's caption is placed relative to its picture. Each case sets the screen and
 * text rectangles by hand, asks the button for its text slots and compares the first slot's
 * rectangle.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/resources/Texture.h"
#include "game/frontend/ControlButton.h"

using zdr::Control;

namespace {

// Where a control's caption is fitted: on its picture, clear of the rounded
// ends, when the text rectangle lies over the picture.
TEST(CaptionBox, ACaptionOverItsPictureStaysOnThePicture) {
    struct Case {
        const char* what;
        bool picture;
        engine::Rect screen, text, expected;
    };
    // Rectangles are x, y, width, height. In the second case the text spans 80 to 340 and the
    // picture 100 to 300; less 10 at each end that leaves 110 to 290, so x 110 and width 180, with
    // y and height untouched. The toggle's text ends at 280, before its picture begins at 300, and
    // is not fitted.
    const Case cases[] = {
        {"a button: inside its picture, 10 px from each end", true, {100, 100, 200, 40}, {100, 100, 200, 40},
         {110, 100, 180, 40}},
        {"a text rectangle wider than the button", true, {100, 100, 200, 40}, {80, 105, 260, 30},
         {110, 105, 180, 30}},
        {"a label beside a toggle keeps its rectangle", true, {300, 100, 60, 40}, {100, 100, 180, 40},
         {100, 100, 180, 40}},
        {"no picture: the rectangle itself", false, {100, 100, 200, 40}, {80, 105, 260, 30}, {80, 105, 260, 30}},
        {"a narrow picture loses at most a quarter of its width at each end", true, {100, 100, 40, 40},
         {100, 100, 40, 40}, {110, 100, 20, 40}},
    };
    for (const Case& c : cases) {
        zdr::ControlButton b;
        if (c.picture) b.Textures = {std::make_shared<engine::Texture>("Button", 64, 16)};
        b.ScreenRect = c.screen;
        b.TextRect = c.text;
        b.TextString = "Play";
        std::vector<zdr::TextSlot> slots;
        b.ListTextSlots(slots);
        ASSERT_FALSE(slots.empty()) << c.what;
        EXPECT_EQ(slots.front().rect, c.expected) << c.what;
    }
}

}  // namespace
