#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/demo/DemoTourStop.h"

namespace zdr {

class Pawn;
class PathDebugDriver;
class Zone;

// Walks a pawn round its stops for ever, through the path debug driver, so
// the sample house has somebody moving about before the characters' own
// routines exist. A showcase driver: it knows no game rule.
class DemoTour : public engine::Component {
public:
    engine::Ref<PathDebugDriver> Driver;  // none: the driver on this object
    std::vector<DemoTourStop> Stops;
    float StartDelay = 0.5f;
    // Where the tour is (shown in dumps).
    int StopIndex = -1;
    int Laps = 0;

    // The zone of the stop walked to or stayed at, none before the first.
    zdr::Zone* StopZone() const;
    zdr::Pawn* Walker() const;

    void OnEnable() override;
    void Reflect(engine::Reflector& r) override;

private:
    PathDebugDriver* Driving() const;
    engine::Routine Walk();
};

}  // namespace zdr
