#pragma once

namespace engine {

// Registers the engine's own component types (Camera, BoxCollider, AudioSource) by name.
void RegisterEngineComponents();

}  // namespace engine
