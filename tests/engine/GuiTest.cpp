/*
 * Checks the immediate-mode GUI: components draw and answer input in one OnGUI function, which
 * runs several times a frame, for layout, for each input event and for repaint. Fixture tests
 * inject input, let GuiSystem run those passes over a scene, and inspect the sorted DrawList;
 * others call Gui, GuiStyle or DrawList directly or run a whole Runtime on fake devices. Depth
 * governs both paint order and which component gets input first. Gui, Input, Screen and Time hold
 * global state, so the fixture resets it between tests.
 */
#include <gtest/gtest.h>

#include "../support/FieldNames.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/DrawList.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiStyle.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/TextLayoutCache.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

// A component whose OnGUI is whatever the test says.
class GuiProbe : public Component {
public:
    std::function<void()> draw;
    void OnGUI() override {
        if (draw) draw();
    }
};

// OnGUI runs in several passes a frame, so probes use this to do something once a frame.
bool IsRepaint() { return GuiEvent::current().type == EventType::Repaint; }

struct GuiFixture : ::testing::Test {
    Scene scene{"gui"};
    DrawList list;

    // The button table also calls this by hand between its cases, so it has to work at any time,
    // not just at the start of a test.
    void SetUp() override {
        Screen::width = 800;
        Screen::height = 600;
        Input::SetScreenHeight(600);
        Input::Reset();
        Gui::Reset();
    }
    void TearDown() override {
        Input::Reset();
        Gui::Reset();
        Time::Reset();  // the runtime tests run frames
    }

    // Puts a probe on a new object. The scene owns it, so the returned pointer is good until that
    // object is destroyed.
    GuiProbe* Probe(const std::string& name, std::function<void()> draw, GameObject* parent = nullptr) {
        auto* p = scene.CreateObject(name, parent).AddComponent<GuiProbe>();
        p->draw = std::move(draw);
        return p;
    }
    void Start() {
        // Components get no GUI passes until they have started, so both calls are needed before
        // the first Frame.
        scene.Activate();
        scene.RunStarts();
    }
    // One frame: this frame's input, then the GUI passes (the list keeps only this frame).
    void Frame(const std::function<void()>& input = {}) {
        // BeginFrame comes before the injection, so that the events count for this frame. Sort
        // comes last, because commands() is in paint order only after it.
        Input::BeginFrame();
        if (input) input();
        list.Clear();
        GuiSystem::RunFrame(scene.ordered(), list);
        list.Sort();
    }
    // Gives the texts in paint order; a command without text, such as a fill, adds an empty
    // string.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (auto& c : list.commands()) out.push_back(c.text);
        return out;
    }
};

using Strings = std::vector<std::string>;

// ---- draw order and per-component state ----------------------------------

TEST_F(GuiFixture, LowerDepthIsDrawnOverHigherAndTiesKeepCallOrder) {
    // A command takes the depth in force at its call, so one component can draw in several layers:
    // C lands both behind and in front of B. Among the three at depth 20, the order of the calls
    // stands.
    Probe("A", [] {
        Gui::depth = 20;
        Gui::Label({0, 0, 10, 10}, "a20");
    });
    Probe("B", [] {
        Gui::depth = 10;
        Gui::Label({0, 0, 10, 10}, "b10");
    });
    Probe("C", [] {
        Gui::depth = 20;
        Gui::Label({0, 0, 10, 10}, "c20");
        Gui::depth = 5;
        Gui::Label({0, 0, 10, 10}, "c5");
        Gui::depth = 20;
        Gui::Label({0, 0, 10, 10}, "c20b");
    });
    Start();
    Frame();
    // Back to front: the list is painted in this order.
    EXPECT_EQ(Texts(), (Strings{"a20", "c20", "c20b", "b10", "c5"}));
}

TEST_F(GuiFixture, DrawsAreRecordedOnlyInTheRepaintPass) {
    int passes = 0;
    Probe("A", [&] {
        ++passes;
        Gui::Label({0, 0, 10, 10}, "x");
        Gui::FillRect({0, 0, 1, 1}, Color::Black());
    });
    Start();
    // Two events mean four passes and so eight drawing calls, of which only the two made during
    // repaint reach the list.
    Frame([] {
        Input::InjectMouseMove({5, 5});
        Input::InjectKey(KeyCode::A, true);
    });
    EXPECT_EQ(passes, 4);  // layout, two input events, repaint
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(GuiFixture, DepthMatrixColourAndEnabledResetPerComponent) {
    Probe("A", [] {
        Gui::depth = 3;
        Gui::matrix = Matrix2D::Scale(2, 2);
        Gui::color = {1, 0, 0, 1};
        Gui::enabled = false;
        Gui::FillRect({0, 0, 1, 1}, Color::White());
    });
    // Starts false, so the true expected at the end proves that A's disabled state did not carry
    // over to B.
    bool enabledSeen = false;
    Probe("B", [&] {
        enabledSeen = Gui::enabled;
        Gui::FillRect({0, 0, 1, 1}, Color::White());
    });
    Start();
    Frame();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.commands()[0].source, "GuiProbe@A");  // back to front: depth 3 first
    for (auto& c : list.commands()) {
        if (c.source == "GuiProbe@A") {
            EXPECT_EQ(c.depth, 3);
            EXPECT_EQ(c.matrix, Matrix2D::Scale(2, 2));
            EXPECT_EQ(c.color, (Color{1, 0, 0, 1}));
        } else {
            EXPECT_EQ(c.source, "GuiProbe@B");
            EXPECT_EQ(c.depth, 0);
            EXPECT_TRUE(c.matrix.IsIdentity());
            EXPECT_EQ(c.color, Color::White());
        }
    }
    EXPECT_TRUE(enabledSeen);
}

TEST_F(GuiFixture, ColourIsMultipliedIntoEveryCommand) {
    auto tex = std::make_shared<Texture>("t", 4, 4);
    Probe("A", [&] {
        // Multiplied channel by channel: the fill's (0.5, 1, 1, 1) becomes (0.5, 0.5, 1, 0.5) and
        // the green text becomes (0, 0.5, 0, 0.5). The texture has no colour of its own and takes
        // this one unchanged.
        Gui::color = {1, 0.5f, 1, 0.5f};
        Gui::FillRect({0, 0, 1, 1}, {0.5f, 1, 1, 1});
        Gui::DrawTexture({0, 0, 1, 1}, tex);
        GuiStyle s;
        s.textColor = {0, 1, 0, 1};
        Gui::Label({0, 0, 1, 1}, "t", s);
    });
    Start();
    Frame();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.commands()[0].color, (Color{0.5f, 0.5f, 1, 0.5f}));
    EXPECT_EQ(list.commands()[1].color, (Color{1, 0.5f, 1, 0.5f}));
    EXPECT_EQ(list.commands()[2].color, (Color{0, 0.5f, 0, 0.5f}));
}

TEST_F(GuiFixture, SourceNamesTypeAndObjectPath) {
    auto& parent = scene.CreateObject("Hud");
    Probe("Panel", [] { Gui::FillRect({0, 0, 1, 1}, Color::White()); }, &parent);
    Start();
    Frame();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.commands()[0].source, "GuiProbe@Hud/Panel");
}

TEST_F(GuiFixture, DisabledAndInactiveComponentsDoNotDraw) {
    auto* a = Probe("A", [] { Gui::Label({0, 0, 1, 1}, "a"); });
    Probe("B", [] { Gui::Label({0, 0, 1, 1}, "b"); });
    Probe("C", [] { Gui::Label({0, 0, 1, 1}, "c"); });
    Start();
    // Two ways of switching off are covered: the component itself here, and its whole object on
    // the next line.
    a->SetEnabled(false);
    scene.Find("C")->SetActive(false);
    Frame();
    EXPECT_EQ(Texts(), (Strings{"b"}));
}

TEST_F(GuiFixture, EndComponentGivesTheFrontMostDepthDrawnOrTheFinalDepth) {
    DrawList out;
    // This test calls Gui without GuiSystem, so it has to set the event itself; in another pass
    // the fills would not be recorded.
    GuiEvent::current().type = EventType::Repaint;
    Gui::BeginComponent(nullptr, &out);
    Gui::depth = 10;
    Gui::FillRect({0, 0, 1, 1}, Color::White());
    Gui::depth = 3;
    Gui::FillRect({0, 0, 1, 1}, Color::White());
    Gui::depth = 7;
    // The smallest depth that was drawn at counts, not the 7 set last. The second component draws
    // nothing, so its final depth 4 is given instead.
    EXPECT_EQ(Gui::EndComponent(), 3);
    EXPECT_TRUE(Gui::lastComponentDrew());

    Gui::BeginComponent(nullptr, &out);
    EXPECT_EQ(Gui::depth, 0);
    Gui::depth = 4;
    EXPECT_EQ(Gui::EndComponent(), 4);
    EXPECT_FALSE(Gui::lastComponentDrew());
}

TEST_F(GuiFixture, TooltipIsClearedEveryFrame) {
    std::string seen;
    Probe("A", [&] {
        if (IsRepaint()) {
            // Read before it is set: the text from the last repaint stays readable after the frame
            // but must be gone by the next one's repaint.
            seen = Gui::tooltip;
            Gui::tooltip = "hello";
        }
    });
    Start();
    Frame();
    EXPECT_EQ(seen, "");
    EXPECT_EQ(Gui::tooltip, "hello");
    Frame();
    EXPECT_EQ(seen, "");
}

// ---- buttons --------------------------------------------------------------

enum class Act { Down, Up, Move, RightDown, RightUp };
struct Step {
    Act act;
    Vector2 pos;  // screen pixels, y down
};
using FrameInput = std::vector<Step>;

// Injects the steps in order as separate events, so a press and its release can fall in the same
// frame. Mouse button 0 is the left one and 1 the right.
void Apply(const FrameInput& f) {
    for (const Step& s : f) {
        switch (s.act) {
            case Act::Down: Input::InjectMouseButton(0, true, s.pos); break;
            case Act::Up: Input::InjectMouseButton(0, false, s.pos); break;
            case Act::Move: Input::InjectMouseMove(s.pos); break;
            case Act::RightDown: Input::InjectMouseButton(1, true, s.pos); break;
            case Act::RightUp: Input::InjectMouseButton(1, false, s.pos); break;
        }
    }
}

struct ButtonCase {
    const char* name;
    std::vector<FrameInput> frames;
    // Must have one entry for each frame, because the loop indexes it by frame without a check.
    std::vector<int> clicksPerFrame;  // expected clicks in each frame
    bool guiEnabled = true;
};

constexpr Vector2 kIn{150, 120};   // inside the button (100, 100, 100, 50)
constexpr Vector2 kIn2{190, 140};  // elsewhere inside
constexpr Vector2 kOut{50, 50};

TEST_F(GuiFixture, ButtonPressAndReleaseTable) {
    // The rule behind the rows: a click comes in the frame of the release, and needs both the left
    // press and the release on the button. Where the pointer went in between does not matter.
    const std::vector<ButtonCase> cases = {
        {"press and release inside", {{{Act::Down, kIn}}, {}, {{Act::Up, kIn}}, {}}, {0, 0, 1, 0}},
        {"press and release inside in one frame", {{{Act::Down, kIn}, {Act::Up, kIn2}}, {}}, {1, 0}},
        {"press inside, release outside", {{{Act::Down, kIn}}, {{Act::Move, kOut}}, {{Act::Up, kOut}}}, {0, 0, 0}},
        {"press outside, release inside", {{{Act::Down, kOut}}, {{Act::Move, kIn}}, {{Act::Up, kIn}}}, {0, 0, 0}},
        {"drag out and back, release inside",
         {{{Act::Down, kIn}}, {{Act::Move, kOut}}, {{Act::Move, kIn2}}, {{Act::Up, kIn2}}},
         {0, 0, 0, 1}},
        {"right button does not click", {{{Act::RightDown, kIn}}, {{Act::RightUp, kIn}}}, {0, 0}},
        {"a second release clicks nothing", {{{Act::Down, kIn}, {Act::Up, kIn}}, {{Act::Up, kIn}}}, {1, 0}},
        {"disabled GUI", {{{Act::Down, kIn}}, {{Act::Up, kIn}}}, {0, 0}, false},
    };
    for (const ButtonCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Clears what the last case left in Input and Gui, such as a button still held, so that
        // the rows do not depend on their order.
        SetUp();
        Scene local{"buttons"};
        int clicks = 0;
        auto* p = local.CreateObject("B").AddComponent<GuiProbe>();
        bool enabled = tc.guiEnabled;
        p->draw = [&] {
            // Set in every pass, since the enabled state is put back before each component's turn.
            Gui::enabled = enabled;
            if (Gui::Button({100, 100, 100, 50}, "ok")) ++clicks;
        };
        local.Activate();
        local.RunStarts();
        DrawList out;
        GuiSystem::RunFrame(local.ordered(), out);  // a first frame, as in the game
        for (std::size_t i = 0; i < tc.frames.size(); ++i) {
            // Counts over all passes of one frame, so a button that reported its click in two
            // passes would show as 2.
            clicks = 0;
            Input::BeginFrame();
            Apply(tc.frames[i]);
            out.Clear();
            GuiSystem::RunFrame(local.ordered(), out);
            EXPECT_EQ(clicks, tc.clicksPerFrame[i]) << "frame " << i;
        }
    }
}

TEST_F(GuiFixture, OnlyTheFrontButtonOfOverlappingOnesClicks) {
    int front = 0, back = 0, backSawDown = 0;
    // The back one comes first in scene order: the depth decides, not the order.
    Probe("Back", [&] {
        Gui::depth = 10;
        // Looks at the event before the button below can use it, so it shows whether the press got
        // as far as this component.
        if (GuiEvent::current().type == EventType::MouseDown) ++backSawDown;
        if (Gui::Button({100, 100, 100, 50}, "back")) ++back;
    });
    Probe("Front", [&] {
        Gui::depth = 5;
        if (Gui::Button({120, 110, 100, 50}, "front")) ++front;
    });
    Start();
    Frame();
    // (150, 120) lies in both buttons: the back one spans x 100 to 200 and y 100 to 150, the front
    // one x 120 to 220 and y 110 to 160.
    Frame([] { Input::InjectMouseButton(0, true, kIn); });
    Frame([] { Input::InjectMouseButton(0, false, kIn); });
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    EXPECT_EQ(backSawDown, 0);  // the front button used the press

    // Outside the front button but inside the back one: the back one clicks.
    Frame([] { Input::InjectMouseButton(0, true, Vector2{105, 105}); });
    Frame([] { Input::InjectMouseButton(0, false, Vector2{105, 105}); });
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
}

TEST_F(GuiFixture, InputOrderFollowsDepthsSetOnlyOnRepaint) {
    int front = 0, back = 0;
    Probe("Back", [&] {
        // In the other passes the depth is 0 for both components, so only the depths remembered
        // from the last repaint can tell which is in front.
        if (IsRepaint()) Gui::depth = 10;
        if (Gui::Button({100, 100, 100, 50}, "back")) ++back;
    });
    Probe("Front", [&] {
        if (IsRepaint()) Gui::depth = 5;
        if (Gui::Button({100, 100, 100, 50}, "front")) ++front;
    });
    Start();
    Frame();  // the repaint tells the depths
    Frame([] {
        Input::InjectMouseButton(0, true, kIn);
        Input::InjectMouseButton(0, false, kIn);
    });
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
}

TEST_F(GuiFixture, InTheFirstFrameInputGoesByTheLayoutDepth) {
    int front = 0, back = 0;
    Probe("Back", [&] {
        // Set in every pass, unlike in the test before. With no earlier repaint to go by, the
        // layout pass that precedes the input has to supply the order.
        Gui::depth = 10;
        if (Gui::Button({100, 100, 100, 50}, "back")) ++back;
    });
    Probe("Front", [&] {
        Gui::depth = 5;
        if (Gui::Button({100, 100, 100, 50}, "front")) ++front;
    });
    Start();
    Frame([] {  // no repaint yet
        Input::InjectMouseButton(0, true, kIn);
        Input::InjectMouseButton(0, false, kIn);
    });
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
}

TEST_F(GuiFixture, ButtonHitsFollowGroupsAndMatrix) {
    int grouped = 0, scaled = 0;
    Probe("Grouped", [&] {
        Gui::BeginGroup({50, 50, 40, 40});
        // (10, 10, 100, 20) in the group: screen x 60..160, y 60..80, clipped at x 90.
        if (Gui::Button({10, 10, 100, 20}, "g")) ++grouped;
        Gui::EndGroup();
    });
    Probe("Scaled", [&] {
        Gui::matrix = Matrix2D::Scale(2, 2);
        if (Gui::Button({200, 200, 20, 20}, "s")) ++scaled;  // screen 400..440
    });
    Start();
    Frame();
    // Press and release in one frame at the same point, a full click if a button is hit there.
    auto click = [&](Vector2 p) {
        Frame([&] {
            Input::InjectMouseButton(0, true, p);
            Input::InjectMouseButton(0, false, p);
        });
    };
    click({70, 70});
    EXPECT_EQ(grouped, 1);
    click({120, 70});  // inside the button, outside the group's clip
    EXPECT_EQ(grouped, 1);
    click({210, 210});  // where the unscaled button would be
    EXPECT_EQ(scaled, 0);
    // Hits are tested through the matrix: 430 / 2 = 215 lies within 200 to 220, while the earlier
    // 210 / 2 = 105 does not.
    click({430, 430});
    EXPECT_EQ(scaled, 1);
}

TEST_F(GuiFixture, ButtonDrawsBackgroundThenText) {
    Probe("A", [] {
        GuiStyle s = GuiStyle::Button();
        // Padding is left, right, top, bottom: the text area starts at (10 + 2, 20 + 4) and
        // measures 100 - 5 by 50 - 9, which is the (12, 24, 95, 41) below. The background ignores
        // the padding.
        s.padding = {2, 3, 4, 5};
        Gui::Button({10, 20, 100, 50}, "Go", s);
    });
    Start();
    Frame();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.commands()[0].kind, DrawCommand::Kind::Fill);
    EXPECT_EQ(list.commands()[0].rect, (Rect{10, 20, 100, 50}));
    EXPECT_EQ(list.commands()[1].kind, DrawCommand::Kind::Text);
    EXPECT_EQ(list.commands()[1].text, "Go");
    EXPECT_EQ(list.commands()[1].rect, (Rect{12, 24, 95, 41}));
    EXPECT_EQ(list.commands()[1].alignment, TextAnchor::MiddleCenter);
}

TEST_F(GuiFixture, ImageButtonFitsItsImage) {
    auto tex = std::make_shared<Texture>("icon", 20, 10);
    Probe("A", [&] {
        GuiStyle s;
        // The 20 by 10 picture is scaled by 2 to the full width of 40, and its height of 20 is
        // centred, so it starts at y 10.
        Gui::Button({0, 0, 40, 40}, tex, s);
        Gui::Button({0, 0, 40, 40}, TexturePtr{}, s);  // no image: nothing, no crash
    });
    Start();
    Frame();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.commands()[0].texture, tex);
    EXPECT_EQ(list.commands()[0].rect, (Rect{0, 10, 40, 20}));
}

// ---- labels, boxes, textures ----------------------------------------------

TEST_F(GuiFixture, LabelAndBoxCarryTheStyle) {
    GuiStyle style;
    style.fontSize = 22;
    style.bold = true;
    style.textColor = {0.2f, 0.4f, 0.6f, 1};
    style.alignment = TextAnchor::LowerRight;
    style.wordWrap = true;
    style.padding = {1, 2, 3, 4};
    // Only Box paints a background. The three commands are the label's text, the box's fill and
    // the box's text.
    style.backgroundColor = {0, 0, 1, 0.5f};
    Probe("A", [&] {
        Gui::Label({10, 10, 100, 40}, "label", style);
        Gui::Box({10, 10, 100, 40}, "box", style);
        Gui::Label({0, 0, 1, 1}, "");  // nothing to draw
    });
    Start();
    Frame();
    ASSERT_EQ(list.size(), 3u);
    const DrawCommand& label = list.commands()[0];
    EXPECT_EQ(label.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(label.text, "label");
    EXPECT_EQ(label.fontSize, 22);
    EXPECT_TRUE(label.bold);
    EXPECT_TRUE(label.wordWrap);
    EXPECT_EQ(label.alignment, TextAnchor::LowerRight);
    EXPECT_EQ(label.color, style.textColor);
    EXPECT_EQ(label.rect, (Rect{11, 13, 97, 33}));
    EXPECT_EQ(list.commands()[1].kind, DrawCommand::Kind::Fill);  // the box's background first
    EXPECT_EQ(list.commands()[1].rect, (Rect{10, 10, 100, 40}));
    EXPECT_EQ(list.commands()[1].color, style.backgroundColor);
    EXPECT_EQ(list.commands()[2].text, "box");
}

TEST_F(GuiFixture, BoxWithBackgroundTextureStretchesIt) {
    auto bg = std::make_shared<Texture>("bg", 8, 2);
    GuiStyle style;
    style.background = bg;
    // The empty text adds no command, so the background picture is the only one, stretched over
    // the box without regard to its 8 by 2 shape.
    Probe("A", [&] { Gui::Box({0, 0, 50, 50}, "", style); });
    Start();
    Frame();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.commands()[0].texture, bg);
    EXPECT_EQ(list.commands()[0].rect, (Rect{0, 0, 50, 50}));
    EXPECT_EQ(list.commands()[0].uv, (Rect{0, 0, 1, 1}));
}

struct ScaleCase {
    const char* name;
    int texW, texH;
    ScaleMode mode;
    // What is expected in the list: the area painted, and the part of the picture shown in it as
    // fractions from 0 to 1.
    Rect rect, uv;
};

TEST_F(GuiFixture, DrawTextureScaleModes) {
    // Fitting keeps the whole picture and shrinks the area: 200 by 100 scales by 0.5 to 100 by 50,
    // centred at y 25. Cropping keeps the area and cuts the picture: the middle half of its width
    // runs from 0.25 to 0.75.
    const std::vector<ScaleCase> cases = {
        {"stretch wide", 200, 100, ScaleMode::StretchToFill, {0, 0, 100, 100}, {0, 0, 1, 1}},
        {"fit wide", 200, 100, ScaleMode::ScaleToFit, {0, 25, 100, 50}, {0, 0, 1, 1}},
        {"fit tall", 100, 200, ScaleMode::ScaleToFit, {25, 0, 50, 100}, {0, 0, 1, 1}},
        {"crop wide", 200, 100, ScaleMode::ScaleAndCrop, {0, 0, 100, 100}, {0.25f, 0, 0.5f, 1}},
        {"crop tall", 100, 200, ScaleMode::ScaleAndCrop, {0, 0, 100, 100}, {0, 0.25f, 1, 0.5f}},
        {"fit same aspect", 50, 50, ScaleMode::ScaleToFit, {0, 0, 100, 100}, {0, 0, 1, 1}},
    };
    for (const ScaleCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto tex = std::make_shared<Texture>("t", tc.texW, tc.texH);
        DrawList out;
        GuiEvent::current().type = EventType::Repaint;
        // Opened and closed by hand for each row, so that a fresh list receives just the one
        // command.
        Gui::BeginComponent(nullptr, &out);
        Gui::DrawTexture({0, 0, 100, 100}, tex, tc.mode);
        Gui::EndComponent();
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out.commands()[0].rect, tc.rect);
        EXPECT_EQ(out.commands()[0].uv, tc.uv);
        EXPECT_EQ(out.commands()[0].kind, DrawCommand::Kind::Texture);
    }
}

TEST_F(GuiFixture, TexCoordsPassThroughAndNullTexturesDrawNothing) {
    auto tex = std::make_shared<Texture>("sheet", 64, 64);
    Probe("A", [&] {
        Gui::DrawTexture({0, 0, 10, 10}, nullptr);
        Gui::DrawTextureWithTexCoords({0, 0, 10, 10}, nullptr, {0, 0, 1, 1});
        // The only call with a picture, and so the only command expected; its texture rectangle
        // must arrive unchanged.
        Gui::DrawTextureWithTexCoords({1, 2, 3, 4}, tex, {0.25f, 0.5f, 0.25f, 0.5f});
    });
    Start();
    Frame();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.commands()[0].rect, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(list.commands()[0].uv, (Rect{0.25f, 0.5f, 0.25f, 0.5f}));
}

// ---- groups ---------------------------------------------------------------

TEST_F(GuiFixture, GroupsClipAndOffsetNested) {
    Probe("A", [] {
        Gui::BeginGroup({10, 20, 100, 50});
        Gui::FillRect({5, 5, 10, 10}, Color::White());
        // Coordinates are relative to the enclosing group, so this group starts at screen (60,
        // 20). It asks for 100 by 100, but the outer group ends at x 110 and y 70, which leaves 50
        // by 50.
        Gui::BeginGroup({50, 0, 100, 100});
        Gui::FillRect({0, 0, 10, 10}, Color::White());
        Gui::EndGroup();
        Gui::EndGroup();
        Gui::FillRect({0, 0, 10, 10}, Color::White());
    });
    Start();
    Frame();
    ASSERT_EQ(list.size(), 3u);
    const DrawCommand& outer = list.commands()[0];
    EXPECT_TRUE(outer.clipped);
    EXPECT_EQ(outer.clip, (Rect{10, 20, 100, 50}));
    // A command keeps the rectangle as it was passed and carries the group's offset in its matrix,
    // so the screen position comes from applying one to the other. The clip is already in screen
    // pixels.
    EXPECT_EQ(outer.matrix.Apply({outer.rect.x, outer.rect.y}), (Vector2{15, 25}));
    const DrawCommand& inner = list.commands()[1];
    EXPECT_TRUE(inner.clipped);
    EXPECT_EQ(inner.clip, (Rect{60, 20, 50, 50}));  // the intersection of both groups
    EXPECT_EQ(inner.matrix.Apply({inner.rect.x, inner.rect.y}), (Vector2{60, 20}));
    const DrawCommand& after = list.commands()[2];
    EXPECT_FALSE(after.clipped);
    EXPECT_TRUE(after.matrix.IsIdentity());
}

TEST_F(GuiFixture, GroupClipFollowsTheMatrix) {
    Probe("A", [] {
        Gui::matrix = Matrix2D::Scale(2, 2);
        Gui::BeginGroup({10, 20, 100, 50});
        Gui::FillRect({0, 0, 10, 10}, Color::White());
        Gui::EndGroup();
    });
    Start();
    Frame();
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& c = list.commands()[0];
    EXPECT_EQ(c.clip, (Rect{20, 40, 200, 100}));
    EXPECT_EQ(c.matrix.Apply({0, 0}), (Vector2{20, 40}));
    // The group's offset is added before the scaling: (10, 10) + (10, 20) = (20, 30), doubled to
    // (40, 60). In the other order it would be (30, 40).
    EXPECT_EQ(c.matrix.Apply({10, 10}), (Vector2{40, 60}));
}

TEST_F(GuiFixture, UnbalancedGroupsCloseAtTheEndOfTheComponentWithAWarning) {
    Probe("Leaky", [] {
        Gui::BeginGroup({10, 10, 10, 10});
        // Clipped by its own open group. The next component's fill must not be, so the group has
        // to be closed between the two.
        Gui::FillRect({0, 0, 1, 1}, Color::White());
    });
    Probe("Next", [] {
        Gui::EndGroup();  // none open: warned, ignored
        Gui::FillRect({0, 0, 1, 1}, Color::White());
    });
    Start();
    // Both warnings come out during the frame, so the capture has to start before it.
    LogCapture log;
    Frame();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list.commands()[0].clipped);
    EXPECT_FALSE(list.commands()[1].clipped);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GuiProbe@Leaky left 1 group(s) open"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "EndGroup without BeginGroup in GuiProbe@Next"));
}

// ---- measuring -------------------------------------------------------------

TEST_F(GuiFixture, CalcSizeWithoutRuntimeIsAFixedApproximation) {
    ASSERT_EQ(Runtime::Current(), nullptr);
    GuiStyle s;
    // The approximation is 0.6 of the font size per character and 1.2 per line, so size 10 gives 6
    // by 12 and four characters 24. Several lines take the width of the longest, and empty text
    // still has the height of one line.
    s.fontSize = 10;
    EXPECT_EQ(s.CalcSize("abcd"), (Vector2{24, 12}));
    EXPECT_EQ(s.CalcSize("ab\nabcd"), (Vector2{24, 24}));
    EXPECT_EQ(s.CalcSize(""), (Vector2{0, 12}));
    EXPECT_EQ(s.CalcSize("\xC3\xA4\xC3\xB6"), (Vector2{12, 12}));  // two characters, four bytes
    s.padding = {1, 2, 3, 4};
    // 24 + 1 + 2 wide and 12 + 3 + 4 high.
    EXPECT_EQ(s.CalcSize("abcd"), (Vector2{27, 19}));
    // A fixed size replaces the measured one, padding included: the width is 50, not 53.
    s.fixedWidth = 50;
    EXPECT_EQ(s.CalcSize("abcd"), (Vector2{50, 19}));
    s.fixedHeight = 7;
    EXPECT_EQ(s.CalcSize("abcd"), (Vector2{50, 7}));
}

TEST_F(GuiFixture, CalcHeightWrapsAtSpaces) {
    GuiStyle s;
    s.fontSize = 10;  // 6 px a character, 12 px a line
    // Five characters take exactly 30, which still fits. A width of 0 turns wrapping off, a word
    // wider than the line stays whole, and a line break in the text holds at any width.
    EXPECT_EQ(s.WrapLines("aa bb cc", 30), (Strings{"aa bb", "cc"}));
    EXPECT_EQ(s.WrapLines("aa bb cc", 0), (Strings{"aa bb cc"}));
    EXPECT_EQ(s.WrapLines("toolongword x", 30), (Strings{"toolongword", "x"}));
    EXPECT_EQ(s.WrapLines("aa\nbb cc dd", 30), (Strings{"aa", "bb cc", "dd"}));
    EXPECT_EQ(s.CalcHeight("aa bb cc", 30), 24);
    EXPECT_EQ(s.CalcHeight("aa bb cc", 100), 12);
    s.padding = {5, 5, 2, 2};
    // The padding first narrows the text to 40 - 10 = 30, which gives two lines, and is then added
    // to the height: 24 + 4 = 28.
    EXPECT_EQ(s.CalcHeight("aa bb cc", 40), 28);  // content width 30
    s.fixedHeight = 9;
    EXPECT_EQ(s.CalcHeight("aa bb cc", 40), 9);
}

// A device with text sizes unlike the built-in approximation, so a test can tell which of the two
// did the measuring.
class FakeGraphics : public GraphicsDevice {
public:
    bool CreateTexture(const std::string&, const std::vector<uint8_t>&, int&, int&, std::shared_ptr<void>&) override {
        return false;
    }
    bool CreateTextureRGBA(int, int, const std::vector<uint8_t>&, std::shared_ptr<void>&) override { return false; }
    // 7 px a byte, or 8 in bold, which gives the right count for the plain ASCII text of these
    // tests.
    Vector2 MeasureText(std::string_view text, int fontSize, bool bold) override {
        return {static_cast<float>(text.size()) * (bold ? 8.f : 7.f), static_cast<float>(fontSize)};
    }
    float LineHeight(int fontSize) override { return static_cast<float>(fontSize) + 3; }
    void Present(const DrawList&) override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    int width() const override { return 800; }
    int height() const override { return 600; }
};

class FakeAudio : public AudioDevice {
public:
    bool CreateClip(const std::string&, const std::vector<uint8_t>&, double&, std::shared_ptr<void>&) override {
        return false;
    }
    // Returns 0, the number for no voice, in line with IsPlaying below.
    int Play(const AudioClip&, float, bool) override { return 0; }
    void Stop(int) override {}
    bool IsPlaying(int) const override { return false; }
    double Position(int) const override { return 0; }
    void SetVolume(int, float) override {}
    void SetMuted(bool) override {}
    bool muted() const override { return false; }
    void Advance(double) override {}
};

class FakeBackend : public Backend {
public:
    FakeGraphics g;
    FakeAudio a;
    bool headless() const override { return true; }
    GraphicsDevice& graphics() override { return g; }
    AudioDevice& audio() override { return a; }
    // Reports no events, so that the only input in these runs is what the test injects.
    BackendEvents PollEvents() override { return {}; }
    double FrameSeconds() override { return 1.0 / 60; }
};

TEST_F(GuiFixture, CalcSizeMeasuresThroughTheRunningBackend) {
    FakeBackend backend;
    {
        Runtime runtime(backend);
        GuiStyle s;
        s.fontSize = 10;
        // Four characters of 7 px and one line of 10 + 3 px, where the approximation would give 24
        // by 12.
        EXPECT_EQ(s.CalcSize("abcd"), (Vector2{28, 13}));
        s.bold = true;
        // The longer line has four bold characters of 8 px, and two lines are 26 px.
        EXPECT_EQ(s.CalcSize("ab\nabcd"), (Vector2{32, 26}));
        s.bold = false;
        EXPECT_EQ(s.CalcHeight("aaa bbb", 30), 26);  // 49 px does not fit 30
    }
    // The inner scope has ended the runtime; if it stayed current, later measurements would go to
    // a device that is gone.
    EXPECT_EQ(Runtime::Current(), nullptr);
}

TEST_F(GuiFixture, RuntimeFrameRunsTheGuiPasses) {
    FakeBackend backend;
    Runtime runtime(backend);
    auto scene = std::make_unique<Scene>("rt");
    int clicks = 0;
    auto* p = scene->CreateObject("A").AddComponent<GuiProbe>();
    p->draw = [&] {
        Gui::depth = 11;
        if (Gui::Button({0, 0, 100, 100}, "b")) ++clicks;
    };
    runtime.SetScene(std::move(scene));
    // A frame without input comes first, so the click in the next one goes by a depth already
    // painted.
    runtime.Frame();
    // The hook runs within Frame at the point where input is taken in, so the injected events
    // belong to that frame.
    runtime.SetInputHook([] {
        Input::InjectMouseButton(0, true, {50, 50});
        Input::InjectMouseButton(0, false, {50, 50});
    });
    runtime.Frame();
    EXPECT_EQ(clicks, 1);
    // One button makes two commands, its background and its text.
    ASSERT_EQ(runtime.lastDrawList().size(), 2u);
    EXPECT_EQ(runtime.lastDrawList().commands()[0].depth, 11);
}

TEST_F(GuiFixture, WithoutRecordingEveryPassStillRunsButNothingIsKept) {
    FakeBackend backend;
    Runtime runtime(backend);
    runtime.SetRecordDraws(false);
    auto scene = std::make_unique<Scene>("rt");
    int repaints = 0, clicks = 0;
    auto* p = scene->CreateObject("A").AddComponent<GuiProbe>();
    p->draw = [&] {
        // A component may rely on being called once per repaint, so turning the recording off must
        // not skip that pass.
        if (IsRepaint()) ++repaints;  // frame clocks advance here
        if (Gui::Button({0, 0, 100, 100}, "b")) ++clicks;
    };
    runtime.SetScene(std::move(scene));
    runtime.Frame();
    runtime.SetInputHook([] {
        Input::InjectMouseButton(0, true, {50, 50});
        Input::InjectMouseButton(0, false, {50, 50});
    });
    runtime.Frame();
    EXPECT_EQ(repaints, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(runtime.lastDrawList().empty());
    runtime.SetRecordDraws(true);
    // The hook is still set, so this frame clicks again; that is why the clicks were checked
    // before it.
    runtime.Frame();
    EXPECT_EQ(runtime.lastDrawList().size(), 2u);
}

// ---- the draw list ---------------------------------------------------------

TEST_F(GuiFixture, SourcesAreNamedOnDemandAndForgetDestroyedComponents) {
    GameObject& hud = scene.CreateObject("Hud");
    Probe("Panel", [] { Gui::FillRect({0, 0, 1, 1}, Color::White()); }, &hud);
    Start();
    Frame();
    ASSERT_EQ(list.size(), 1u);
    // Refers into the list, so no Frame or Clear may follow while it is in use.
    const DrawSource& source = list.commands()[0].source;
    EXPECT_EQ(source.name(), "GuiProbe@Hud/Panel");
    EXPECT_TRUE(source == "GuiProbe@Hud/Panel");
    scene.Find("Hud/Panel")->SetParent(nullptr);  // a name made when asked follows moves
    EXPECT_EQ(source.name(), "GuiProbe@Panel");
    scene.Destroy(*scene.Find("Panel"));
    scene.FlushDestroyed();
    // The source notices that its component is gone and gives null and an empty name, rather than
    // reaching into a destroyed object.
    EXPECT_EQ(source.component(), nullptr);
    EXPECT_EQ(source.name(), "");
}

TEST_F(GuiFixture, ReusedSlotsStartFromDefaultsAndClearLetsPicturesGo) {
    auto tex = std::make_shared<Texture>("Sprites/T", 4, 4);
    bool first = true;
    // The first frame sets as many fields as it can on two commands; the second records two bare
    // fills in their place, so a value left over from the old commands would show.
    Probe("A", [&] {
        if (first) {
            GuiStyle s = GuiStyle::Label();
            s.bold = true;
            s.wordWrap = true;
            s.fontSize = 30;
            Gui::BeginGroup({5, 5, 50, 50});
            Gui::Label({0, 0, 40, 40}, "a text too long for any small string buffer", s);
            Gui::DrawTextureWithTexCoords({0, 0, 4, 4}, tex, {0.5f, 0, 0.5f, 1});
            Gui::EndGroup();
        } else {
            Gui::FillRect({1, 2, 3, 4}, Color::White());
            Gui::FillRect({1, 2, 3, 4}, Color::Black());
        }
    });
    Start();
    Frame();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.commands()[0].text, "a text too long for any small string buffer");
    // One owner is the test and the other the recorded command; the lambda holds `tex` by
    // reference and does not count.
    EXPECT_EQ(tex.use_count(), 2);
    first = false;
    Frame();
    EXPECT_EQ(tex.use_count(), 1) << "an old frame keeps no picture";
    ASSERT_EQ(list.size(), 2u);
    for (const DrawCommand& c : list.commands()) {
        EXPECT_EQ(c.kind, DrawCommand::Kind::Fill);
        EXPECT_EQ(c.text, "");
        EXPECT_EQ(c.texture, nullptr);
        EXPECT_FALSE(c.clipped);
        EXPECT_FALSE(c.bold);
        EXPECT_FALSE(c.wordWrap);
        EXPECT_EQ(c.fontSize, 14);
        EXPECT_EQ(c.uv, (Rect{0, 0, 1, 1}));
        EXPECT_EQ(c.matrix, Matrix2D::Identity());
    }
    EXPECT_EQ(list.commands()[1].color, Color::Black());
}

TEST(DrawListOrder, BackToFrontWithTiesInCallOrderAndCopiesKeepOnlyTheirCommands) {
    // Far more commands than a sort keeps in one run, at few depths, negative
    // and signed zeros among them.
    const float depths[] = {3, -1, 0, -0.f, 3, 100, -50, 3, 0.5f};
    DrawList list;
    std::vector<std::pair<float, uint32_t>> want;
    for (uint32_t i = 0; i < 300; ++i) {
        DrawCommand c;
        // 7 and 9 share no factor, so i * 7 steps through all nine depths before repeating, which
        // spreads equal depths over the whole list.
        c.depth = depths[(i * 7) % std::size(depths)];
        list.Add(c);
        // 0 and -0 must count as the same depth, with the order of adding deciding between them,
        // so the expected list stores both as 0.
        want.push_back({c.depth == 0 ? 0.f : c.depth, i});
    }
    // Larger depths come first as they lie further back, and the stable sort keeps the order of
    // adding among equals. `seq` is then compared with the index each command was added at.
    std::stable_sort(want.begin(), want.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    list.Sort();
    ASSERT_EQ(list.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(list.commands()[i].depth, want[i].first) << i;
        EXPECT_EQ(list.commands()[i].seq, want[i].second) << i;
    }
    list.Sort();  // sorting a sorted list changes nothing
    EXPECT_EQ(list.commands()[299].seq, want[299].second);

    DrawList small;
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.text = "kept";
    small.Add(text);
    DrawList copy = list;
    // Copying one command over 300 must leave a size of 1, with none of the old commands showing.
    copy = small;  // into a longer list
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy.commands()[0].text, "kept");
    copy.Add(DrawCommand{});
    // Numbering goes on from the copied commands, not from the 300 the list held before.
    EXPECT_EQ(copy.commands()[1].seq, 1u);
}

// Stands for scenery: acts only when painted.
class PaintOnly : public GuiProbe {
public:
    // The flag is set on construction, so it holds from the component's first frame on.
    PaintOnly() { guiRepaintOnly_ = true; }
};

TEST_F(GuiFixture, PaintOnlyComponentsSitOutLayoutAndInput) {
    std::vector<EventType> seen;
    auto* p = scene.CreateObject("Sprite").AddComponent<PaintOnly>();
    p->draw = [&] { seen.push_back(GuiEvent::current().type); };
    int behind = 0;
    Probe("Button", [&] {
        if (Gui::Button({0, 0, 100, 100}, "b")) ++behind;
    });
    Start();
    Frame([] {
        Input::InjectMouseButton(0, true, {50, 50});
        Input::InjectMouseButton(0, false, {50, 50});
    });
    // This frame has four passes, for layout, press, release and repaint, and the sprite is called
    // in just the last.
    EXPECT_EQ(seen, (std::vector<EventType>{EventType::Repaint}));
    // The sprite covers nothing as far as input goes: the button is clicked although both are at
    // depth 0.
    EXPECT_EQ(behind, 1);
}

TEST_F(GuiFixture, ChangesInPlayAreSeenInTheSameFrame) {
    // Captured by reference in A's function before it has a value. That works because A uses it
    // only once hideB is set, long after B exists.
    GuiProbe* b = nullptr;
    int bPaints = 0;
    bool hideB = false;
    Probe("A", [&] {
        if (IsRepaint() && hideB) b->SetEnabled(false);
    });
    b = Probe("B", [&] {
        if (IsRepaint()) ++bPaints;
    });
    Start();
    Frame();
    Frame();
    EXPECT_EQ(bPaints, 2);
    hideB = true;
    // A comes before B in the scene at the same depth, so B is switched off in the very repaint
    // pass that would have reached it.
    Frame();  // A turns B off before B's turn: B is not painted
    EXPECT_EQ(bPaints, 2);
    hideB = false;
    b->SetEnabled(true);
    Frame();
    EXPECT_EQ(bPaints, 3);
    int cPaints = 0;
    Probe("C", [&] {
        if (IsRepaint()) ++cPaints;
    });
    Frame();  // not started yet
    EXPECT_EQ(cPaints, 0);
    // The scene is already active, so a component added in play needs only this to join the next
    // frame.
    scene.RunStarts();
    Frame();
    EXPECT_EQ(cPaints, 1);
}

TEST_F(GuiFixture, WrappedTextIsLaidOutOncePerDevice) {
    FakeBackend backend;
    Runtime runtime(backend);
    TextLayoutCache& cache = backend.g.textLayouts();
    GuiStyle s;
    s.fontSize = 10;  // 7 px a character
    // "aa bb" takes 35 px of the 38 allowed, and the whole text would take 56. The reference is
    // kept to show below that an equal request returns the very same entry instead of a new
    // layout.
    const std::vector<std::string>& lines = cache.Lines(backend.g, "aa bb cc", 10, false, 38);
    EXPECT_EQ(lines, (Strings{"aa bb", "cc"}));
    EXPECT_EQ(lines, s.WrapLines("aa bb cc", 38));
    const std::size_t entries = cache.size();
    EXPECT_EQ(&cache.Lines(backend.g, "aa bb cc", 10, false, 38), &lines);  // the same entry
    // Two lines of 13 px, as the fake device measures them.
    EXPECT_EQ(s.CalcHeight("aa bb cc", 38), 26);
    EXPECT_EQ(cache.Lines(backend.g, "aa bb cc", 10, true, 38), (Strings{"aa", "bb", "cc"}));  // bold is wider: 40 px
    // Bold is part of what tells entries apart: the same text and width wrap differently, so the
    // two must not share a layout.
    EXPECT_GT(cache.size(), entries);
    // Adds far more different texts than the cache keeps, so it has to discard old entries.
    // `lines` may go with them and must not be used after this.
    for (std::size_t i = 0; i < 2 * TextLayoutCache::kMaxEntries; ++i)
        cache.Lines(backend.g, std::to_string(i), 10, false, 0);
    EXPECT_LE(cache.size(), 2 * TextLayoutCache::kMaxEntries);
}

TEST(GuiStyleReflect, FieldsAndAnchorNames) {
    const EnumInfo& info = EnumTraits<TextAnchor>::Info();
    // Starts at a value that no anchor is expected to have, so a lookup that left it untouched
    // would be noticed.
    int v = -1;
    ASSERT_TRUE(info.ValueOf("LowerCenter", v));
    EXPECT_EQ(static_cast<TextAnchor>(v), TextAnchor::LowerCenter);
    EXPECT_STREQ(info.NameOf(static_cast<int>(TextAnchor::MiddleRight)), "MiddleRight");
    EXPECT_EQ(info.members.size(), 9u);

    testsupport::FieldNames r;
    GuiStyle s;
    // FieldNames collects the names in the order in which Reflect reports them, so adding,
    // renaming or moving a field means changing the list below as well.
    s.Reflect(r);
    EXPECT_EQ(r.names, (Strings{"fontSize", "bold", "textColor", "alignment", "wordWrap", "padding", "margin",
                                "background", "backgroundColor", "fixedWidth", "fixedHeight"}));
}

}  // namespace
