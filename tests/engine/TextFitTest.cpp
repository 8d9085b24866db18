/*
 * Checks how text is shrunk to fit a box, first by asking TextFit directly and then through the
 * GUI. The second test runs one frame of a scene whose component draws a button and a label, and
 * reads the font sizes back from the draw list. Screen, Input and Gui are static state, so they
 * are set up before the frame, and Input and Gui are reset after it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/gui/DrawList.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiStyle.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/TextFit.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

// Without a runtime text is measured 0.6 x size a character, 1.2 x size a
// line: at size 10 a character is 6 px wide and a line 12 px high.
TEST(TextFit, ShrinksToTheBoxDownToAFloor) {
    struct Case {
        const char* what;
        const char* text;
        int size;
        bool wrap;
        Rect box;
        int expectedSize;
        bool fits;
    };
    // "Restart episode" has 15 characters: 90 px at size 10, 81 at 9 and 72 at 8, so a box of 80
    // gives 8. The floor is 8 or 60 % of the style's size, whichever is larger, but never above
    // the style's own size: 10 stops at 8, 30 at 18, and 6 stays 6. Text still too big at the
    // floor is reported as not fitting.
    const Case cases[] = {
        {"short text keeps its size", "Play", 10, false, {0, 0, 100, 20}, 10, true},
        {"too wide: the largest size that fits", "Restart episode", 10, false, {0, 0, 80, 20}, 8, true},
        {"far too wide: the floor, overflowing", "Restart the whole episode", 10, false, {0, 0, 80, 20}, 8, false},
        {"too high for one line", "Play", 20, false, {0, 0, 200, 19}, 16, true},
        {"lines broken at newlines count", "ab\ncd", 10, false, {0, 0, 100, 20}, 8, true},
        {"wrapped text fits its box as it is", "aaaa bbbb cccc", 10, true, {0, 0, 60, 40}, 10, true},
        {"wrapped text shrinks until its lines fit", "aaaa bbbb cccc", 10, true, {0, 0, 60, 20}, 8, true},
        {"wrapped text too long for its box", "aaaa bbbb cccc", 10, true, {0, 0, 60, 10}, 8, false},
        {"a word wider than a wrapped box", "abcdefghijkl", 10, true, {0, 0, 30, 100}, 8, false},
        {"a box without size does not constrain", "Restart the whole episode", 10, false, {0, 0, 0, 0}, 10, true},
        {"only the width constrains", "Restart", 10, false, {0, 0, 40, 0}, 9, true},
        {"a small style has no room below it", "Restart episode", 6, false, {0, 0, 20, 20}, 6, false},
        {"the floor is 60 % of the size", "Restart the whole episode", 30, false, {0, 0, 50, 200}, 18, false},
    };
    for (const Case& c : cases) {
        GuiStyle style;
        style.fontSize = c.size;
        style.wordWrap = c.wrap;
        const TextFit fit = TextFit::Of(c.text, style, c.box);
        EXPECT_EQ(fit.fontSize, c.expectedSize) << c.what;
        EXPECT_EQ(fit.fits, c.fits) << c.what;
        EXPECT_EQ(TextFit::SizeFor(c.text, style, c.box), c.expectedSize) << c.what;
        // A height of 0 sets no limit, so there is nothing to compare. The half pixel is needed by
        // "Play" in a box 19 high: size 16 makes a line of 19.2 px and still counts as fitting.
        if (c.fits && c.box.height > 0) {
            EXPECT_LE(fit.height, c.box.height + 0.5f) << c.what;
        }
    }
}

// Lets a test supply its GUI code as a lambda. `draw` must be set before the first frame, since
// calling an empty std::function throws.
class Drawer : public Component {
public:
    std::function<void()> draw;
    void OnGUI() override { draw(); }
};

TEST(TextFit, LabelsAndButtonsAreDrawnAtTheFittedSizeInsideTheirPadding) {
    Screen::width = 800;
    Screen::height = 600;
    Input::Reset();
    Gui::Reset();
    Scene scene("fit");
    GuiStyle button = GuiStyle::Button();  // 4 px padding all round
    button.fontSize = 10;
    auto* d = scene.CreateObject("D").AddComponent<Drawer>();
    d->draw = [&] {
        Gui::Button({0, 0, 88, 28}, "Restart episode", button);  // 80 x 20 inside the padding
        Gui::Label({0, 40, 200, 30}, "Play", button);
    };
    // The object is activated and started before the frame, so that the frame runs on a live scene
    // as in a game.
    scene.Activate();
    scene.RunStarts();
    DrawList list;
    Input::BeginFrame();
    GuiSystem::RunFrame(scene.ordered(), list);
    // Only text commands count, since a button may add others for its background. The list keeps
    // the drawing order: the button's text shrinks to 8 in its 80 x 20, while "Play" has room to
    // stay at 10.
    std::vector<int> sizes;
    for (const DrawCommand& c : list.commands())
        if (c.kind == DrawCommand::Kind::Text) sizes.push_back(c.fontSize);
    EXPECT_EQ(sizes, (std::vector<int>{8, 10}));
    Gui::Reset();
    Input::Reset();
}

}  // namespace
