#pragma once

namespace QV {

// The framework's scene component types (the start-up components, the host's).
void RegisterFrameworkComponents();

}  // namespace QV
