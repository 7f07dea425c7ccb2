/*
 * Walks the object trees of the loaded scenes and sorts their enabled components into the lists a
 * frame is drawn from. gather empties the previous frame's result first, then visits parents
 * before children, passing world matrices down. The lists hold plain pointers to components owned
 * by their objects, so they must not be used once those objects are gone.
 */
#include "platform/desktop/frame_scene.hpp"

#include <typeinfo>

#include "platform/character/walker.hpp"
#include "platform/object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {

Mat4 localMatrix(const Transform& t) {
    return Mat4::trs(t.localPosition(), t.localRotation(), t.localScale());
}

}  // namespace

// sunModel is left as it was, so it means something only while sun is set.
void FrameScene::clear() {
    meshes.clear();
    sprites.clear();
    lines.clear();
    particles.clear();
    walkers.clear();
    canvases.clear();
    sun = nullptr;
    camera = nullptr;
}

void FrameScene::gather(const World& world) {
    clear();
    // Depth first with the parent's matrix carried down, so each world matrix costs one
    // multiply. Component kinds are told apart by their exact type: all of them are final.
    auto visit = [&](auto& self, const Object& object, const Mat4& parent, bool inCanvas) -> void {
        // Returning here also skips all the children, so an inactive object hides its whole
        // subtree.
        if (!object.activeInHierarchy())
            return;
        const Mat4 model = parent * localMatrix(object.transform());
        for (const auto& owned : object.components()) {
            Component* c = owned.get();
            if (!c->enabled())
                continue;
            const std::type_info& type = typeid(*c);
            if (type == typeid(MeshRenderer))
                meshes.push_back({model, static_cast<const MeshRenderer*>(c)});
            else if (type == typeid(SpriteRenderer))
                sprites.push_back({model, static_cast<const SpriteRenderer*>(c)});
            else if (type == typeid(LineRenderer))
                lines.push_back(static_cast<const LineRenderer*>(c));
            else if (type == typeid(ParticleSystem))
                particles.push_back({model, static_cast<const ParticleSystem*>(c)});
            else if (type == typeid(Canvas) && !inCanvas) {
                // The flag is a by-value parameter: canvases further down this branch are left out
                // of the list, but sibling branches still see false.
                canvases.push_back(static_cast<const Canvas*>(c));
                inCanvas = true;
            } else if (type == typeid(Walker))
                walkers.push_back(static_cast<Walker*>(c));
            else if (type == typeid(Camera)) {
                // The comparison is strict, so of two cameras with equal depth the first one met
                // stays.
                const auto* found = static_cast<const Camera*>(c);
                if (!camera || found->depth < camera->depth)
                    camera = found;
            } else if (type == typeid(Light) && !sun &&
                       static_cast<const Light*>(c)->kind == LightKind::Directional) {
                // The first directional light met wins. Its matrix is saved beside it, as the
                // pointer alone does not carry it.
                sun = static_cast<const Light*>(c);
                sunModel = model;
            }
        }
        for (const Object* child : object.children())
            self(self, *child, model, inCanvas);
    };
    const Mat4 identity;
    for (const auto& scene : world.scenes())
        if (scene->isLoaded())
            for (const Object* root : scene->roots())
                visit(visit, *root, identity, false);
}

}  // namespace engine
