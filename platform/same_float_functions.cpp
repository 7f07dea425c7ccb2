// The single-precision functions of the C library, computed the same way in every build.
//
// The vehicle's and the walker's physics integrate rotations through sinf, cosf and their kin,
// both in Bullet and in our own code, and a step that differs in its last bit grows into
// another run within seconds. glibc (the desktop) and musl (the browser) each round some of
// these functions' results differently, so one seed played two different games. Defined here,
// they take the place of the C library's for the whole program, Bullet's shared library
// included: each is the double-precision function rounded once to single precision, which both
// libraries get right to the last float bit.
#include <cmath>

extern "C" {

float sinf(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
float cosf(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
void sincosf(float x, float* sine, float* cosine) {
    *sine = sinf(x);
    *cosine = cosf(x);
}
float tanf(float x) {
    return static_cast<float>(std::tan(static_cast<double>(x)));
}
float asinf(float x) {
    return static_cast<float>(std::asin(static_cast<double>(x)));
}
float acosf(float x) {
    return static_cast<float>(std::acos(static_cast<double>(x)));
}
float atanf(float x) {
    return static_cast<float>(std::atan(static_cast<double>(x)));
}
float atan2f(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
float expf(float x) {
    return static_cast<float>(std::exp(static_cast<double>(x)));
}
float logf(float x) {
    return static_cast<float>(std::log(static_cast<double>(x)));
}
float powf(float x, float y) {
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}
}
