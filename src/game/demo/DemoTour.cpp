/*
 * Leads a pawn through the stops in an endless coroutine that sends the driver off, waits for its
 * walk to end, then stays a while. `StopIndex` is set before the walk begins, so `StopZone`
 * already names the destination while the pawn is on its way; the camera pan relies on that.
 */
#include "game/demo/DemoTour.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/world/Item.h"
#include "game/pathdebug/PathDebugDriver.h"
#include "game/nav/Zone.h"

namespace zdr {
namespace {

// A stop that cannot be walked to still takes this long, so a tour of broken
// stops never spins within one frame.
constexpr float kRetrySeconds = 1;

std::string FileOf(const engine::Component& c) {
    const engine::Scene& scene = c.gameObject().scene();
    return scene.sourcePath().empty() ? scene.name() : scene.sourcePath();
}

}  // namespace

PathDebugDriver* DemoTour::Driving() const { return Driver ? Driver.get() : GetComponent<PathDebugDriver>(); }

zdr::Pawn* DemoTour::Walker() const {
    const PathDebugDriver* driver = Driving();
    return driver ? driver->Walker() : nullptr;
}

// The index starts at -1 and is a reflected field, so both ends of its range are checked before it
// is used.
zdr::Zone* DemoTour::StopZone() const {
    if (StopIndex < 0 || static_cast<std::size_t>(StopIndex) >= Stops.size()) return nullptr;
    return Stops[static_cast<std::size_t>(StopIndex)].Destination();
}

void DemoTour::OnEnable() { StartCoroutine(Walk()); }

engine::Routine DemoTour::Walk() {
    co_await engine::WaitSeconds{StartDelay};
    if (!Driving() || Stops.empty()) {
        engine::Log::Warning(FileOf(*this), ": ", gameObject().path(), ": DemoTour.",
                             Driving() ? "Stops: no stops" : "Driver: no path debug driver", "; nobody walks");
        co_return;
    }
    // Three stops give indices 0, 1, 2, then `Laps` becomes 1 and the index returns to 0. `Laps`
    // is not reset when the walk starts again.
    for (;; ++Laps) {
        for (std::size_t i = 0; i < Stops.size(); ++i) {
            StopIndex = static_cast<int>(i);
            // This reference is held across the waits below, so `Stops` must not be resized while
            // a tour runs.
            const DemoTourStop& stop = Stops[i];
            PathDebugDriver* driver = Driving();
            if (!driver) co_return;  // gone with its object
            if (!stop.Item && !stop.Zone) {
                // Reported once, on the first lap; the other stops still run.
                if (Laps == 0)
                    engine::Log::Warning(FileOf(*this), ": ", gameObject().path(), ": DemoTour.Stops[", i,
                                         "].Zone: no zone and no item; the stop is skipped");
                co_await engine::WaitSeconds{kRetrySeconds};
                continue;
            }
            const bool sent = stop.Item ? driver->SendToItem(stop.Item.get())
                                        : driver->SendToZone(stop.Zone.get(), stop.Location);
            if (!sent) {
                co_await engine::WaitSeconds{kRetrySeconds};
                continue;
            }
            // The driver is looked up afresh at each check, so one that vanishes in mid-walk ends
            // the wait instead of leaving a dangling pointer.
            co_await engine::WaitUntil{[this] {
                const PathDebugDriver* d = Driving();
                return !d || d->WalkEnded;
            }};
            // A negative stay counts as zero.
            co_await engine::WaitSeconds{std::max(0.0f, stop.StaySeconds)};
        }
    }
}

void DemoTour::Reflect(engine::Reflector& r) {
    r.Field("Driver", Driver);
    r.Field("Stops", Stops);
    r.Field("StartDelay", StartDelay);
    r.Field("StopIndex", StopIndex);
    r.Field("Laps", Laps);
}

}  // namespace zdr
