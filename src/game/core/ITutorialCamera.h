#pragma once
#include "engine/core/Component.h"

namespace zdr {

// What Pranko's taps and the drag camera ask of the tutorial directors
// (scripts/), which enlist here while enabled. Any number may run at once.
class ITutorialCamera {
public:
    // He is being shown walking into a trick.
    virtual bool IsFollowingGrumbold() const = 0;
    // Taps are ignored meanwhile. The holiday directors freeze Pranko where
    // he must wait instead, so their shots leave his taps alone.
    virtual bool HoldsTaps() const { return IsFollowingGrumbold(); }
    // The director holds the camera this frame: the drag camera waits.
    virtual bool IsDirectingCamera() const = 0;

    static bool AnyHoldingTaps();
    static bool AnyDirectingCamera();

protected:
    ~ITutorialCamera() = default;
    // `self` must also derive from ITutorialCamera.
    static void Enlist(engine::Component* self);
    static void Dismiss(engine::Component* self);
};

}  // namespace zdr
