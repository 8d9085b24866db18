/*
 * Steps the director's face animation by moving the real-time clock by hand and reading the index
 * after each draw. Both forms start at face 1 and bounce between the first and last face. One
 * stops by itself and the other goes on. The clock is shared, so each test resets it before and
 * after.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/animation/DirectorAnimation.h"

using namespace zdr;

TEST(DirectorAnimation, GoesBackAndForthTwiceThenRestsOnFaceOne) {
    engine::Time::Reset();
    DirectorAnimation d;
    d.DirectorFaces.resize(6);
    d.Restart();
    std::vector<int> shown;
    for (int i = 0; i < 24; ++i) {
        // Each step is longer than the change interval, so every draw moves exactly one face; the
        // 0.1 used further down is too short.
        engine::Time::realtimeSinceStartup += 0.3;
        d.DrawFaces();
        // After the animation has stopped the index no longer matters, and the resting face 1 is
        // recorded instead.
        shown.push_back(d.StartDirectorAnimation ? d.DirectorIndex : 1);
    }
    const std::vector<int> expected = {2, 3, 4, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(d.LoopContAux, 1);

    d.StartDirectorAnimation = true;
    d.Restart();
    engine::Time::realtimeSinceStartup += 0.1;
    d.DrawFaces();
    EXPECT_EQ(d.DirectorIndex, 1) << "no change before the interval has passed";
    engine::Time::Reset();
}

TEST(DirectorAnimation, TheExitFormNeverStops) {
    engine::Time::Reset();
    DirectorAnimation d;
    d.DirectorFaces.resize(3);
    d.Restart();
    std::vector<int> shown;
    for (int i = 0; i < 8; ++i) {
        engine::Time::realtimeSinceStartup += 0.3;
        d.DrawFacesExit();
        shown.push_back(d.DirectorIndex);
    }
    // With three faces a full swing takes four steps (2, 1, 0, 1), so eight draws cover it twice.
    EXPECT_EQ(shown, (std::vector<int>{2, 1, 0, 1, 2, 1, 0, 1}));
    EXPECT_TRUE(d.StartDirectorAnimation);
    engine::Time::Reset();
}
