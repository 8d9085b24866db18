/*
 * Holds the process-wide pointer to the current backend without owning it.
 */
#include "engine/backend/Backend.h"

namespace engine {
namespace {
Backend* current = nullptr;
}  // namespace

Backend* Backend::Current() { return current; }

void Backend::SetCurrent(Backend* backend) { current = backend; }

}  // namespace engine
