#include <gtest/gtest.h>
#include <cairo.h>

#include <cstring>
#include <memory>
#include <utility>
#include <string>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/DoorPainter.h"
#include "tools/artgen/FigureStyle.h"

namespace {

using artgen::ItemLook;

// Pixels in which one cell of a door pass differs from the same cell with
// nobody passing: how much of the character it shows.
int FigurePixels(const std::string& drawing, const std::string& look, int frame, int frames,
                 const artgen::FigureStyle& who) {
    auto paint = [&](const artgen::FigureStyle* actor) {
        auto canvas = std::make_unique<artgen::Canvas>(300, 240);
        cairo_translate(canvas->cr(), 150, 220);
        ItemLook l;
        l.drawing = drawing;
        l.look = look;
        l.frame = frame;
        l.frames = frames;
        l.actor = actor;
        artgen::DoorPainter::Paint(canvas->cr(), l);
        cairo_surface_flush(canvas->surface());
        return canvas;
    };
    const auto with = paint(&who);
    const auto without = paint(nullptr);
    const int stride = cairo_image_surface_get_stride(with->surface());
    const unsigned char* a = cairo_image_surface_get_data(with->surface());
    const unsigned char* b = cairo_image_surface_get_data(without->surface());
    int differ = 0;
    for (int y = 0; y < with->height(); ++y)
        for (int x = 0; x < with->width(); ++x)
            differ += std::memcmp(a + y * stride + 4 * x, b + y * stride + 4 * x, 4) != 0;
    return differ;
}

// He leaves by one door of a pair while he comes out of its partner, both
// passes playing at once: in no frame may both doors show him.
TEST(DoorPainter, APairOfSideDoorsShowsThePassingCharacterOnce) {
    constexpr int kFrames = 14;
    constexpr int kSeen = 40;  // a few pixels of a hand or a shoe
    for (const char* kind : {"grumbold", "pranko"}) {
        const artgen::FigureStyle who = artgen::FigureStyle::ForKind(kind);
        for (const auto& [leaving, entering] : {std::pair{"door_left", "door_right"}, std::pair{"door_right", "door_left"}}) {
            int leaveFrames = 0, enterFrames = 0;
            for (int f = 0; f < kFrames; ++f) {
                SCOPED_TRACE(std::string(kind) + " from " + leaving + ", frame " + std::to_string(f));
                const bool out = FigurePixels(leaving, "leave", f, kFrames, who) > kSeen;
                const bool in = FigurePixels(entering, "enter", f, kFrames, who) > kSeen;
                EXPECT_FALSE(out && in) << "drawn twice";
                leaveFrames += out;
                enterFrames += in;
            }
            EXPECT_GE(leaveFrames, 4) << kind << ": he is seen going in";
            EXPECT_GE(enterFrames, 4) << kind << ": he is seen coming out";
        }
    }
}

}  // namespace
