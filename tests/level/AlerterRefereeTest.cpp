#include <gtest/gtest.h>

#include <vector>

#include "RefereeWorld.h"

#include "game/characters/Alerter.h"

using leveltest::RefereeWorld;

namespace {

// Counts Grumbold's hearings instead of sending him running.
class CountingAlerter : public zdr::Alerter {
public:
    std::vector<bool> hearings;

protected:
    void FrightenPranko() override {}
    void CallGrumbold(bool triggeredByPranko) override { hearings.push_back(triggeredByPranko); }
};

struct DogInTheHall {
    RefereeWorld w;
    CountingAlerter* dog = nullptr;

    DogInTheHall() {
        w.AddCast(true);  // Grumbold in the kitchen
        dog = w.scene().CreateObject("Dog").AddComponent<CountingAlerter>();
        dog->Zone = w.hall;
        w.Frame();
    }
};

}  // namespace

// Without an intro the cast starts at once, the dog with it; the referee
// wakes it for the items that call it.
TEST(AlerterReferee, RegistersStartsWithTheCastAndWakesOnTheRefereesCall) {
    DogInTheHall d;
    EXPECT_EQ(d.w.game->Alerter.get(), d.dog);
    EXPECT_TRUE(d.dog->CanStart);
    EXPECT_FALSE(d.dog->Alert);
    d.w.game->WakeAlerter();
    EXPECT_TRUE(d.dog->Alert);
    d.w.Seconds(1.2);
    EXPECT_EQ(d.dog->hearings, std::vector<bool>{false});
}

// Grumbold walks in and catches Pranko while the bark is still on its way
// to him: he is not called to a game that is over.
TEST(AlerterReferee, ACatchDuringTheDelayCallsNobody) {
    DogInTheHall d;
    d.w.pranko->Velocity = {0.01f, 0, 0};
    d.w.Frame();
    ASSERT_TRUE(d.dog->Alert);
    d.w.pranko->Velocity = {};
    d.w.grumbold->Zone = d.w.hall;
    d.w.Frame();
    ASSERT_TRUE(d.w.game->gotCaught);
    d.w.Seconds(1.2);
    EXPECT_TRUE(d.dog->hearings.empty());
}
