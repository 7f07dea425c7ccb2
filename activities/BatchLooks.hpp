#pragma once
#include "platform/object.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/renderer.hpp"

// The parts of a batch's own object that the batch sets change; a batch authored without them
// is an authoring error.
engine::Renderer& rendererOf(engine::Object& batch);
engine::MeshRenderer& meshHolderOf(engine::Object& batch);
