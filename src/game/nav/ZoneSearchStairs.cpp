// The second edition's stairs: a Transition with ComplexMove is walked in
// legs (onto the stairs, along them, off into the other zone), and a new
// goal given while Pranko is on them keeps only the legs still ahead.
#include <initializer_list>

#include "engine/core/Log.h"
#include "game/core/Actor.h"
#include "game/nav/Passage.h"
#include "game/nav/StairMemory.h"
#include "game/nav/ZoneSearch.h"

namespace zdr {
namespace {

// The legs are listed in walking order; they go in front of the path.
void PutInFront(std::vector<Step>& path, std::initializer_list<Step> legs) {
    path.insert(path.begin(), legs.begin(), legs.end());
}

}  // namespace

void ZoneSearch::InsertPath(std::vector<Step>& path, Passage* door, Passage* doorAux, bool flag) {
    if (!door) return;
    Passage* partner = door->Partner();
    if (doorAux && !partner) return;
    if (flag && doorAux)
        path.insert(path.begin(), Step(partner->StandAt(), true, partner));
    else if (flag)
        path.insert(path.begin(), Step(door->StandAt(), true, door));
    else if (!doorAux)
        path.insert(path.begin(), Step(door->StandAt()));
    else
        path.insert(path.begin(), Step(partner->StandAt(), partner->PassageActor().Zone.get()));
}

bool ZoneSearch::LayOutStairs(std::vector<Step>& path, Passage& d, Zone* zone1, Zone* zone2,
                              const ZoneWalker& walker) {
    Passage* L = d.Partner();
    if (!L) {
        engine::Log::Warning(d.PassageActor().gameObject().path(),
                             ": Transition.LinkTo: stairs without partner; no way through them");
        return false;
    }
    StairMemory& stairs = *walker.Stairs;
    const int r = stairs.StepIndex - stairs.FirstStepIndex;  // legs still ahead on the previous path

    if (!d.IsSecondEditionStairs()) {
        // Four legs: to the foot, onto the stairs, along them, off into L's zone.
        auto lastLegs = [&](int count) {
            if (count >= 1) InsertPath(path, &d, L, false);
            if (count >= 2) InsertPath(path, &d, L, true);
            if (count >= 3) InsertPath(path, &d, nullptr, true);
            if (count >= 4) InsertPath(path, &d, nullptr, false);
        };
        if (!stairs.DonePassingHelper) {
            lastLegs(4);
            return true;
        }
        stairs.StepIndex = r;
        switch (r) {
            case 4:
                if (stairs.OriginalStartZone == zone2) {
                    lastLegs(3);
                    stairs.FirstStepIndex = 4;
                } else {
                    lastLegs(1);
                    stairs.FirstStepIndex = 1;
                }
                break;
            case 3:
                lastLegs(2);
                stairs.FirstStepIndex = 3;
                break;
            case 2:
                lastLegs(3);
                stairs.FirstStepIndex = 2;
                break;
            default:
                break;
        }
        return true;
    }

    // Three legs: to the foot, along the stairs, off into L's zone.
    const Step foot(d.StandAtFor(walker.Role));
    const Step along(L->StandAtFor(walker.Role), true, L);
    const Step off(L->StandAtFor(walker.Role), true, L->PassageActor().Zone.get());
    if (!stairs.DonePassingHelper) {
        PutInFront(path, {foot, along, off});
        return true;
    }
    if (r < 1 || r > 4) return true;
    const bool fromOtherSide = stairs.OriginalStartZone != zone1;
    if (!fromOtherSide)
        PutInFront(path, {foot});
    else if (r == 1)
        PutInFront(path, {foot, along, off});
    else
        PutInFront(path, {along, off});
    return true;
}

}  // namespace zdr
