/*
 * Fetches a batch's renderer or mesh renderer and throws an error naming the batch and the absent
 * part, so callers get a reference and need no null check.
 */
#include "activities/BatchLooks.hpp"

#include "platform/authoring_error.hpp"

namespace {
template <class Part>
Part& partOf(engine::Object& batch, const char* what) {
    if (Part* part = batch.getComponent<Part>())
        return *part;
    throw engine::AuthoringError("batch '" + batch.name() + "' has no " + what);
}
}  // namespace

engine::Renderer& rendererOf(engine::Object& batch) {
    return partOf<engine::Renderer>(batch, "renderer");
}

engine::MeshRenderer& meshHolderOf(engine::Object& batch) {
    return partOf<engine::MeshRenderer>(batch, "mesh renderer");
}
