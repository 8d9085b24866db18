/*
 * Runs one coroutine that moves the object's local x and y, either round the stops or, with no
 * usable round, just in answer to the watch. Holds and glides between stops poll the watch and
 * report an interruption through `gaveWay_`, which the round reads right after awaiting them. The
 * round then lets the watch play out and returns to the stop it had in hand.
 */
#include "game/demo/DemoCameraPan.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/world/Pawn.h"
#include "game/demo/DemoTour.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineAction.h"
#include "game/world/Item.h"
#include "game/nav/Zone.h"

namespace zdr {

void DemoCameraPan::OnEnable() {
    start_ = gameObject().localPosition();
    if ((Watch || WatchRoutine) && !WatchZone) {
        const engine::Scene& scene = gameObject().scene();
        engine::Log::Warning(scene.sourcePath().empty() ? scene.name() : scene.sourcePath(), ": ",
                             gameObject().path(), ": DemoCameraPan.WatchZone: no zone; the watch is ignored");
    }
    // With no stops, or a speed that is not positive, there is no round; without a usable watch as
    // well, no coroutine starts and the view stays put.
    const bool round = !StopsX.empty() && GlideSpeed > 0;
    if (round || (WatchZone && (Watch || WatchRoutine))) StartCoroutine(Pan());
}

const Pawn* DemoCameraPan::Walker() const {
    if (const DemoTour* tour = Watch.get()) return tour->Walker();
    if (const ActionManager* routine = WatchRoutine.get()) return routine->Owner.get();
    return nullptr;
}

// A watched tour wins over a watched routine. A move-only action heads for its own zone, another
// one for the zone of its item; null when there is no action or item.
const Zone* DemoCameraPan::HeadingFor() const {
    if (const DemoTour* tour = Watch.get()) return tour->StopZone();
    const ActionManager* routine = WatchRoutine.get();
    const RoutineAction* a = routine ? routine->ActualAction() : nullptr;
    if (!a) return nullptr;
    if (a->MoveOnly) return a->MoveZone.get();
    return a->Item ? a->Item->Zone.get() : nullptr;
}

bool DemoCameraPan::WatchCalls() const {
    // Tested first because a null heading would otherwise equal a null zone, and the watch would
    // call without end.
    if (!WatchZone) return false;
    return HeadingFor() == WatchZone.get() || WalkerInWatchZone();
}

bool DemoCameraPan::WalkerInWatchZone() const {
    const Pawn* walker = Walker();
    return walker && WatchZone && walker->Zone == WatchZone;
}

engine::Routine DemoCameraPan::Pan() {
    const bool round = !StopsX.empty() && GlideSpeed > 0;
    if (!round) {
        for (;;) {
            co_await engine::WaitUntil{[this] { return WatchCalls(); }};
            co_await FollowWatch();
        }
    }
    // The stop the round is at or on its way to; a watch comes back to it.
    engine::Vector3 stop = start_;
    // With stops {4, 9} the view holds at the start, glides to 4, holds, glides to 9, holds, then
    // returns to 4; the starting place is not visited again as a stop.
    for (std::size_t i = 0;; i = (i + 1) % StopsX.size()) {
        for (;;) {
            co_await Hold();
            if (!gaveWay_) break;
            co_await FollowWatch();
            // Must not give way, so the view is back at its stop before the hold begins again at
            // full length.
            co_await Glide(stop, false);
        }
        stop = gameObject().localPosition();
        stop.x = StopsX[i];
        StopIndex = static_cast<int>(i);
        for (;;) {
            co_await Glide(stop, true);
            if (!gaveWay_) break;
            co_await FollowWatch();
        }
    }
}

engine::Routine DemoCameraPan::Hold() {
    gaveWay_ = false;
    const double seconds = std::max(0.0f, HoldSeconds);
    if (!Watch && !WatchRoutine) {
        co_await engine::WaitSeconds{seconds};
        co_return;
    }
    const double until = engine::Time::time + seconds;
    co_await engine::WaitUntil{[this, until] { return engine::Time::time >= until || WatchCalls(); }};
    gaveWay_ = WatchCalls();
}

engine::Routine DemoCameraPan::Glide(engine::Vector3 to, bool giveWay) {
    gaveWay_ = false;
    engine::Vector3 p = gameObject().localPosition();
    const engine::Vector3 from = p;
    const float dx = to.x - from.x, dy = to.y - from.y;
    // The duration follows from the distance in x and y: 3 units at speed 1.5 take 2 seconds.
    const float seconds = GlideSpeed > 0 ? std::sqrt(dx * dx + dy * dy) / GlideSpeed : 0;
    for (float t = 0; t < seconds;) {
        if (giveWay && WatchCalls()) {
            gaveWay_ = true;
            co_return;
        }
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime;
        const float u = std::min(1.0f, t / seconds);
        // Smoothstep: a quarter of the time (u = 0.25) covers about 0.16 of the way. The clamp on
        // u makes the last frame land exactly on the target.
        const float s = u * u * (3 - 2 * u);
        p.x = from.x + dx * s;
        p.y = from.y + dy * s;
        gameObject().SetLocalPosition(p);
    }
    if (seconds <= 0) {
        p.x = to.x;
        p.y = to.y;
        gameObject().SetLocalPosition(p);
    }
}

engine::Routine DemoCameraPan::FollowWatch() {
    Watching = true;
    while (WatchCalls()) {
        const bool inside = WalkerInWatchZone();
        engine::Vector3 to = gameObject().localPosition();
        to.x = inside ? WatchView.x : start_.x;
        to.y = inside ? WatchView.y : start_.y;
        // The watch is calling during this glide, so giving way here would end it at once.
        co_await Glide(to, false);
        co_await engine::WaitUntil{[this, inside] { return !WatchCalls() || WalkerInWatchZone() != inside; }};
    }
    Watching = false;
}

void DemoCameraPan::Reflect(engine::Reflector& r) {
    r.Field("StopsX", StopsX);
    r.Field("HoldSeconds", HoldSeconds);
    r.Field("GlideSpeed", GlideSpeed);
    r.Field("Watch", Watch);
    r.Field("WatchRoutine", WatchRoutine);
    r.Field("WatchZone", WatchZone);
    r.Field("WatchView", WatchView);
    r.Field("StopIndex", StopIndex);
    r.Field("Watching", Watching);
}

}  // namespace zdr
