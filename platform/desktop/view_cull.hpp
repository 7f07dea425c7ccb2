#pragma once
#include "platform/desktop/scene_view.hpp"
#include "platform/math.hpp"

namespace engine {

// Whether a world box (centre, half extents along the axes) lies wholly past one of the view's
// sides or behind the eye, so that nothing of what it holds can reach the picture.
bool outsideView(Vec3 centre, Vec3 half, const SceneView& view);

}  // namespace engine
