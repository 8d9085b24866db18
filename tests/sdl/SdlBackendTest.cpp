/*
 * Runs the SDL backend on the offscreen video driver and checks it by its results: a draw list is
 * presented, the frame is saved as a PNG, and the decoded pixels are compared with what the
 * commands asked for. SdlBackendTest owns the backend and a scratch folder; a test that draws
 * calls Open first, because Shot presents through the backend that Open made. SdlInputTest builds
 * on it, hands made-up SDL events straight to the event pump and reads the result from the static
 * Input state. The audio tests need no window and play WAV bytes built in memory, moving the clock
 * by hand where time matters.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/gui/DrawList.h"
#include "engine/input/Input.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Vfs.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlFactory.h"
#include "engine/sdl/SdlGraphics.h"
#include "engine/sdl/SdlMeasureBackend.h"
#include "engine/sdl/SdlTextCache.h"
#include "../support/ScratchFolder.h"

using namespace engine;

namespace {

// Channels are int and not bytes, so that the stream operator prints them as numbers rather than
// characters.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// GoogleTest picks this up when an EXPECT_EQ fails and prints a colour as (255,0,0); without it
// the message would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

// Scaled pictures are filtered, so a texel's colour may be off by a few steps.
::testing::AssertionResult Near(const Rgb& got, const Rgb& want) {
    // Each channel is judged on its own and may be off by up to 8: for a wanted 255, 247 still
    // passes and 246 does not.
    if (std::abs(got.r - want.r) <= 8 && std::abs(got.g - want.g) <= 8 && std::abs(got.b - want.b) <= 8)
        return ::testing::AssertionSuccess();
    std::ostringstream s;
    // The text is built in a plain stream first, so that the colours go through the operator
    // above.
    s << got << " is not near " << want;
    return ::testing::AssertionFailure() << s.str();
}

// A decoded screenshot.
class Picture {
public:
    // A file that cannot be loaded leaves surface_ null, so ok() has to be checked before a size
    // or a pixel is read. The conversion to RGB24 gives three bytes a pixel whatever format the
    // PNG decoded to, and At relies on that.
    explicit Picture(const std::string& path) {
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (raw) {
            surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
            // The conversion made a new surface, so the decoded one is let go here and the
            // destructor has only surface_ to free.
            SDL_FreeSurface(raw);
        }
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    // The surface has one owner, and a copy would free it twice. Deleting the copy also leaves no
    // move, so a function can return a Picture only by building it in the return statement, as the
    // frame lambda further down does.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb At(int x, int y) const {
        // Rows are stepped by pitch and not by width * 3, because SDL may pad the end of a row.
        const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 3;
        return {p[0], p[1], p[2]};
    }
    // Pixels brighter than mid-grey inside [x0,x1) x [y0,y1).
    int BrightIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Rgb c = At(x, y);
                // Bright means a channel sum above 384: white has 765 and counts, pure red has 255
                // and does not.
                if (c.r + c.g + c.b > 3 * 128) ++n;
            }
        return n;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// GoogleTest builds a new fixture object for each test, so neither the folder nor the backend
// carries over from one test to the next. There is no backend until a test calls Open.
class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver name when its video starts, so this has to come before Open. The
        // last argument replaces a value already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        dir_ = scratch_.path();
    }
    void TearDown() override {
        // Shuts the backend down before the fixture's members are destroyed. It does nothing for
        // tests that made no backend or have already reset it.
        backend_.reset();
    }

    // Software rendering, no audio and a fixed step keep the results free of the graphics card,
    // the sound device and the clock. A second call in one test replaces the backend, but the new
    // one is created before the old one is destroyed, so both live for a moment. The returned
    // reference is good only as long as backend_ holds that backend.
    SdlGraphics& Open(int w = 320, int h = 200, std::size_t pictureBudget = SdlOptions{}.pictureBudgetBytes) {
        SdlOptions o;
        o.width = w;
        o.height = h;
        o.pictureBudgetBytes = pictureBudget;
        o.software = true;
        o.audio = false;
        o.fixedStep = 1.0 / 60;
        backend_ = SdlBackend::Create(o);
        EXPECT_TRUE(backend_) << "no offscreen SDL backend";
        return backend_->sdlGraphics();
    }

    // Takes the list as it stands, so a test about depth sorts it first. Shots with the default
    // name share one path, which does no harm because a Picture reads the file into memory as soon
    // as it is built.
    std::string Shot(const DrawList& list, const char* name = "shot.png") {
        SdlGraphics& g = backend_->sdlGraphics();
        g.Present(list);
        std::string path = (dir_ / name).string();
        EXPECT_TRUE(g.SaveScreenshot(path));
        return path;
    }

    // Colour channels run from 0 to 1, so {1, 0, 0, 1} reads back as (255,0,0). A lower depth lies
    // further to the front.
    static DrawCommand Fill(Rect r, Color c, float depth = 0) {
        DrawCommand d;
        d.kind = DrawCommand::Kind::Fill;
        d.rect = r;
        d.color = c;
        d.depth = depth;
        return d;
    }
    // Colour, depth and word wrap stay at DrawCommand's defaults; a test that needs other values
    // sets them on the returned command.
    static DrawCommand Text(Rect r, std::string text, int size = 24, TextAnchor a = TextAnchor::UpperLeft) {
        DrawCommand d;
        d.kind = DrawCommand::Kind::Text;
        d.rect = r;
        d.text = std::move(text);
        d.fontSize = size;
        d.alignment = a;
        return d;
    }

    // Members are destroyed in reverse order, so declared here the folder outlives the backend.
    testsupport::ScratchFolder scratch_{"pranko-sdl"};
    std::filesystem::path dir_;
    std::unique_ptr<SdlBackend> backend_;
};

TEST_F(SdlBackendTest, FrameWithFillAndTextGivesScreenshotOfTheWindowSize) {
    // The second round opens its backend while the first is still alive, so this also covers
    // replacing a running one.
    for (auto [w, h] : {std::pair{800, 600}, std::pair{320, 200}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Open(w, h);
        DrawList list;
        list.Add(Fill({10, 10, 100, 50}, {1, 0, 0, 1}));
        list.Add(Text({10, 100, 200, 40}, "Pranko"));
        list.Sort();
        Picture pic(Shot(list));
        ASSERT_TRUE(pic.ok());
        EXPECT_EQ(pic.width(), w);
        EXPECT_EQ(pic.height(), h);
        EXPECT_EQ(pic.At(50, 30), (Rgb{255, 0, 0}));
        EXPECT_EQ(pic.At(5, 5), (Rgb{0, 0, 0}));
        // Counting bright pixels instead of comparing letter shapes lets the test pass with
        // whatever font is installed.
        EXPECT_GT(pic.BrightIn(10, 100, 210, 140), 50) << "the text left no mark";
        EXPECT_EQ(pic.BrightIn(210, 100, w, 140), 0) << "text outside its line";
    }
}

// A window made larger (by the player, full screen, a hi-DPI screen) shows
// the frame scaled while the scene laid out for the old size plays on; the
// next scene takes the window's own pixels, so a fill lands on the very
// pixels it names and text is rasterised for them.
TEST_F(SdlBackendTest, AResizedWindowIsDrawnAtItsNewPixelSizeFromTheNextScene) {
    SdlGraphics& g = Open(320, 200);
    SDL_SetWindowSize(g.window(), 1280, 800);
    // Lets the backend take in the window events of the resize before its size and pointer map are
    // read.
    backend_->PollEvents();
    EXPECT_EQ(g.width(), 320) << "the running scene keeps its layout";
    const SdlGraphics::PointerMap before = g.pointerMap();
    // The pointer map turns window units into frame pixels. Both shapes are 8:5, so there are no
    // bands, and 320 over 1280 gives a scale of 0.25: the window's (640, 400) becomes (160, 100).
    EXPECT_FLOAT_EQ(640 * before.scaleX + before.offsetX, 160) << "the window's middle is the frame's";
    EXPECT_FLOAT_EQ(400 * before.scaleY + before.offsetY, 100);

    g.AdoptWindowSize();
    EXPECT_EQ(g.width(), 1280);
    EXPECT_EQ(g.height(), 800);
    DrawList list;
    list.Add(Fill({1000, 600, 40, 40}, {1, 0, 0, 1}));
    list.Sort();
    Picture pic(Shot(list));
    ASSERT_TRUE(pic.ok());
    EXPECT_EQ(pic.width(), 1280);
    EXPECT_EQ(pic.height(), 800);
    // In a 320x200 frame stretched by four, a fill at x = 1000 would lie outside the picture and
    // leave no red at all. The second point is ten pixels left of the fill and has to stay black.
    EXPECT_EQ(pic.At(1020, 620), (Rgb{255, 0, 0}));
    EXPECT_EQ(pic.At(990, 620), (Rgb{0, 0, 0})) << "not scaled from the opening size";
    const SdlGraphics::PointerMap after = g.pointerMap();
    // Frame and window now have the same size, so the map changes nothing and 640 stays 640.
    EXPECT_FLOAT_EQ(640 * after.scaleX + after.offsetX, 640);
    const auto placement = g.placement();
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->width, 1280) << "the windowed size is what is remembered";
}

// A frame of another shape sits letterboxed in the middle of the window.
TEST_F(SdlBackendTest, AFrameOfAnotherShapeIsLetterboxed) {
    SdlGraphics& g = Open(320, 200);
    SDL_SetWindowSize(g.window(), 640, 800);
    backend_->PollEvents();
    // The 320x200 frame fits the 640x800 window at twice its size, 640x400, which leaves bands of
    // 200 above and below. Going back, the scale is 0.5 and the vertical offset -100, so window y
    // = 400 gives 100 and y = 200, the frame's upper edge, gives 0.
    const SdlGraphics::PointerMap m = g.pointerMap();
    EXPECT_FLOAT_EQ(m.scaleX, 0.5f);
    EXPECT_FLOAT_EQ(m.scaleY, 0.5f);
    EXPECT_FLOAT_EQ(400 * m.scaleY + m.offsetY, 100) << "the bands above and below are not the frame";
    EXPECT_FLOAT_EQ(200 * m.scaleY + m.offsetY, 0);
}

TEST_F(SdlBackendTest, FullScreenFillsTheDisplayAndComesBackToTheWindow) {
    SdlGraphics& g = Open(320, 200);
    // The size to expect is asked of SDL, because the offscreen display's size is the driver's
    // choice and not the test's.
    SDL_DisplayMode mode{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0) << SDL_GetError();
    // As with a resize, the frame takes the new size only when it is adopted, so each switch is
    // followed by a poll and then AdoptWindowSize.
    g.SetFullscreen(true);
    backend_->PollEvents();
    EXPECT_TRUE(g.fullscreen());
    g.AdoptWindowSize();
    EXPECT_EQ(g.width(), mode.w);
    EXPECT_EQ(g.height(), mode.h);
    ASSERT_TRUE(g.placement());
    EXPECT_EQ(g.placement()->width, 320) << "full screen keeps the window's own size for later";
    g.SetFullscreen(false);
    backend_->PollEvents();
    g.AdoptWindowSize();
    EXPECT_FALSE(g.fullscreen());
    EXPECT_EQ(g.width(), 320);
}

TEST_F(SdlBackendTest, LowerDepthIsDrawnOverHigherWhateverTheCallOrder) {
    Open();
    DrawList list;
    list.Add(Fill({0, 0, 100, 100}, {0, 1, 0, 1}, -5));  // front, called first
    list.Add(Fill({50, 50, 100, 100}, {0, 0, 1, 1}, 10));
    list.Add(Fill({40, 40, 20, 20}, {1, 1, 1, 0.5f}, 20));  // behind both, hidden
    list.Sort();
    Picture pic(Shot(list));
    ASSERT_TRUE(pic.ok());
    // The first point lies in both the green and the blue square, and green wins by its depth of
    // -5 although it was added first. The second lies in blue alone. At the third, the
    // half-transparent white would turn green into about (128,255,128) if it were painted in call
    // order.
    EXPECT_EQ(pic.At(75, 75), (Rgb{0, 255, 0}));
    EXPECT_EQ(pic.At(125, 125), (Rgb{0, 0, 255}));
    EXPECT_EQ(pic.At(45, 45), (Rgb{0, 255, 0}));
}

TEST_F(SdlBackendTest, TexturesHonourUvColourMatrixAndClip) {
    SdlGraphics& g = Open();
    // 2x2 picture, rows from the top: red green / blue white.
    std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::shared_ptr<void> native;
    // Four pixels of four bytes each, so the vector has to hold 16 bytes.
    ASSERT_TRUE(g.CreateTextureRGBA(2, 2, rgba, native));
    auto tex = std::make_shared<Texture>("quad", 2, 2, native);

    // The uv rectangle counts from the bottom-left corner while the picture's rows count from the
    // top. So {0, 0.5, 1, 0.5} is the top row, red then green, and {0, 0, 0.5, 0.5} is the blue
    // texel.
    struct Case {
        const char* name;
        Rect uv;
        // Products apply from right to left. In the mirrored case the red at x = 25 moves to -25,
        // is flipped to 25 and moved back to 75, which is why the right-hand pixel is red.
        Matrix2D matrix;
        // Multiplies the texel: green under {1, 0, 0, 1} keeps nothing and comes out black.
        Color color;
        bool clipped;
        Rgb atLeft, atRight;  // pixels at (25,50) and (75,50) of a 100x100 draw at the origin
    };
    const Case cases[] = {
        {"bottom-left quarter is blue", {0, 0, 0.5f, 0.5f}, {}, {1, 1, 1, 1}, false, {0, 0, 255}, {0, 0, 255}},
        {"top row: red then green", {0, 0.5f, 1, 0.5f}, {}, {1, 1, 1, 1}, false, {255, 0, 0}, {0, 255, 0}},
        {"colour tints", {0, 0.5f, 1, 0.5f}, {}, {1, 0, 0, 1}, false, {255, 0, 0}, {0, 0, 0}},
        {"mirrored about the centre", {0, 0.5f, 1, 0.5f},
         Matrix2D::Translate(50, 0) * Matrix2D::Scale(-1, 1) * Matrix2D::Translate(-50, 0), {1, 1, 1, 1}, false,
         {0, 255, 0}, {255, 0, 0}},
        {"turned half round", {0, 0.5f, 1, 0.5f},
         Matrix2D::Translate(50, 50) * Matrix2D::Rotate(180) * Matrix2D::Translate(-50, -50), {1, 1, 1, 1}, false,
         {0, 255, 0}, {255, 0, 0}},
        {"moved right by 50", {0, 0.5f, 1, 0.5f}, Matrix2D::Translate(50, 0), {1, 1, 1, 1}, false, {0, 0, 0},
         {255, 0, 0}},
        {"clipped to the left half", {0, 0.5f, 1, 0.5f}, {}, {1, 1, 1, 1}, true, {255, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        DrawCommand d;
        d.kind = DrawCommand::Kind::Texture;
        d.rect = {0, 0, 100, 100};
        d.uv = c.uv;
        d.matrix = c.matrix;
        d.color = c.color;
        d.texture = tex;
        d.clipped = c.clipped;
        // Set in every case, but it may count only where clipped is true. The first case shows
        // this, as it expects blue at x = 75, beyond the clip's edge at 50.
        d.clip = {0, 0, 50, 200};
        list.Add(d);
        Picture pic(Shot(list));
        ASSERT_TRUE(pic.ok());
        // With two texels stretched over 100 pixels, x = 25 and x = 75 are the texels' centres,
        // where filtering mixes in the least of the neighbour.
        EXPECT_TRUE(Near(pic.At(25, 50), c.atLeft));
        EXPECT_TRUE(Near(pic.At(75, 50), c.atRight));
    }
}

TEST_F(SdlBackendTest, RotatedFillCoversItsTurnedShape) {
    Open();
    // A 100x20 bar turned 90 degrees about its centre (60,60) stands upright.
    DrawList turned;
    DrawCommand d = Fill({10, 50, 100, 20}, {1, 1, 0, 1});
    d.matrix = Matrix2D::Translate(60, 60) * Matrix2D::Rotate(90) * Matrix2D::Translate(-60, -60);
    turned.Add(d);
    Picture pic(Shot(turned));
    ASSERT_TRUE(pic.ok());
    // Lying flat the bar covers x 10 to 110 and y 50 to 70; upright it covers x 50 to 70 and y 10
    // to 110. The first two points are inside only after the turn, the last two only before it.
    EXPECT_EQ(pic.At(60, 20), (Rgb{255, 255, 0}));
    EXPECT_EQ(pic.At(60, 100), (Rgb{255, 255, 0}));
    EXPECT_EQ(pic.At(20, 60), (Rgb{0, 0, 0}));
    EXPECT_EQ(pic.At(100, 60), (Rgb{0, 0, 0}));
}

TEST_F(SdlBackendTest, TextIsPlacedByItsAlignment) {
    Open();
    struct Case {
        TextAnchor anchor;
        bool right, bottom;  // which half of the 300x160 box holds the text
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, false, false},
        {TextAnchor::UpperRight, true, false},
        {TextAnchor::LowerLeft, false, true},
        {TextAnchor::LowerRight, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        DrawList list;
        list.Add(Text({10, 20, 300, 160}, "Hi", 20, c.anchor));
        Picture pic(Shot(list));
        ASSERT_TRUE(pic.ok());
        // The box runs from 10 to 310 across and from 20 to 180 down, so its halves meet at x =
        // 160 and y = 100.
        int x0 = c.right ? 160 : 10, x1 = c.right ? 310 : 160;
        int y0 = c.bottom ? 100 : 20, y1 = c.bottom ? 180 : 100;
        EXPECT_GT(pic.BrightIn(x0, y0, x1, y1), 10);
        // If the expected quarter holds as many bright pixels as the whole frame, there are none
        // anywhere else.
        EXPECT_EQ(pic.BrightIn(0, 0, 320, 200), pic.BrightIn(x0, y0, x1, y1)) << "text outside its corner";
    }
    // Centred text keeps clear of both edges.
    DrawList list;
    list.Add(Text({10, 20, 300, 160}, "Hi", 20, TextAnchor::MiddleCenter));
    Picture pic(Shot(list));
    // The box's centre is (160, 100). The ink has to be in the 100x40 area around it, and the
    // strips 100 wide at either side have to be empty.
    EXPECT_GT(pic.BrightIn(110, 80, 210, 120), 10);
    EXPECT_EQ(pic.BrightIn(10, 20, 110, 180), 0);
    EXPECT_EQ(pic.BrightIn(210, 20, 310, 180), 0);
}

TEST_F(SdlBackendTest, WordWrapBreaksLongTextIntoLinesInsideTheWidth) {
    SdlGraphics& g = Open();
    // The same command is drawn twice and only wordWrap differs, so what differs between the two
    // pictures comes from wrapping.
    DrawCommand d = Text({10, 10, 120, 180}, "one two three four five six", 18);
    DrawList flat;
    flat.Add(d);
    Picture one(Shot(flat, "flat.png"));
    d.wordWrap = true;
    DrawList wrapped;
    wrapped.Add(d);
    Picture many(Shot(wrapped, "wrapped.png"));
    ASSERT_TRUE(one.ok() && many.ok());
    int line = static_cast<int>(g.LineHeight(18));
    // Without wrapping everything stays on the first line, so nothing is bright below 10 + line.
    // The rectangle's width does not cut the text off, as the next check shows.
    EXPECT_EQ(one.BrightIn(0, 10 + line, 320, 200), 0);
    EXPECT_GT(one.BrightIn(130, 0, 320, 200), 0) << "unwrapped text runs past the width";
    EXPECT_GT(many.BrightIn(0, 10 + 2 * line, 320, 200), 0) << "wrapped text has at least three lines";
    // The box ends at x = 130; starting at 131 leaves one pixel of slack for the edge of a glyph.
    EXPECT_EQ(many.BrightIn(131, 0, 320, 200), 0);
}

TEST_F(SdlBackendTest, TextMeasuresFromTheFont) {
    SdlGraphics& g = Open();
    // Widths are compared with each other and not with fixed numbers, because the metrics depend
    // on the installed font. Bold may be exactly as wide as regular, hence the weaker comparison
    // for it.
    EXPECT_GT(g.MeasureText("wide wide wide", 20, false).x, g.MeasureText("wide", 20, false).x);
    EXPECT_GE(g.MeasureText("Bold", 20, true).x, g.MeasureText("Bold", 20, false).x);
    EXPECT_GT(g.LineHeight(40), g.LineHeight(12));
    EXPECT_EQ(g.MeasureText("", 20, false).x, 0);
}

// A string table gone wrong: a text of megabytes is left out, told once,
// and the texts around it still draw.
TEST_F(SdlBackendTest, ALineTooLongToReadIsLeftOutAndToldOnce) {
    SdlGraphics& g = Open();
    std::string huge;
    // The shift binds before the comparison, so this makes 2,097,152 rounds of five characters,
    // about 10 MB of text.
    for (int i = 0; i < 2 << 20; ++i) huge += "Play ";
    DrawList list;
    list.Add(Text({10, 10, 200, 40}, huge));
    DrawCommand wrapped = Text({300, 10, 200, 40}, huge);
    wrapped.wordWrap = true;  // would break into a hundred thousand lines
    list.Add(wrapped);
    list.Add(Text({10, 50, 200, 10}, std::string(10000, 'm'), 8));  // one line too long, the text not
    list.Add(Text({10, 100, 200, 40}, "Pranko"));
    list.Sort();
    // Opened only after the list is built, so the count below covers the drawing and the
    // measuring.
    engine::LogCapture log;
    for (int frame = 0; frame < 3; ++frame) {
        Picture pic(Shot(list));
        ASSERT_TRUE(pic.ok());
        EXPECT_EQ(pic.BrightIn(0, 0, 800, 60), 0) << "the long line is drawn as nothing";
        EXPECT_GT(pic.BrightIn(10, 100, 210, 140), 50) << "the next line still draws";
    }
    // Measuring follows the same rule as drawing: a text that is left out has no width.
    EXPECT_EQ(g.MeasureText(huge, 20, false).x, 0);
    int told = 0;
    for (const auto& r : log.records()) told += r.text.find("too long to draw") != std::string::npos;
    // Two commands and the measuring share the huge text and three frames repeat it, yet it brings
    // one message. The 10,000 letters bring the other.
    EXPECT_EQ(told, 2) << "once for the megabytes, once for the long line";
    for (const auto& r : log.records()) EXPECT_LT(r.text.size(), 1000u) << "the log gets the start only";
}

TEST_F(SdlBackendTest, TextCacheStaysBounded) {
    SdlGraphics& g = Open();
    DrawList list;
    // Every line gets a text of its own, so no two can share a cache entry and the list needs 40
    // entries more than the cache may hold.
    for (std::size_t i = 0; i < SdlTextCache::kMaxLines + 40; ++i)
        list.Add(Text({0, 0, 50, 20}, std::string("n").append(std::to_string(i)), 10));
    g.Present(list);
    EXPECT_EQ(g.cachedTextLines(), SdlTextCache::kMaxLines);
    // The cache holds at most kMaxLines of these lines, so at least 40 have to be made anew in
    // this frame, and the count must still not grow.
    g.Present(list);  // a frame with more lines than the cache still draws
    EXPECT_EQ(g.cachedTextLines(), SdlTextCache::kMaxLines);
}

TEST_F(SdlBackendTest, WithoutAnyFontTheWindowIsRefusedWithAClearMessage) {
    // A font configuration that knows one empty folder: no font at all.
    std::filesystem::create_directories(dir_ / "nofonts");
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before Create reads it. The cache folder is inside the scratch folder too, which keeps the
    // user's own font cache out of the test.
    std::ofstream(dir_ / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << (dir_ / "nofonts").string()
                                       << "</dir><cachedir>" << (dir_ / "cache").string()
                                       << "</cachedir></fontconfig>\n";
    LogCapture log;
    SdlOptions o;
    o.width = 100;
    o.height = 100;
    o.software = true;
    o.audio = false;
    o.fontConfigFile = (dir_ / "fonts.conf").string();
    SdlFailure failure = SdlFailure::None;
    // The empty result says only that there is no backend; the reason comes back through the
    // second argument.
    EXPECT_FALSE(SdlBackend::Create(o, &failure));
    EXPECT_EQ(failure, SdlFailure::NoFonts);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no font found"));
    EXPECT_FALSE(CreateSdlMeasureBackend(o)) << "content checks cannot measure without a font either";
}

TEST_F(SdlBackendTest, FontsComeByFamilyNameWithFallbacksForOtherScripts) {
    SdlOptions o;
    // The first name does not exist, so the test passes only if the search goes on to the next
    // family in the list. No window is opened here: measuring has a backend of its own.
    o.fontFamilies = {"No Such Family Anywhere", "DejaVu Sans"};
    auto backend = SdlMeasureBackend::Create(o);
    ASSERT_TRUE(backend) << "scripts/setup installs fonts-dejavu-core";
    SdlMeasureDevice& m = backend->measure();
    EXPECT_EQ(m.MissingGlyphs("Spielen, Grüße"), 0u);
    // The main font has no Japanese; the fallback font draws it, not boxes.
    EXPECT_EQ(m.MissingGlyphs("あそぶ 設定"), 0u) << "scripts/setup installs fonts-droid-fallback";
    // Two characters at size 20 have to come out wider than 20. Together with the glyph count this
    // shows that they really add to the width.
    EXPECT_GT(m.MeasureText("設定", 20, false).x, 20);
    EXPECT_GT(m.MeasureText("Play 設定", 20, false).x, m.MeasureText("Play", 20, false).x);

    o.fallbackFamilies.clear();
    o.fontFamilies = {"DejaVu Sans"};
    auto lone = SdlMeasureBackend::Create(o);
    ASSERT_TRUE(lone);
    // Without a named fallback, fontconfig's choice for Japanese still serves.
    EXPECT_EQ(lone->measure().MissingGlyphs("設定"), 0u);
}

TEST_F(SdlBackendTest, ALineMixingScriptsIsDrawnOnOneBaseline) {
    SdlGraphics& g = Open();
    DrawList list;
    list.Add(Fill({0, 0, 320, 200}, {0, 0, 0, 1}));
    DrawCommand line = Text({10, 10, 300, 40}, "Play 設定", 20);
    line.color = {1, 1, 1, 1};
    list.Add(line);
    Picture pic(Shot(list));
    ASSERT_TRUE(pic.ok());
    // The runs are split at the measured width of the Latin part, its trailing space included. The
    // text starts at x = 10, so that is added to both positions.
    const int latin = 10 + static_cast<int>(g.MeasureText("Play ", 20, false).x);
    const int end = 10 + static_cast<int>(g.MeasureText("Play 設定", 20, false).x);
    EXPECT_GT(pic.BrightIn(10, 10, latin, 40), 20) << "the latin run";
    EXPECT_GT(pic.BrightIn(latin, 10, end, 40), 40) << "the CJK run, from the fallback font";
    // The cast above drops the fraction of the width, so the empty area begins two pixels further
    // right.
    EXPECT_EQ(pic.BrightIn(end + 2, 0, 320, 200), 0) << "nothing past the measured width";
}

TEST_F(SdlBackendTest, PicturesDecodeFromBytesAndBadBytesAreRefused) {
    SdlGraphics& g = Open();
    // Make a real PNG through the screenshot path, then load it back as bytes.
    DrawList list;
    list.Add(Fill({0, 0, 320, 200}, {0, 0.5f, 1, 1}));
    std::string path = Shot(list);
    std::ifstream in(path, std::ios::binary);
    // The empty braces stand for the end-of-stream iterator, so the whole file is read.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    int w = 0, h = 0;
    std::shared_ptr<void> native;
    ASSERT_TRUE(g.CreateTexture("shot", bytes, w, h, native));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 200);
    EXPECT_NE(native, nullptr);

    LogCapture log;
    std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    // Nine letters are not a picture in any format: the call returns false and the warning carries
    // the name, which is how a bad file can be found.
    EXPECT_FALSE(g.CreateTexture("Sprites/Junk", junk, w, h, native));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sprites/Junk"));
}

// A picture let go after the backend has gone reaches for nothing of it: SDL
// reports no invalid texture or renderer on the way. The test holds SDL up
// itself, so that what SDL reports is still there to read.
TEST_F(SdlBackendTest, TexturesOutlivingTheBackendAreSafe) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SdlGraphics& g = Open();
    std::shared_ptr<void> native;
    ASSERT_TRUE(g.CreateTextureRGBA(1, 1, {1, 2, 3, 4}, native));
    // Clears what earlier calls may have left behind, so that an error read below can only come
    // from the shutdown or from letting go of the picture.
    SDL_ClearError();
    backend_.reset();
    EXPECT_STREQ(SDL_GetError(), "") << "the backend's shutdown";
    native.reset();  // must not touch the destroyed renderer
    EXPECT_STREQ(SDL_GetError(), "") << "letting go of the picture";
    // SDL counts the starts of a subsystem, so the start at the top of the test needs this
    // matching end.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(SdlBackendTest, PicturesAreHeldUntilTheirLastHolderLetsGo) {
    SdlGraphics& g = Open();
    std::shared_ptr<void> native;
    // A picture of 3x2 pixels at four bytes each makes the 24 bytes counted below.
    ASSERT_TRUE(g.CreateTextureRGBA(3, 2, std::vector<uint8_t>(24, 255), native));
    EXPECT_EQ(g.liveTextures(), 1u);
    EXPECT_EQ(g.liveTextureBytes(), 24u);
    {
        DrawList list;
        DrawCommand c;
        c.kind = DrawCommand::Kind::Texture;
        c.rect = {0, 0, 30, 20};
        // The handle moves into the texture and the command then moves into the list, so the list
        // is the only holder on the test's side. A copy kept in the test would keep the picture
        // alive and spoil the count at the end.
        c.texture = std::make_shared<Texture>("Sprites/Sheet", 3, 2, std::move(native));
        list.Add(std::move(c));
        g.Present(list);
        g.Present(list);
        list.Clear();  // the frame is gone: only the device could still hold the picture
    }
    EXPECT_EQ(g.liveTextures(), 0u) << "the device kept a frame's picture";
    EXPECT_EQ(g.liveTextureBytes(), 0u);
}

// Content pictures: decoded on their first draw; over the budget the least
// recently drawn go (never one on show) and come back when drawn again.
TEST_F(SdlBackendTest, ContentPicturesDecodeWhenDrawnAndTheLeastRecentlyDrawnGoOverBudget) {
    // The budget is 256,000 bytes, exactly one full-frame picture, so a second picture always goes
    // over it.
    constexpr std::size_t kOnePicture = 320 * 200 * 4;
    SdlGraphics& g = Open(320, 200, kOnePicture);
    // Draws a plain fill and returns the bytes of its screenshot, which gives real PNG files
    // without storing any next to the tests.
    auto png = [&](Color c, const char* name) {
        DrawList list;
        list.Add(Fill({0, 0, 320, 200}, c));
        std::ifstream in(Shot(list, name), std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
    };
    testsupport::ScratchFolder content{"pranko-sdl-content"};
    const std::vector<uint8_t> red = png({1, 0, 0, 1}, "red.png"), green = png({0, 1, 0, 1}, "green.png");
    // The PNG signature takes 8 bytes and the header chunk 25, together 33. The size can therefore
    // be read, while the letters that follow are no valid chunk, so decoding the pixels fails.
    std::vector<uint8_t> broken(red.begin(), red.begin() + 33);  // a whole header, no pixels
    broken.insert(broken.end(), 64, 'x');
    std::filesystem::create_directories(content / "Sprites");
    auto write = [&](const char* file, const std::vector<uint8_t>& bytes) {
        std::ofstream(content / file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                               static_cast<std::streamsize>(bytes.size()));
    };
    write("Sprites/Red.png", red);
    write("Sprites/Green.png", green);
    write("Sprites/Broken.png", broken);
    ASSERT_TRUE(Vfs::Init(nullptr));
    // The names given to CreateTexture below are the files' paths under this folder.
    ASSERT_TRUE(Vfs::Mount(content.path().string()));
    auto load = [&](const char* file, const std::vector<uint8_t>& bytes) {
        int w = 0, h = 0;
        std::shared_ptr<void> native;
        // The broken picture passes as well: loading needs only the size from the header, and its
        // missing pixels show up at the first draw.
        EXPECT_TRUE(g.CreateTexture(file, bytes, w, h, native)) << file;
        EXPECT_EQ(w, 320);
        EXPECT_EQ(h, 200);
        return std::make_shared<Texture>(file, w, h, std::move(native));
    };
    auto redTex = load("Sprites/Red.png", red), greenTex = load("Sprites/Green.png", green);
    auto brokenTex = load("Sprites/Broken.png", broken);
    EXPECT_EQ(g.liveTextures(), 0u) << "loaded pictures hold no pixels until drawn";

    // Draws the given pictures over the whole frame, one upon the other, so a colour check makes
    // sense only when a single one is shown.
    auto frame = [&](std::initializer_list<TexturePtr> shown) {
        DrawList list;
        for (const TexturePtr& t : shown) {
            DrawCommand d;
            d.kind = DrawCommand::Kind::Texture;
            d.rect = {0, 0, 320, 200};
            d.texture = t;
            list.Add(std::move(d));
        }
        return Picture(Shot(list));
    };
    EXPECT_TRUE(Near(frame({redTex}).At(10, 10), {255, 0, 0}));
    EXPECT_EQ(g.liveTextures(), 1u);
    EXPECT_TRUE(Near(frame({greenTex}).At(10, 10), {0, 255, 0}));
    // Red and green together would take 512,000 bytes, twice the budget, and only green is on show
    // in this frame.
    EXPECT_EQ(g.liveTextures(), 1u) << "red, drawn least lately, went over the budget";
    frame({redTex, greenTex});
    EXPECT_EQ(g.liveTextures(), 2u) << "pictures on show stay, whatever the budget";
    EXPECT_TRUE(Near(frame({redTex}).At(10, 10), {255, 0, 0}));
    EXPECT_EQ(g.liveTextures(), 1u);
    // Only red was decoded twice, for the frame showing both. Green was still held at that point,
    // and red was still held for the frame after it.
    EXPECT_EQ(g.redecodedPictures(), 1u);

    LogCapture log;
    EXPECT_TRUE(Near(frame({brokenTex}).At(10, 10), {0, 0, 0}));
    frame({brokenTex});
    // Exactly one warning over both frames, so any other warning raised while they are drawn would
    // fail this too.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "a picture that cannot be decoded is told once";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sprites/Broken.png"));

    backend_.reset();
    redTex.reset();  // the renderer is gone: the handle frees only itself
    // Vfs is shared by the whole process, so the folder mounted above is taken out again for the
    // tests that follow.
    for (const auto& p : Vfs::SearchPath()) Vfs::Unmount(p);
}

TEST_F(SdlBackendTest, ScreenshotShowsTheLastFramePresented) {
    Open();
    DrawList red, blue;
    red.Add(Fill({0, 0, 320, 200}, {1, 0, 0, 1}));
    // Blue covers only the corner up to (100, 100), so red left over from the frame before would
    // show at (200, 150).
    blue.Add(Fill({0, 0, 100, 100}, {0, 0, 1, 1}));
    backend_->sdlGraphics().Present(red);
    Picture pic(Shot(blue));
    ASSERT_TRUE(pic.ok());
    EXPECT_EQ(pic.At(50, 50), (Rgb{0, 0, 255}));
    EXPECT_EQ(pic.At(200, 150), (Rgb{0, 0, 0})) << "the frame before shows through";
}

TEST_F(SdlBackendTest, FixedStepGivesEveryFrameTheSameLength) {
    Open();
    // Asked twice with no wait between: a real clock would report almost nothing the second time.
    EXPECT_DOUBLE_EQ(backend_->FrameSeconds(), 1.0 / 60);
    EXPECT_DOUBLE_EQ(backend_->FrameSeconds(), 1.0 / 60);
}

// --- input --------------------------------------------------------------

class SdlInputTest : public SdlBackendTest {
protected:
    // Input is static, so without the reset a key held in an earlier test would still be down. The
    // height has to match the frame because y is turned over against it: an event at y = 50 is
    // read as 200 - 50 = 150.
    void SetUp() override {
        SdlBackendTest::SetUp();
        Open(320, 200);
        Input::Reset();
        Input::SetScreenHeight(200);
        Input::BeginFrame();
    }
    // Hands over one event without going through SDL's queue. What concerns the program and not
    // the game, such as quitting, comes back in a new BackendEvents, so a flag that is set comes
    // from this event alone.
    BackendEvents Feed(SDL_Event e) {
        BackendEvents out;
        backend_->events().Handle(e, out);
        return out;
    }
    // The event is zeroed first, so no modifier is held unless a test sets keysym.mod itself.
    static SDL_Event Key(SDL_Keycode k, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        return e;
    }
    // Positions are in window units and count from the top, as SDL reports them.
    static SDL_Event Button(Uint8 b, bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = b;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Finger positions are fractions of the window from 0 to 1, with 0 at the top, and not pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
};

TEST_F(SdlInputTest, KeysMapToOurCodesAndBackIsEscape) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode ours;
    };
    const Case cases[] = {{SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_a, KeyCode::A},
                          {SDLK_z, KeyCode::Z},           {SDLK_7, KeyCode::Alpha7},     {SDLK_F12, KeyCode::F12},
                          {SDLK_RETURN, KeyCode::Return}, {SDLK_LEFT, KeyCode::Left}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sdl);
        // A press or release is marked only for the frame it came in, so each event gets a frame
        // of its own. The first two cases both give Escape, and a mark left from one could
        // otherwise answer for the other.
        Input::BeginFrame();
        Feed(Key(c.sdl, true));
        EXPECT_TRUE(Input::GetKeyDown(c.ours));
        Input::BeginFrame();
        Feed(Key(c.sdl, false));
        EXPECT_TRUE(Input::GetKeyUp(c.ours));
    }
}

// F11 and Alt+Enter switch full screen and reach the game as no key; a
// plain Return is a key.
TEST_F(SdlInputTest, F11AndAltEnterAskForFullScreen) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        bool toggles;
    };
    const Case cases[] = {{SDLK_F11, KMOD_NONE, true},
                          {SDLK_RETURN, KMOD_LALT, true},
                          {SDLK_KP_ENTER, KMOD_RALT, true},
                          {SDLK_RETURN, KMOD_NONE, false},
                          {SDLK_RETURN, KMOD_LCTRL, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " mod " + std::to_string(c.mod));
        Input::BeginFrame();
        SDL_Event e = Key(c.key, true);
        e.key.keysym.mod = c.mod;
        EXPECT_EQ(Feed(e).toggleFullscreen, c.toggles);
        // This holds for every case: F11 must not show up as Return, a Return with Alt is
        // swallowed by the switch, and with Ctrl it still reaches the game.
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Return), !c.toggles);
        e = Key(c.key, false);
        e.key.keysym.mod = c.mod;
        EXPECT_FALSE(Feed(e).toggleFullscreen) << "one switch a press";
    }
}

// A hi-DPI window reports the mouse in window units; the game gets pixels.
TEST_F(SdlInputTest, MousePositionsAreInTheFramesPixels) {
    backend_->events().SetSurface(640, 400, {2, 0, 2, 0, 320, 200});
    // The pump and Input each need the frame's height, and the two have to agree for y to be
    // turned over rightly.
    Input::SetScreenHeight(400);
    Feed(Button(SDL_BUTTON_LEFT, true, 30, 50));
    // At a scale of 2 the event's (30, 50) is (60, 100) counted from the top, and y becomes 400 -
    // 100 = 300.
    EXPECT_EQ(Input::mousePosition().x, 60);
    EXPECT_EQ(Input::mousePosition().y, 300);
}

// A held pointer reports pushes in the frame's pixels and stays where it was;
// let go, the mouse goes back to places.
TEST_F(SdlInputTest, AHeldPointerReportsPushesNotPlaces) {
    backend_->events().SetSurface(640, 400, {2, 0, 2, 0, 320, 200});
    Input::SetScreenHeight(400);
    // A release moves the pointer without pressing anything; it puts it at (60, 300), where it has
    // to stay during the hold.
    Feed(Button(SDL_BUTTON_LEFT, false, 30, 50));
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 100;
    m.motion.y = 100;
    m.motion.xrel = 3;
    m.motion.yrel = -2;
    backend_->events().SetRelative(true);
    Feed(m);
    Feed(m);
    EXPECT_EQ(Input::pointerMotion(), (Vector2{12, 8})) << "twice 3 right, 2 up, at a scale of 2";
    EXPECT_EQ(Input::mousePosition(), (Vector2{60, 300}));
    backend_->events().SetRelative(false);
    Feed(m);
    // The event's place (100, 100) counts again: doubled to 200, with y = 400 - 200 = 200. It
    // still carries xrel and yrel, but outside a hold they add nothing, so the motion stays at its
    // old sum.
    EXPECT_EQ(Input::mousePosition(), (Vector2{200, 200}));
    EXPECT_EQ(Input::pointerMotion(), (Vector2{12, 8}));
    // The backend keeps the hold it was given, whether the driver could hold the pointer or not.
    backend_->SetPointerLocked(true);
    EXPECT_TRUE(backend_->pointerLocked());
    backend_->SetPointerLocked(false);
    EXPECT_FALSE(backend_->pointerLocked());
}

// The left stick moves the pointer from where the mouse left it; A taps there.
TEST_F(SdlInputTest, AGamepadsStickMovesThePointerAndATapsThere) {
    Feed(Button(SDL_BUTTON_LEFT, false, 40, 100));  // the mouse rests at (40, 100)
    // An axis event only tells how far the stick is tilted; the pointer moves when TickGamepad is
    // called with the seconds that have passed.
    auto axis = [this](Uint8 which, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = which;
        e.caxis.value = value;
        Feed(e);
    };
    axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    axis(SDL_CONTROLLER_AXIS_LEFTY, 2000);  // inside the dead zone
    backend_->events().TickGamepad(0.6);    // half the 1.2 s a full tilt takes over the height
    // The frame is 200 high and a full tilt covers that in 1.2 s, so 0.6 s moves the pointer 100
    // pixels, from 40 to 140. The small tilt on the other axis leaves y alone.
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 140);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 100);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // Ten seconds would carry it more than 1,600 pixels, so it has to stop at 319, the last column
    // of the frame.
    backend_->events().TickGamepad(10);
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 319) << "kept on the frame";

    SDL_Event a{};
    a.type = SDL_CONTROLLERBUTTONDOWN;
    a.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    Input::BeginFrame();
    Feed(a);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The button event carries no position, so the tap lands where the stick left the pointer.
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 319);
    a.type = SDL_CONTROLLERBUTTONUP;
    Input::BeginFrame();
    Feed(a);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlInputTest, AGamepadsButtonsAreTheBackKeyAndTheMenuKeys) {
    struct Case {
        Uint8 button;
        KeyCode key;
    };
    const Case cases[] = {{SDL_CONTROLLER_BUTTON_B, KeyCode::Escape},      {SDL_CONTROLLER_BUTTON_START, KeyCode::Escape},
                          {SDL_CONTROLLER_BUTTON_X, KeyCode::Return},      {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::Up},
                          {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::Down}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::Left},
                          {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::Right}};
    // B and Start both give Escape, so press and release need frames of their own here as well, or
    // a mark from one button could answer for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = c.button;
        Input::BeginFrame();
        Feed(e);
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        e.type = SDL_CONTROLLERBUTTONUP;
        Input::BeginFrame();
        Feed(e);
        EXPECT_TRUE(Input::GetKeyUp(c.key));
    }
}

TEST_F(SdlInputTest, KeyRepeatIsNotANewPress) {
    Feed(Key(SDLK_SPACE, true));
    // The new frame clears the mark of the first press, so only the repeat could set it again. The
    // key still counts as held.
    Input::BeginFrame();
    Feed(Key(SDLK_SPACE, true, true));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

TEST_F(SdlInputTest, MouseButtonsArriveWithYUpPositions) {
    Feed(Button(SDL_BUTTON_LEFT, true, 30, 50));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The event's y of 50 from the top becomes 150 from the bottom of the 200 pixel frame.
    EXPECT_EQ(Input::mousePosition().x, 30);
    EXPECT_EQ(Input::mousePosition().y, 150);
    Feed(Button(SDL_BUTTON_RIGHT, true, 30, 50));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // Two buttons are down, yet there is just one touch: not every mouse button counts as a
    // finger.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, FirstFingerDrivesTheMouseFurtherFingersAreTouches) {
    Feed(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Half of 320 is 160 and half of 200 is 100. The second finger's 0.0 is the top edge, which is
    // 200 once y counts upwards.
    EXPECT_EQ(Input::mousePosition().x, 160);
    EXPECT_EQ(Input::mousePosition().y, 100);
    Feed(Finger(SDL_FINGERDOWN, 78, 0.25f, 0.0f));
    ASSERT_EQ(Input::touchCount(), 2);
    // SDL's id 78 is reported as 1: the game sees small slot numbers and not the ids of the
    // device.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position.y, 200);

    Input::BeginFrame();
    Feed(Finger(SDL_FINGERUP, 78, 0.25f, 0.0f));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    // Lifting a further finger must not let go of the mouse button, which belongs to the first
    // finger.
    EXPECT_TRUE(Input::GetMouseButton(0));
    Feed(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // The freed finger slot goes to the next primary touch.
    Input::BeginFrame();
    // Both earlier touches ended in the frame before; once they are gone, the new finger is the
    // only touch and drives the mouse, though its id has not been seen before.
    Input::BeginFrame();
    Feed(Finger(SDL_FINGERDOWN, 79, 0.1f, 0.1f));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(SdlInputTest, QuitAndFocusAreReported) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(Feed(quit).quit);
    SDL_Event focus{};
    // SDL sends focus changes as one kind of window event; the field set below tells which change
    // it is.
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(Feed(focus).focusLost);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    EXPECT_TRUE(Feed(focus).focusGained);
}

// --- audio --------------------------------------------------------------

std::vector<uint8_t> Wav(double seconds, int rate = 8000) {
    // Builds a silent mono WAV with 16-bit samples: 0.5 s at a rate of 8000 gives 4000 samples and
    // so 8000 bytes of data.
    int samples = static_cast<int>(seconds * rate);
    // WAV stores its numbers with the lowest byte first, whatever the machine's own order: 8000,
    // which is 0x1F40, goes out as 40 1F 00 00.
    auto u32 = [](std::vector<uint8_t>& v, uint32_t x) {
        for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
    };
    auto u16 = [](std::vector<uint8_t>& v, uint16_t x) {
        v.push_back(static_cast<uint8_t>(x));
        v.push_back(static_cast<uint8_t>(x >> 8));
    };
    std::vector<uint8_t> v = {'R', 'I', 'F', 'F'};
    // Counts everything after this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the
    // data chunk's header make 36, and the samples follow. For 0.5 s that is 8036.
    u32(v, 36 + samples * 2);
    for (char c : std::string("WAVEfmt ")) v.push_back(static_cast<uint8_t>(c));
    // The format chunk's length of 16 bytes, then its fields in fixed order: PCM, one channel, the
    // sample rate, bytes per second, bytes per sample frame and bits per sample. A reader finds
    // them by position, so none may be moved or left out.
    u32(v, 16);
    u16(v, 1);
    u16(v, 1);
    u32(v, rate);
    u32(v, rate * 2);
    u16(v, 2);
    u16(v, 16);
    for (char c : std::string("data")) v.push_back(static_cast<uint8_t>(c));
    u32(v, samples * 2);
    // Zero is silence for signed 16-bit samples.
    v.resize(v.size() + samples * 2, 0);
    return v;
}

TEST(SdlAudioTest, SilentDeviceKeepsPlayStateAndClipTime) {
    // Without a device nothing plays in real time, so the positions below follow from the Advance
    // calls alone and can be checked exactly.
    SdlAudio audio(false);
    EXPECT_FALSE(audio.deviceOpen());
    double length = 0;
    std::shared_ptr<void> native;
    ASSERT_TRUE(audio.CreateClip("Sounds/Beep", Wav(0.5), length, native));
    EXPECT_NEAR(length, 0.5, 1e-3);
    AudioClip clip("Sounds/Beep", length, native);

    int once = audio.Play(clip, 1, false);
    int looped = audio.Play(clip, 2, true);
    EXPECT_NE(once, looped);
    EXPECT_TRUE(audio.IsPlaying(once));
    audio.Advance(0.3);
    EXPECT_NEAR(audio.Position(once), 0.3, 1e-9);
    audio.Advance(0.3);
    // After 0.6 s the 0.5 s clip is over. The looped one has started again and stands at 0.6 - 0.5
    // = 0.1.
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_TRUE(audio.IsPlaying(looped));
    EXPECT_NEAR(audio.Position(looped), 0.1, 1e-9);
    audio.Stop(looped);
    EXPECT_FALSE(audio.IsPlaying(looped));
    audio.SetMuted(true);
    EXPECT_TRUE(audio.muted());
    // An id that Play did not give out here is answered with false.
    EXPECT_FALSE(audio.IsPlaying(12345));
}

TEST(SdlAudioTest, DeviceWhenAvailableOrSilentOtherwise) {
    // The last argument keeps a driver already chosen in the environment; the dummy driver is used
    // only when there is none.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    LogCapture log;
    SdlAudio audio(true);
    // Both outcomes are accepted, but a device that did not open has to be told in the log. The
    // clip and the playing below have to work either way.
    if (!audio.deviceOpen()) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "playing silently"));
    }
    double length = 0;
    std::shared_ptr<void> native;
    ASSERT_TRUE(audio.CreateClip("Sounds/Long", Wav(2.0), length, native));
    EXPECT_NEAR(length, 2.0, 1e-2);
    AudioClip clip("Sounds/Long", length, native);
    int v = audio.Play(clip, 0.5f, false);
    EXPECT_TRUE(audio.IsPlaying(v));
    audio.Stop(v);
    EXPECT_FALSE(audio.IsPlaying(v));

    std::vector<uint8_t> junk(64, 7);
    // These 64 equal bytes have no WAV header. The refusal is expected only with an open device;
    // what a silent one does with them is left open here.
    if (audio.deviceOpen()) {
        EXPECT_FALSE(audio.CreateClip("Sounds/Junk", junk, length, native));
    }
}

}  // namespace
