#pragma once
#include <vector>

#include "platform/desktop/mat4.hpp"

namespace engine {

class Camera;
class Canvas;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class Walker;
class World;

// What one frame draws and plays, gathered in one walk over the loaded scenes. The lists keep
// their capacity from frame to frame, so a steady scene gathers without allocating.
struct FrameScene {
    struct MeshItem {
        Mat4 model;
        const MeshRenderer* renderer;
    };
    struct SpriteItem {
        Mat4 model;
        const SpriteRenderer* renderer;
    };
    struct ParticleItem {
        Mat4 model;
        const ParticleSystem* system;
    };

    std::vector<MeshItem> meshes;
    std::vector<SpriteItem> sprites;
    std::vector<const LineRenderer*> lines;
    std::vector<ParticleItem> particles;
    std::vector<Walker*> walkers;
    std::vector<const Canvas*> canvases;  // root canvases only, in the order met
    const Camera* camera = nullptr;       // the enabled camera of lowest depth
    const Light* sun = nullptr;
    Mat4 sunModel;

    void gather(const World& world);

private:
    void clear();
};

}  // namespace engine
