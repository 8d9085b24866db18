#pragma once
#include <atomic>
#include <cstdint>

namespace engine::detail {

// Counts changes to what is in play: components and objects coming and
// going, enabled or (de)activated, retagged, moved in the tree, destroyed,
// scenes activated. Caches of "which one is in play" (the main camera, the
// GUI's component list) compare it instead of walking the scene each call.
inline std::atomic<std::uint64_t> sceneChanges{0};

inline void NoteSceneChange() { sceneChanges.fetch_add(1, std::memory_order_relaxed); }
inline std::uint64_t SceneChangeCount() { return sceneChanges.load(std::memory_order_relaxed); }

}  // namespace engine::detail
