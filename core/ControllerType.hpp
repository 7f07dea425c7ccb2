#pragma once
#include <cstdint>

// Who the player steers: the walking character or a vehicle.
enum class ControllerType : std::int32_t {
    ThirdPerson = 0,
    Car = 1,
};
