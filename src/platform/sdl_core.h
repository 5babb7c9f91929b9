#pragma once
// Internal to the platform layer: one place that starts SDL subsystems.
#include <cstdint>

namespace platform::detail {

// Starts the given SDL subsystems (SDL_INIT_* flags) once; false when SDL refuses.
// Sets the process-wide hints first (SDL leaves SIGINT, SIGTERM and SIGHUP to us).
bool EnsureSdl(uint32_t subsystems);

}  // namespace platform::detail
