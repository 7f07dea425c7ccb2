/*
 * Builds the transforms that take a mesh from its own space to clip space, and applies them to
 * points and directions. Vectors are columns, so in a product the right-hand matrix acts first:
 * projection * view * model.
 */
#include "platform/desktop/mat4.hpp"

#include <cmath>

namespace engine {

Mat4 Mat4::trs(Vec3 position, Quat rotation, Vec3 scale) {
    // Each scaled axis becomes a column, so a point is scaled first, then rotated, then moved.
    Vec3 x = rotation * Vec3::right() * scale.x;
    Vec3 y = rotation * Vec3::up() * scale.y;
    Vec3 z = rotation * Vec3::forward() * scale.z;
    Mat4 r;
    r.m = {x.x, x.y, x.z, 0, y.x,        y.y,        y.z,        0,
           z.x, z.y, z.z, 0, position.x, position.y, position.z, 1};
    return r;
}

Mat4 Mat4::view(Vec3 position, Quat rotation) {
    // The inverse of a rotation and translation: transposed axes, moved back.
    Vec3 x = rotation * Vec3::right();
    Vec3 y = rotation * Vec3::up();
    Vec3 z = rotation * Vec3::forward();
    Mat4 r;
    // Listed column by column, so the axes end up as rows. An unrotated camera at z 5 gets -5 in
    // the last column, and a point at z 7 lands at 2.
    r.m = {x.x,
           y.x,
           z.x,
           0,
           x.y,
           y.y,
           z.y,
           0,
           x.z,
           y.z,
           z.z,
           0,
           -dot(x, position),
           -dot(y, position),
           -dot(z, position),
           1};
    return r;
}

Mat4 Mat4::perspective(float verticalFovDegrees, float aspect, float near, float far) {
    // Dividing by 360 gives half the angle in radians: 90 degrees makes f 1.
    float f = 1.0f / std::tan(verticalFovDegrees * 3.14159265f / 360.0f);
    Mat4 r;
    // Clears the identity a new matrix starts with; otherwise the 1 left at (3, 3) would be added
    // to w.
    r.m = {};
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    // With near 1 and far 3 these are 2 and -3: z 1 gives -1 / 1 = -1, z 3 gives 3 / 3 = 1.
    r.at(2, 2) = (far + near) / (far - near);
    r.at(2, 3) = -2.0f * far * near / (far - near);
    r.at(3, 2) = 1;
    return r;
}

Mat4 Mat4::screen(float width, float height) {
    Mat4 r;
    // For a width of 800, x 0 maps to -1 and 800 to 1.
    r.at(0, 0) = 2.0f / width;
    r.at(1, 1) = 2.0f / height;
    r.at(0, 3) = -1;
    r.at(1, 3) = -1;
    return r;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a.at(row, k) * b.at(k, column);
            r.at(row, column) = sum;
        }
    return r;
}

// No division by w, so a perspective matrix gives undivided clip coordinates here.
Vec3 Mat4::transformPoint(Vec3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vec3 Mat4::transformDirection(Vec3 d) const {
    return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z,
            at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
            at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
}

}  // namespace engine
