/*
 * Holds the one DeviceInput, built at the first call and shared by reference between writers and
 * readers.
 */
#include "platform/vehicle/device_input.hpp"

namespace engine {

DeviceInput& deviceInput() {
    static DeviceInput device;
    return device;
}

}  // namespace engine
