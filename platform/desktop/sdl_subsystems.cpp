/*
 * Runs SDL's subsystem start, stop and query calls under one shared mutex, so none overlaps
 * another made through here.
 */
#include "platform/desktop/sdl_subsystems.hpp"

#include <SDL.h>

#include <mutex>

namespace engine::sdl {
namespace {
std::mutex& subsystemLock() {
    static std::mutex lock;
    return lock;
}
}  // namespace

bool startSubsystems(std::uint32_t flags) {
    const std::lock_guard<std::mutex> hold(subsystemLock());
    return SDL_InitSubSystem(flags) == 0;
}

void stopSubsystems(std::uint32_t flags) {
    const std::lock_guard<std::mutex> hold(subsystemLock());
    SDL_QuitSubSystem(flags);
}

bool subsystemsRunning(std::uint32_t flags) {
    const std::lock_guard<std::mutex> hold(subsystemLock());
    // SDL_WasInit returns those of the given flags that are running, so equality fails if even one
    // is missing.
    return SDL_WasInit(flags) == flags;
}

}  // namespace engine::sdl
