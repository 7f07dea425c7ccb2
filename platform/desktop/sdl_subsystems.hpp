#pragma once
#include <cstdint>

namespace engine::sdl {

// SDL's subsystems start and stop through here, one call at a time. SDL counts each
// subsystem's users in plain globals that its start and stop read and write unguarded, and the
// sound device is opened on a thread of its own while the main thread goes on to start the
// gamepads: two of these calls at once lose a count, and a subsystem still in use (the event
// queue under every frame) is shut down and freed beneath the other thread.
// Flags as SDL_InitSubSystem takes them; false, with SDL's error set, when one does not start.
bool startSubsystems(std::uint32_t flags);
void stopSubsystems(std::uint32_t flags);
// Whether every subsystem in `flags` is running.
bool subsystemsRunning(std::uint32_t flags);

}  // namespace engine::sdl
