/*
 * Puts Pranko within reach of Grumbold and Mother and tests when each of them catches him, through
 * the boolean answers of the checks and through what the referee records. Every test builds its
 * own Kitchen, changes pawns, zones or referee, then either asks a pawn directly or runs a frame
 * and lets the update ask. The checks are not plain queries: a successful one also reports to the
 * referee, so the number of calls before a counter is read matters.
 */
#include <gtest/gtest.h>

#include "CharacterWorld.h"

using namespace zdr;
using chartest::CharacterWorld;
using chartest::TestPawn;

namespace {

// Pranko, Grumbold and Mother in the kitchen, all on its floor line (y 2).
struct Kitchen {
    // Must stay the first member: the initializers below run in declaration order and each of them
    // calls into w.
    CharacterWorld w;
    Zone& kitchen = w.AddZone("Kitchen", 2);
    Zone& hall = w.AddZone("Hall", 0);
    TestPawn& pranko = w.AddPawn("Pranko", PawnRole::Pranko, &kitchen, {0, 2, 0});
    TestPawn& grumbold = w.AddPawn("Grumbold", PawnRole::Grumbold, &kitchen, {1, 2, 0});
    TestPawn& mother = w.AddPawn("Mother", PawnRole::Mother, &kitchen, {-1, 2, 0});

    // The referee has to know all three pawns before the frame runs. That frame also hands the
    // scene to the runtime, so a test starts with pawns that have been through one update and with
    // no catch recorded yet.
    Kitchen() {
        w.referee->pranko = &pranko;
        w.referee->grumbold = &grumbold;
        w.referee->mother = &mother;
        w.Frame();
    }
};

}  // namespace

// Each condition alone keeps both watchers from catching him.
TEST(CaughtChecks, EveryConditionCanPreventACatch) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table can't capture anything and must
        // reach all they change through the Kitchen argument.
        void (*apply)(Kitchen&);
        bool grumboldCatches, motherCatches;
    };
    // Most rows stop both watchers, but two tell them apart. With the floor line at y 2, a Pranko
    // at 2.2 escapes Mother and not Grumbold, while at 2.09 both still catch him, so her height
    // tolerance lies between 0.09 and 0.2. DonePassingToOtherZone on the watchers stops Mother
    // alone, though the same flag on Pranko stops both.
    const Case cases[] = {
        {"all in one zone", [](Kitchen&) {}, true, true},
        {"Pranko in another zone", [](Kitchen& k) { k.pranko.Zone = &k.hall; }, false, false},
        {"no zone at all",
         [](Kitchen& k) { k.pranko.Zone = k.grumbold.Zone = k.mother.Zone = nullptr; }, false, false},
        {"Pranko inside a door", [](Kitchen& k) { k.pranko.IsWarping = true; }, false, false},
        {"Pranko hiding", [](Kitchen& k) { k.pranko.hiding = true; }, false, false},
        {"Pranko plays a blocking animation",
         [](Kitchen& k) { k.pranko.AnimController->PlaySingleAnimation(AnimationState::MakeTrick); }, false, false},
        {"Pranko off his zone on stairs", [](Kitchen& k) { k.pranko.DonePassingToOtherZone = true; }, false, false},
        {"Pranko walking stairs", [](Kitchen& k) { k.pranko.PassingComplexMove = true; }, false, false},
        {"Pranko at a back door above the floor line", [](Kitchen& k) { k.pranko.SetPosition({0, 2.2f, 0}); }, true,
         false},
        {"Pranko just off the line", [](Kitchen& k) { k.pranko.SetPosition({0, 2.09f, 0}); }, true, true},
        {"watchers inside doors",
         [](Kitchen& k) { k.grumbold.IsWarping = k.mother.IsWarping = true; }, false, false},
        {"watchers ignore him", [](Kitchen& k) { k.grumbold.ignoresPranko = k.mother.ignoresPranko = true; }, false,
         false},
        {"watchers asleep", [](Kitchen& k) { k.grumbold.IsSleeping = k.mother.IsSleeping = true; }, false, false},
        {"watchers busy with a blocking animation",
         [](Kitchen& k) {
             // MakeTrick is the one animation AddPawn marks as blocking, so playing it is what
             // makes a pawn count as busy here.
             k.grumbold.AnimController->PlaySingleAnimation(AnimationState::MakeTrick);
             k.mother.AnimController->PlaySingleAnimation(AnimationState::MakeTrick);
         },
         false, false},
        {"watchers walking stairs",
         [](Kitchen& k) { k.grumbold.PassingComplexMove = k.mother.PassingComplexMove = true; }, false, false},
        {"watchers off their zone on stairs",
         [](Kitchen& k) { k.grumbold.DonePassingToOtherZone = k.mother.DonePassingToOtherZone = true; }, true, false},
    };
    for (const Case& c : cases) {
        // A new world for each row, because catch counts, gotCaught and the changed flags would
        // otherwise carry over into the next one.
        Kitchen k;
        c.apply(k);
        // Each check is called exactly once before the counters are compared, so a catch must show
        // as 1 and a miss as 0. Mother reports again on every call, and a second call here would
        // turn her 1 into 2.
        EXPECT_EQ(k.pranko.HasNeighborCaughtPranko(), c.grumboldCatches) << c.what;
        EXPECT_EQ(k.pranko.HasMotherCaughtPranko(), c.motherCatches) << c.what;
        EXPECT_EQ(k.w.referee->neighborCatches, c.grumboldCatches ? 1 : 0) << c.what;
        // Follows Grumbold's result alone: in the row where he catches and Mother does not,
        // gotCaught must still be true.
        EXPECT_EQ(k.w.referee->gotCaught, c.grumboldCatches) << c.what;
        EXPECT_EQ(k.w.referee->motherCatches, c.motherCatches ? 1 : 0) << c.what;
    }
}

TEST(CaughtChecks, GrumboldReportsOnceMotherEveryTime) {
    Kitchen k;
    EXPECT_TRUE(k.grumbold.HasNeighborCaughtPranko());
    // The answer stays true on the second ask, but the report is not repeated, which is why the
    // count below is 1 after two calls.
    EXPECT_TRUE(k.mother.HasNeighborCaughtPranko()) << "any pawn may ask; still true once caught";
    EXPECT_EQ(k.w.referee->neighborCatches, 1);
    EXPECT_TRUE(k.pranko.HasMotherCaughtPranko());
    EXPECT_TRUE(k.pranko.HasMotherCaughtPranko());
    EXPECT_EQ(k.w.referee->motherCatches, 2);
}

TEST(CaughtChecks, ALevelWithoutTheWatcherOrRefereeCatchesNobody) {
    Kitchen k;
    // The pawns still stand in the kitchen. Clearing the referee's pointers is enough to make both
    // checks answer false.
    k.w.referee->grumbold = nullptr;
    k.w.referee->mother = nullptr;
    EXPECT_FALSE(k.pranko.HasNeighborCaughtPranko());
    EXPECT_FALSE(k.pranko.HasMotherCaughtPranko());
    // Comes last, since from here on the checks find no current referee at all and have to answer
    // false without one.
    IGameInfo::SetCurrent(nullptr);
    EXPECT_FALSE(k.pranko.HasNeighborCaughtPranko());
}

TEST(CaughtChecks, RunAtTheNextUpdateWhenAsked) {
    Kitchen k;
    // The second frame with all three in one zone; standing together does not start a check by
    // itself.
    k.w.Frame();
    EXPECT_EQ(k.w.referee->neighborCatches, 0) << "only zone entries check";
    // A request set on Grumbold alone runs both checks in the next update, so Mother's count rises
    // too. The flag is cleared afterwards, so one request gives one round of checks.
    k.grumbold.CheckForNeighbour = true;
    k.w.Frame();
    EXPECT_EQ(k.w.referee->neighborCatches, 1);
    EXPECT_EQ(k.w.referee->motherCatches, 1);
    EXPECT_FALSE(k.grumbold.CheckForNeighbour);
}

TEST(CaughtChecks, PrankoComingOffStairsIntoAZoneIsCheckedAtOnce) {
    Kitchen k;
    k.pranko.Zone = &k.hall;
    k.w.Frame();
    EXPECT_EQ(k.w.referee->neighborCatches, 0) << "a plain zone change does not check";
    k.pranko.Zone = &k.kitchen;
    // With this flag still set on a pawn that has a zone, the next update treats him as coming off
    // the stairs: it clears the flag and checks within the same frame, leaving no request behind
    // in CheckForNeighbour.
    k.pranko.PassingComplexMove = true;
    k.w.Frame();
    EXPECT_EQ(k.w.referee->neighborCatches, 1);
    EXPECT_FALSE(k.pranko.PassingComplexMove);
    EXPECT_FALSE(k.pranko.CheckForNeighbour);
}
