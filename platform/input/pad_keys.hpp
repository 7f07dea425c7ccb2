#pragma once
#include "platform/input/back_key.hpp"

namespace engine {

// The keys besides the back key that press a screen's buttons: Confirm (a gamepad's bottom face
// button, Enter on a keyboard) presses a panel's main button, Pause (a gamepad's Start) pauses
// and resumes. Each is held and counted like the back key, so one press presses one button.
enum class PadKey { Confirm, Pause };

// The process's one key of each kind.
BackKey& padKey(PadKey key);

}  // namespace engine
