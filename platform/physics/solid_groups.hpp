#pragma once
#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>

namespace engine::solid_groups {

// Statics meet movers, wheel rays and camera casts, never each other; movers meet statics and
// movers; the farm ground meets only what drives on wheels (a walker's feet and the navigation
// have their own idea of the ground).
constexpr int kMover = btBroadphaseProxy::DefaultFilter;
constexpr int kStatic = btBroadphaseProxy::StaticFilter;
constexpr int kCast = btBroadphaseProxy::SensorTrigger;
constexpr int kGround = btBroadphaseProxy::DebrisFilter;

}  // namespace engine::solid_groups
