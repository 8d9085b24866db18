#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace zdr {

class ActionManager;
class Pawn;
class DemoTour;
class Zone;

// Glides its object (the camera) along x from stop to stop, holding at each,
// so a house wider than the window shows all its rooms in turn. It starts
// by holding where the object stands. A showcase driver only.
//
// A watched tour breaks in on the round: while its walker heads for
// `WatchZone` the view goes back to where it started, and once the walker is
// in that zone it goes to `WatchView` (x and y; the view keeps its z). When
// the walker heads elsewhere the round goes on from the stop it left.
// `WatchRoutine` watches a character's routine the same way: it heads for
// the zone of the action it walks to or runs.
class DemoCameraPan : public engine::Component {
public:
    std::vector<float> StopsX;  // visited in order, then round again
    float HoldSeconds = 10;
    float GlideSpeed = 1.5f;  // world units per second, on average over a glide
    engine::Ref<DemoTour> Watch;
    engine::Ref<zdr::ActionManager> WatchRoutine;
    engine::Ref<zdr::Zone> WatchZone;
    engine::Vector3 WatchView;
    int StopIndex = -1;     // the stop glided to last (shown in dumps)
    bool Watching = false;  // the round is broken off for the watched walker

    void OnEnable() override;
    void Reflect(engine::Reflector& r) override;

private:
    bool WatchCalls() const;
    bool WalkerInWatchZone() const;
    const Pawn* Walker() const;
    const Zone* HeadingFor() const;
    engine::Routine Pan();
    engine::Routine Hold();
    // Eased in and out, so the view never jerks into motion. A glide that
    // gives way to the watch stops where it is and sets `gaveWay_`.
    engine::Routine Glide(engine::Vector3 to, bool giveWay);
    engine::Routine FollowWatch();

    engine::Vector3 start_;
    bool gaveWay_ = false;
};

}  // namespace zdr
