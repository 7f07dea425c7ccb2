#pragma once
#include <memory>

#include "platform/backend.hpp"

namespace engine {

// No window, no sound, a virtual clock: frames run as fast as the CPU allows and two runs with
// one seed are identical. Tests, the autopilot and the benchmarks run on it.
std::unique_ptr<Backend> makeHeadlessBackend(double frameSeconds = 1.0 / 60.0);

}  // namespace engine
