#pragma once
#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/desktop/blob_shadows.hpp"
#include "platform/desktop/frame_scene.hpp"
#include "platform/desktop/gl_program.hpp"
#include "platform/desktop/scene_view.hpp"
#include "platform/desktop/screen_dim.hpp"
#include "platform/desktop/world_batch.hpp"

namespace engine {

class Camera;
class Mesh;
struct MeshData;
class ParticleSystem;
class TextureCache;
struct RenderSettings;

// Draws the 3D part of a frame: sky, lit meshes (instanced, one call per shape and texture),
// blob shadows, sprites, route lines and particles, all fogged towards the horizon.
class SceneRenderer {
public:
    explicit SceneRenderer(TextureCache& textures) : textures_(textures) {}
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool create();
    // `dim` is what the widgets' full-window dims do to the scene's colours (ScreenDim).
    void draw(const FrameScene& scene, const Camera* camera, const RenderSettings* settings,
              int width, int height, double time, const ScreenDim& dim = {});

private:
    struct GpuMesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        GLsizei indexCount = 0;
        Vec3 boundsCentre;  // the box that holds the mesh, in its own space
        Vec3 boundsHalf;
    };
    // A mesh instance's bounds in the world, as a box along the world's axes.
    struct WorldBox {
        Vec3 centre;
        Vec3 half;
    };
    static WorldBox worldBounds(const Mat4& model, const GpuMesh& mesh);
    struct Instance {
        float model[16];
        float color[4];
        float uv[4];
    };
    struct DrawKey {
        // Transparency, lying flat, mesh, texture: draws sharing a key go together. Only
        // instances lying flat (lawns, field patches, roads: far wider than tall) get the grain,
        // the one texture read per pixel software GL spends on plain-coloured shapes.
        std::uint64_t key;
        // Along the view to the far side of the instance's bounds: solid groups go front to
        // back, so hidden pixels are skipped. Measured to the far side, a ground that reaches
        // past the camera goes after what stands on it rather than first.
        float depth;
        std::uint32_t instance;
        GLuint texture;
        std::uint32_t mesh;
    };
    // The instances of one key, drawn with one call.
    struct Group {
        float nearest;  // depth of its first instance
        std::uint32_t first;
        std::uint32_t end;
    };
    struct ParticleClock {
        double start = 0;
        double stop = 0;
        bool emitting = false;
        std::uint64_t seenFrame = 0;
    };

    void createMeshes();
    GpuMesh upload(const MeshData& data);
    // Index into meshes_, or -1 for a mesh that has nothing to draw.
    int meshIndex(const Mesh* mesh);
    void setSharedUniforms(const GlProgram& program, const SceneView& view);
    void setDim(const GlProgram& program);
    static Color skyTint(const RenderSettings* settings);
    bool sunInView(const SceneView& view) const;
    void drawSky(const SceneView& view, const RenderSettings* settings);
    void createSky();
    // Gathers, sorts and uploads the frame's instances; then each pass draws its groups.
    void groupKeys();
    void prepareMeshes(const FrameScene& scene, const SceneView& view);
    void drawMeshGroups(const SceneView& view, bool transparent);
    void useMeshProgram(const GlProgram& program, const SceneView& view);
    void drawBlobShadows(const FrameScene& scene);
    void drawSprites(const FrameScene& scene);
    void drawLines(const FrameScene& scene, const SceneView& view);
    void drawParticles(const FrameScene& scene, const SceneView& view, double time);
    void drawParticleSystem(const FrameScene::ParticleItem& item, const SceneView& view,
                            double time, ParticleClock& clock);
    void bindInstances(std::size_t first);

    TextureCache& textures_;
    // By (textured ? 1 : 0) + (grain ? 2 : 0).
    GlProgram meshPrograms_[4];
    GlProgram skyPrograms_[2];  // without and with the sun's disc
    // How a world batch is coloured: from its texture, or (needing none) plain, as a shadow
    // spot or as a puff.
    enum BatchLook { kTextured, kPlain, kSpot, kPuff, kBatchLooks };
    void useBatchProgram(BatchLook look, float alphaCutoff);
    GlProgram batchPrograms_[kBatchLooks];
    std::vector<GpuMesh> meshes_;  // the four primitives first, then mesh files
    std::unordered_map<const Mesh*, int> fileMeshes_;
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    GpuMesh sky_;
    std::vector<Instance> instances_;
    std::vector<Instance> sorted_;
    std::vector<DrawKey> keys_;
    std::vector<Group> groups_;
    BlobShadows shadows_;
    WorldBatch batch_;
    SceneLighting lighting_{};
    const SceneView* view_ = nullptr;  // while a frame is drawn
    ScreenDim dim_;
    std::unordered_map<const ParticleSystem*, ParticleClock> particleClocks_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
