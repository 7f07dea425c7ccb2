#pragma once
#include <array>

#include "platform/math.hpp"

namespace engine {

// Column-major 4x4 matrix, as GL reads it.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float at(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    const float* data() const { return m.data(); }

    static Mat4 trs(Vec3 position, Quat rotation, Vec3 scale);
    // The world seen from a camera at `position` looking along `rotation`'s forward (+Z).
    static Mat4 view(Vec3 position, Quat rotation);
    // Left-handed perspective: +Z goes into the screen, depth -1 at `near`, 1 at `far`.
    static Mat4 perspective(float verticalFovDegrees, float aspect, float near, float far);
    // Screen pixels, origin at the bottom left and y up, to clip space.
    static Mat4 screen(float width, float height);

    friend Mat4 operator*(const Mat4& a, const Mat4& b);
    Vec3 transformPoint(Vec3 p) const;
    Vec3 transformDirection(Vec3 d) const;
};

}  // namespace engine
