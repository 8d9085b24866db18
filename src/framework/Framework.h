#pragma once

namespace engine {
class GameObject;
}

namespace QV {

// Brings the platform bridge up once per process: the library's start, the
// message handler and the one-shot receiver, in that order; then the host
// object "QV::Framework" that survives every scene load and steps the bridge.
class Framework {
public:
    // The bridge the first time; the host object whenever a scene host runs
    // and there is none yet. False when the library could not take the
    // callback (then no platform answer ever arrives; the game goes on).
    static bool Init();
    static bool IsInitialized();
    // The host object, or nullptr before Init or without a scene host.
    static engine::GameObject* HostObject();
    // A host nobody watches and whose frames take no real time: each frame's
    // update waits for the answers asked for before it (so a run repeats
    // exactly), and a start-up that finds the game unable to run ends it.
    static void SetHeadless(bool on);
    static bool IsHeadless();
    // The per-frame step: the library's update, then the frame's messages.
    static void Update();
    // As before Init (tests).
    static void Reset();
};

}  // namespace QV
