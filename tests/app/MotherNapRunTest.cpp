#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "PngPixels.h"
#include "ProgramRun.h"

using apptest::PngPixels;
using apptest::PrankoProgram;

namespace {

// Mother walks to the armchair and dozes for four seconds from about the
// fifth second on. On screen: the bar over her head filled from the left,
// her HUD face (above Grumbold's) under the night-blue overlay from the top
// down to what is left of her nap; before and after, neither.
class MotherNapRun : public PrankoProgram {
protected:
    PngPixels Shot(double seconds) {
        const std::string png = Path("nap" + std::to_string(static_cast<int>(seconds * 10)) + ".png");
        EXPECT_EQ(Run({"--headless", "--content", std::string(PRANKO_TEST_FIXTURES) + "/cast", "--scene",
                       "MotherNap", "--seconds", std::to_string(seconds), "--screenshot", png}),
                  0);
        return PngPixels(png);
    }
    // The bar's warm fill, between its yellow top and its orange foot.
    static int Warm(const PngPixels& p, int x0, int x1) {
        int n = 0;
        for (int y = 196; y < 218; ++y)
            for (int x = x0; x < x1; ++x) {
                const long c = p.At(x, y);
                const int r = c >> 16 & 0xff, g = c >> 8 & 0xff, b = c & 0xff;
                n += r > 220 && g > 120 && b < 110;
            }
        return n;
    }
    // The night blue over her face's blue ground, in the face's rows [y0, y1)
    // (a stray edge pixel of her own picture may come near it).
    static int Night(const PngPixels& p, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 110; x < 180; ++x) {
                const long c = p.At(x, y);
                const int r = c >> 16 & 0xff, g = c >> 8 & 0xff, b = c & 0xff;
                n += std::abs(r - 82) < 20 && std::abs(g - 102) < 20 && std::abs(b - 145) < 20;
            }
        return n;
    }
};

TEST_F(MotherNapRun, HerBarAndHerFaceOverlayShowOnlyWhileSheDozes) {
    const PngPixels before = Shot(4);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(Warm(before, 390, 500), 0) << "no bar before her nap";
    EXPECT_LT(Night(before, 425, 495), 10);

    const PngPixels napping = Shot(7);
    // About half her nap is over: the fill reaches past the bar's first third,
    // not to its end; the overlay covers the top of her face, not its chin.
    EXPECT_GT(Warm(napping, 402, 430), 100);
    EXPECT_EQ(Warm(napping, 480, 496), 0);
    EXPECT_GT(Night(napping, 425, 440), 150);
    EXPECT_LT(Night(napping, 480, 495), 10);

    const PngPixels after = Shot(12);
    EXPECT_EQ(Warm(after, 390, 500), 0) << "the bar goes when she wakes";
    EXPECT_LT(Night(after, 425, 495), 10);
}

}  // namespace
