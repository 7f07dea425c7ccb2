/*
 * Two process-wide keys, created together on the first call.
 */
#include "platform/input/pad_keys.hpp"

namespace engine {

BackKey& padKey(PadKey key) {
    static BackKey confirm, pause;
    return key == PadKey::Confirm ? confirm : pause;
}

}  // namespace engine
