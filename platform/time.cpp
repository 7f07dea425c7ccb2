#include "platform/time.hpp"

#include <chrono>

namespace engine {
namespace {
double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SystemClock::SystemClock() : last_(nowSeconds()) {}

double SystemClock::advance() {
    double now = nowSeconds();
    double delta = paused_ ? 0.0 : now - last_;
    last_ = now;
    return delta;
}

void SystemClock::setPaused(bool paused) {
    if (paused_ && !paused)
        last_ = nowSeconds();
    paused_ = paused;
}

}  // namespace engine
