#pragma once
#include <btBulletDynamicsCommon.h>

#include "platform/math.hpp"

// Our vectors and rotations to Bullet's and back, for the physics files that talk to Bullet.
namespace engine {

inline btVector3 bt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion bt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 fromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat fromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// The normal of a convex cast's hit in world space, however Bullet reported it.
inline btVector3 worldNormal(const btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) {
    return normalInWorldSpace ? result.m_hitNormalLocal
                              : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                    result.m_hitNormalLocal;
}

}  // namespace engine
