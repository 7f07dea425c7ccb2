/*
 * One key, created on first use and shared by every caller.
 */
#include "platform/input/back_key.hpp"

namespace engine {

BackKey& backKey() {
    static BackKey key;
    return key;
}

}  // namespace engine
