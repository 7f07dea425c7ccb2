/*
 * Draws a frame of the 3D scene with GL: solid meshes first, then the sky, then blended meshes,
 * and last the shadow spots, sprites, lines and particles, which go through one shared quad batch.
 * Mesh items become instances with sort keys, the sorted keys become groups, and each group is one
 * instanced draw; the same groups are walked once for the solid pass and once for the blended one.
 * The dimming, lighting, view and frame number are set at the start of a frame or before the batch
 * passes and read by the helpers, so these work only from inside draw(). Programs and built-in
 * shapes must have been created beforehand, while mesh files are read when first met.
 */
#include "platform/desktop/scene_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/desktop/array_buffer.hpp"
#include "platform/desktop/obj_reader.hpp"
#include "platform/desktop/primitive_mesh.hpp"
#include "platform/desktop/shaders.hpp"
#include "platform/desktop/sky_dome.hpp"
#include "platform/desktop/texture_cache.hpp"
#include "platform/desktop/vertex_attribute.hpp"
#include "platform/desktop/view_cull.hpp"
#include "platform/log.hpp"
#include "platform/object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/texture.hpp"

namespace engine {
namespace {

// World height at which the spots are laid, whatever the height of the shape above them; a little
// over 0 so that a ground at 0 does not hide them.
constexpr float kShadowGroundHeight = 0.03f;
// Blended pixels this faint change nothing on the window and are not drawn.
constexpr float kClearAlpha = 0.004f;
// A shadow spot claims a pixel, keeping the others from darkening it, where it is at least this
// opaque.
constexpr float kSpotCutoff = 0.06f;
// Where the draw key keeps its flags; the mesh index sits at bit 32, the texture below.
constexpr int kTransparentBit = 63;
// Lower than the transparent bit, so lying shapes form their own groups, and with them their own
// program, inside both the solid and the blended part of the order.
constexpr int kLyingBit = 62;

// For a model matrix, columns 0 to 2 are the object's axes in world space, scale included, and
// column 3 is its position.
Vec3 column(const Mat4& m, int c) {
    return {m.at(0, c), m.at(1, c), m.at(2, c)};
}

// The numbers are places in meshes_, so they must match the order in which createMeshes() uploads
// the shapes. A file mesh gets -1, which sends meshIndex() on to its own table.
int shapeIndex(MeshPrimitive primitive) {
    switch (primitive) {
        case MeshPrimitive::Box:
            return 0;
        case MeshPrimitive::Cylinder:
            return 1;
        case MeshPrimitive::Sphere:
            return 2;
        case MeshPrimitive::Plane:
            return 3;
        case MeshPrimitive::File:
            break;
    }
    return -1;
}

// A repeatable pseudo-random number in [0, 1) for particle `index` of a system.
float hash01(std::uint32_t index, std::uint32_t salt) {
    // Unsigned arithmetic wraps by definition, so the same index and salt give the same number
    // everywhere.
    std::uint32_t h = index * 747796405u + salt * 2891336453u;
    h = ((h >> ((h >> 28u) + 4u)) ^ h) * 277803737u;
    h = (h >> 22u) ^ h;
    // 24 bits are as many as a float holds exactly, so the largest result is 16777215 / 16777216
    // and rounding cannot bring it up to 1.
    return static_cast<float>(h & 0xffffffu) / 16777216.0f;
}

}  // namespace

// Deletes GL objects, so the context must still be current here.
SceneRenderer::~SceneRenderer() {
    for (GpuMesh& mesh : meshes_) {
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ibo);
        glDeleteVertexArrays(1, &mesh.vao);
    }
    glDeleteBuffers(1, &sky_.vbo);
    glDeleteBuffers(1, &sky_.ibo);
    glDeleteVertexArrays(1, &sky_.vao);
    glDeleteBuffers(1, &instanceBuffer_);
    batch_.destroy();
}

// Stops at the first program that fails to build, before any mesh or buffer has been made; nothing
// may be drawn after a false.
bool SceneRenderer::create() {
    // Bit 0 of the index means textured and bit 1 means grain; drawMeshGroups() works out the same
    // index, so the rows cannot be reordered alone.
    const char* const variants[4][2] = {
        {"mesh", ""},
        {"textured mesh", "#define TEXTURED\n"},
        {"grainy mesh", "#define GRAIN\n"},
        {"textured grainy mesh", "#define TEXTURED\n#define GRAIN\n"}};
    for (int i = 0; i < 4; ++i)
        if (!meshPrograms_[i].build(variants[i][0], shaders::kMeshVertex, shaders::kMeshFragment,
                                    variants[i][1]))
            return false;
    if (!skyPrograms_[0].build("sky", shaders::kSkyVertex, shaders::kSkyFragment) ||
        !skyPrograms_[1].build("sky with the sun", shaders::kSkyVertex, shaders::kSkyFragment,
                               "#define SUN_DISC\n"))
        return false;
    // Indexed by BatchLook, so the rows have to follow the order of its values.
    const char* const looks[kBatchLooks][2] = {{"sprites", ""},
                                               {"ribbons", "#define PLAIN\n"},
                                               {"shadow spots", "#define SPOT\n"},
                                               {"puffs", "#define PUFF\n"}};
    for (int i = 0; i < kBatchLooks; ++i)
        if (!batchPrograms_[i].build(looks[i][0], shaders::kBatchVertex, shaders::kBatchFragment,
                                     looks[i][1]))
            return false;
    createMeshes();
    createSky();
    glGenBuffers(1, &instanceBuffer_);
    batch_.create();
    // These are cleared and refilled rather than remade, and clearing a vector keeps its capacity,
    // so a settled scene stops allocating.
    instances_.reserve(256);
    sorted_.reserve(256);
    keys_.reserve(256);
    groups_.reserve(64);
    particleClocks_.reserve(64);
    return true;
}

// Must run before any file mesh is loaded: the four shapes have to take places 0 to 3, where
// shapeIndex() expects them. File meshes are appended after them.
void SceneRenderer::createMeshes() {
    for (MeshPrimitive kind :
         {MeshPrimitive::Box, MeshPrimitive::Cylinder, MeshPrimitive::Sphere, MeshPrimitive::Plane})
        meshes_.push_back(upload(buildPrimitive(kind)));
    fileMeshes_.reserve(32);
}

void SceneRenderer::createSky() {
    const SkyDome dome = buildSkyDome();
    const std::vector<Vec3>& directions = dome.directions;
    const std::vector<std::uint16_t>& indices = dome.indices;
    glGenVertexArrays(1, &sky_.vao);
    glGenBuffers(1, &sky_.vbo);
    glGenBuffers(1, &sky_.ibo);
    glBindVertexArray(sky_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, sky_.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(directions.size() * sizeof(Vec3)),
                 directions.data(), GL_STATIC_DRAW);
    vertexAttribute(0, 3, GL_FLOAT, sizeof(Vec3), 0);
    // The element buffer binding is stored in the vertex array object, so it has to be made while
    // that is bound, and the array is unbound at the end so later bindings do not change it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, sky_.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    sky_.indexCount = static_cast<GLsizei>(indices.size());
    glBindVertexArray(0);
}

// Makes one vertex array per mesh: attributes 0 to 2 come from the mesh's own vertices, 3 to 8
// from the shared instance buffer. The box around the vertices is kept for culling, sorting and
// shadows; an empty mesh has none computed.
SceneRenderer::GpuMesh SceneRenderer::upload(const MeshData& data) {
    GpuMesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glGenBuffers(1, &mesh.ibo);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    vertexAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    vertexAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    vertexAttribute(2, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    if (!data.vertices.empty()) {
        // Starts from a real vertex and not from zero, or a mesh lying away from its origin would
        // get a box stretched to include it.
        Vec3 low = data.vertices.front().position;
        Vec3 high = low;
        for (const MeshVertex& v : data.vertices) {
            low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y),
                   std::min(low.z, v.position.z)};
            high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y),
                    std::max(high.z, v.position.z)};
        }
        // Stored as centre and half size, the form worldBounds() needs: corners at -0.5 and 0.5
        // give centre 0 and half 0.5.
        mesh.boundsCentre = (low + high) * 0.5f;
        mesh.boundsHalf = (high - low) * 0.5f;
    }
    // Per-instance model matrix, colour and texture offset; pointed at each group's instances
    // when it is drawn.
    for (GLuint a = 3; a <= 8; ++a) {
        // Only enabled here. Their pointers are set by bindInstances(), which therefore has to run
        // before each draw of this array.
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    return mesh;
}

// The axis-aligned world box around the mesh's turned and scaled box. It encloses the mesh but may
// be larger than needed.
SceneRenderer::WorldBox SceneRenderer::worldBounds(const Mat4& model, const GpuMesh& mesh) {
    const Vec3 h = mesh.boundsHalf;
    auto reach = [&](int row) {
        // Absolute values add up the most each local axis can contribute to this world axis. A
        // unit box turned 45 degrees about y reaches 0.707 * 0.5 + 0.707 * 0.5 = 0.707 along x and
        // still 0.5 along y.
        return std::fabs(model.at(row, 0)) * h.x + std::fabs(model.at(row, 1)) * h.y +
               std::fabs(model.at(row, 2)) * h.z;
    };
    return {model.transformPoint(mesh.boundsCentre), {reach(0), reach(1), reach(2)}};
}

// Gives the mesh's place in meshes_, or -1 for nothing to draw: no mesh, or a file that failed.
// Loading can make meshes_ grow and move, so hold on to the index and not to a reference across
// calls.
int SceneRenderer::meshIndex(const Mesh* mesh) {
    if (!mesh)
        return -1;
    if (int shape = shapeIndex(mesh->primitive); shape >= 0)
        return shape;
    auto it = fileMeshes_.find(mesh);
    if (it != fileMeshes_.end())
        return it->second;
    // Read when first drawn; a file that cannot be read draws nothing from then on.
    const std::string path = textures_.contentDir() + "/" + mesh->name();
    std::ifstream in(path);
    MeshData data;
    std::string why = "cannot open the file";
    int index = -1;
    if (in && readObj(in, data, why)) {
        // Taken before the push, so it is the place the new mesh is about to get.
        index = static_cast<int>(meshes_.size());
        meshes_.push_back(upload(data));
    } else {
        log::error(path + ": " + why + "; the mesh is not drawn");
    }
    // A failure is stored too, as -1, so the file is not opened again and the error is logged once
    // and not every frame.
    fileMeshes_.emplace(mesh, index);
    return index;
}

// The order of passes matters: solid shapes fill the depth buffer, the sky takes what is left, and
// whatever blends comes after both so that it has the right colours beneath it. A null camera or
// null settings is allowed here and falls back to the sky and to the full set of passes.
void SceneRenderer::draw(const FrameScene& scene, const Camera* camera,
                         const RenderSettings* settings, int width, int height, double time,
                         const ScreenDim& dim) {
    // Particle clocks compare this number with the frame they were last seen in, so it must go up
    // exactly once per draw.
    ++frame_;
    dim_ = dim;
    const SceneView view = viewOf(camera, width, height);
    lighting_ = lightingOf(scene.sun, settings);

    glViewport(0, 0, width, height);
    // glClear obeys the write masks; with either one off, the old depth or stencil values would
    // survive into this frame.
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    const bool solid = camera && camera->clear == CameraClear::SolidColor;
    const Color tint = skyTint(settings);
    // Under the sky dome the sky is all ground haze, so that is what the frame starts as.
    const Color clear =
        dim.apply(solid ? camera->clearColor
                        : Color{sky::kGroundHaze.x * tint.r, sky::kGroundHaze.y * tint.g,
                                sky::kGroundHaze.z * tint.b, 1});
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    // Also passes a fragment at the cleared depth of 1, which GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // our shapes wind outward-clockwise once projected (left-handed world)
    // Runs once for both mesh passes, as they read the same keys, groups and instance buffer.
    prepareMeshes(scene, view);
    drawMeshGroups(view, false);
    // What follows may be seen from either side: the dome from within, blended shapes, and flat
    // quads.
    glDisable(GL_CULL_FACE);
    // The sky after the solid shapes, so it costs only the pixels they left open.
    if (!solid)
        drawSky(view, settings);
    drawMeshGroups(view, true);

    // Points at a local, for useBatchProgram() to read, and is cleared again before the local goes
    // away.
    view_ = &view;
    glEnable(GL_BLEND);
    // Alpha has its own factors so that a target alpha of 1 stays 1: half-opaque gives 0.5 + 1 *
    // 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // From here on things are still hidden by solid shapes but do not hide one another, so the
    // order of drawing decides what lies on top.
    glDepthMask(GL_FALSE);
    // Shadows go first, so sprites, lines and particles blend over them and are not darkened.
    if (!settings || settings->quality != RenderQuality::Low)
        drawBlobShadows(scene);
    drawSprites(scene);
    drawLines(scene, view);
    drawParticles(scene, view, time);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    view_ = nullptr;
}

// Needs view_, so it may be called only during the batch passes of draw(), and before the batch is
// flushed, since the quads are drawn with the program in use at that time.
void SceneRenderer::useBatchProgram(BatchLook look, float alphaCutoff) {
    const GlProgram& program = batchPrograms_[look];
    program.use();
    setSharedUniforms(program, *view_);
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE,
                       view_->viewProjection.data());
    glUniform1i(program.uniform("uTexture"), 0);
    glUniform1f(program.uniform("uAlphaCutoff"), alphaCutoff);
}

// What mesh and batch programs have in common. The given program must already be in use, because
// glUniform writes to the current one.
void SceneRenderer::setSharedUniforms(const GlProgram& program, const SceneView& view) {
    glUniform3f(program.uniform("uFogColor"), sky::kHorizon.x, sky::kHorizon.y, sky::kHorizon.z);
    glUniform1f(program.uniform("uFogDensity"), sky::kFogDensity);
    glUniform3f(program.uniform("uCameraPosition"), view.position.x, view.position.y,
                view.position.z);
    setDim(program);
}

void SceneRenderer::setDim(const GlProgram& program) {
    glUniform4f(program.uniform("uDim"), dim_.offset.x, dim_.offset.y, dim_.offset.z, dim_.scale);
}

// Also used by draw() for the clear colour, so that the haze there and the dome are tinted alike.
Color SceneRenderer::skyTint(const RenderSettings* settings) {
    return settings && settings->skybox ? settings->skybox->properties().color : Color{};
}

// Whether the sun's disc may be on the picture: its direction inside the view, with room to
// spare for the disc's size.
bool SceneRenderer::sunInView(const SceneView& view) const {
    // The light's direction runs from the sun towards the scene, so it is turned round to point at
    // the sun.
    const Vec3 toSun = lighting_.sunDirection * -1.0f;
    const float ahead = dot(toSun, view.forward);
    // Behind the camera the limits below would turn negative and mean nothing.
    if (ahead <= 0)
        return false;
    constexpr float kRoom = 0.1f;
    // Compares sideways with forward distance without dividing. With tanHalfX 1 and the sun 0.8
    // ahead, it may be up to 1.1 * 0.8 = 0.88 to either side.
    return std::fabs(dot(toSun, view.right)) < (view.tanHalfX + kRoom) * ahead &&
           std::fabs(dot(toSun, view.up)) < (view.tanHalfY + kRoom) * ahead;
}

void SceneRenderer::drawSky(const SceneView& view, const RenderSettings* settings) {
    const float rotation =
        settings && settings->skybox ? settings->skybox->properties().getFloat("_Rotation") : 0;
    const Color tint = skyTint(settings);
    // The dome leaves depth untouched, so the blended passes after it are tested against solid
    // shapes alone.
    glDepthMask(GL_FALSE);
    // The variant with the sun's disc is used only when the disc may show, so other views do not
    // pay for it.
    const GlProgram& program = skyPrograms_[sunInView(view) ? 1 : 0];
    program.use();
    auto set3 = [&](const char* name, Vec3 v) {
        glUniform3f(program.uniform(name), v.x, v.y, v.z);
    };
    glUniformMatrix4fv(program.uniform("uSkyViewProjection"), 1, GL_FALSE,
                       view.skyViewProjection.data());
    glUniform1f(program.uniform("uRotation"), rotation);
    set3("uSunDirection", lighting_.sunDirection);
    set3("uZenith", sky::kZenith);
    set3("uHorizon", sky::kHorizon);
    set3("uGround", sky::kGroundHaze);
    glUniform4f(program.uniform("uTint"), tint.r, tint.g, tint.b, tint.a);
    setDim(program);
    glUniform1i(program.uniform("uNoise"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, textures_.noise());
    // Unit 0 is made active again because later texture bindings assume it.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(sky_.vao);
    glDrawElements(GL_TRIANGLES, sky_.indexCount, GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

// Turns the scene's mesh items into instances sorted for drawing: look up the mesh, drop what is
// out of view, build a key, sort, group, upload. keys_ and instances_ are refilled each frame, and
// an empty keys_ is the sign that there is nothing to draw.
void SceneRenderer::prepareMeshes(const FrameScene& scene, const SceneView& view) {
    instances_.clear();
    keys_.clear();
    for (const FrameScene::MeshItem& item : scene.meshes) {
        const int shape = meshIndex(item.renderer->mesh.get());
        if (shape < 0)
            continue;
        const MaterialProperties* material = item.renderer->drawnMaterial();
        Instance instance{};
        std::memcpy(instance.model, item.model.data(), sizeof instance.model);
        Color color = material ? material->color : Color{};
        instance.color[0] = color.r;
        instance.color[1] = color.g;
        instance.color[2] = color.b;
        instance.color[3] = color.a;
        Vec2 offset = material ? material->mainTextureOffset() : Vec2{};
        Vec2 tiling =
            material ? material->textureScale(MaterialProperties::kMainTexture) : Vec2{1, 1};
        // Packed as offset in x and y, then tiling; without a material the tiling is 1, 1, which
        // leaves the texture coordinates unscaled.
        instance.uv[0] = offset.x;
        instance.uv[1] = offset.y;
        instance.uv[2] = tiling.x;
        instance.uv[3] = tiling.y;
        GLuint texture = textures_.get(material ? material->mainTexture() : nullptr);
        const std::uint64_t transparent = color.a < 0.999f ? 1 : 0;
        // The slot this instance will get if it is kept. Culled items leave before the push, so
        // the number stays right for the next one.
        const auto index = static_cast<std::uint32_t>(instances_.size());
        const WorldBox box = worldBounds(item.model, meshes_[static_cast<std::size_t>(shape)]);
        // Software GL shades every vertex it is handed, in sight or not; in the farm's usual
        // views some two in five shapes are wholly behind the camera or off to a side.
        if (outsideView(box.centre, box.half, view))
            continue;
        const Vec3 f = view.forward;
        // How far the box extends from its centre along the view direction, by the same sum of
        // absolute values as in worldBounds().
        const float reach =
            std::fabs(f.x) * box.half.x + std::fabs(f.y) * box.half.y + std::fabs(f.z) * box.half.z;
        // The far end of the box, not its centre. Looking level along z, a 10 x 10 ground plane
        // centred 10 ahead gets 10 + 5 = 15 and a unit box standing there 10.5, so the box comes
        // first and the ground it covers fails the depth test.
        const float depth = dot(box.centre - view.position, f) + reach;
        // Flat and wide shapes get the grain programs. The 10 x 10 plane has half height 0, below
        // 0.1 * 5; an upright unit box has 0.5, not below 0.05, and does without.
        const std::uint64_t lying = box.half.y < 0.1f * std::max(box.half.x, box.half.z) ? 1 : 0;
        // Everything that forces a separate draw is in the key: pass, program, mesh and texture. A
        // solid lying plane, shape 3, with texture 7 gives bit 62, 3 in the middle and 7 in the
        // low 32 bits; equal keys can share one instanced draw.
        const std::uint64_t key = (transparent << kTransparentBit) | (lying << kLyingBit) |
                                  (static_cast<std::uint64_t>(shape) << 32) | texture;
        // Blended groups go back to front instead, so nearer glass covers farther.
        keys_.push_back(
            {key, transparent ? -depth : depth, index, texture, static_cast<std::uint32_t>(shape)});
        instances_.push_back(instance);
    }
    // groups_ and the instance buffer still hold an earlier frame's data here, which is why
    // drawMeshGroups() looks at keys_ first.
    if (keys_.empty())
        return;
    // Key first, then depth, then the order in the scene. The last settles ties, as std::sort is
    // not stable and equal depths could otherwise swap between frames and flicker.
    std::sort(keys_.begin(), keys_.end(), [](const DrawKey& a, const DrawKey& b) {
        if (a.key != b.key)
            return a.key < b.key;
        return a.depth != b.depth ? a.depth < b.depth : a.instance < b.instance;
    });
    // Copied into key order so that each group is one unbroken stretch of the buffer, as instanced
    // drawing requires.
    sorted_.clear();
    for (const DrawKey& k : keys_)
        sorted_.push_back(instances_[k.instance]);
    groupKeys();
    fillArrayBuffer(instanceBuffer_, sorted_.data(), sorted_.size() * sizeof(Instance),
                    instanceCapacity_);
}

// Runs of one key become groups; solid groups are then ordered by their nearest instance, so
// the front-to-back order holds across groups as well as within them. Blended groups keep
// their order after the solid ones.
void SceneRenderer::groupKeys() {
    // Two keys of one kind with depths 4 and 9, then one of another with depth 2, become the
    // groups 0 to 2 and 2 to 3; the second is then drawn first because 2 is less than 4.
    groups_.clear();
    for (std::size_t first = 0; first < keys_.size();) {
        std::size_t end = first + 1;
        while (end < keys_.size() && keys_[end].key == keys_[first].key)
            ++end;
        // Within a run the depths ascend, so the first key holds the smallest. The end is one past
        // the last key.
        groups_.push_back({keys_[first].depth, static_cast<std::uint32_t>(first),
                           static_cast<std::uint32_t>(end)});
        first = end;
    }
    // partition_point needs all solid groups in front, which holds because the transparent flag is
    // the key's top bit. Blended groups are left out of the sort below.
    auto solidEnd = std::partition_point(groups_.begin(), groups_.end(), [&](const Group& g) {
        return (keys_[g.first].key >> kTransparentBit) == 0;
    });
    std::sort(groups_.begin(), solidEnd, [](const Group& a, const Group& b) {
        return a.nearest != b.nearest ? a.nearest < b.nearest : a.first < b.first;
    });
}

// Uniform values belong to a program, so each one is given the frame's view, fog, dimming and
// light whenever it is switched to.
void SceneRenderer::useMeshProgram(const GlProgram& program, const SceneView& view) {
    program.use();
    setSharedUniforms(program, view);
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE, view.viewProjection.data());
    glUniform1i(program.uniform("uTexture"), 0);
    // Unit 1 is where drawMeshGroups() binds the grain texture; the two must agree.
    glUniform1i(program.uniform("uGrain"), 1);
    const SceneLighting& l = lighting_;
    glUniform3f(program.uniform("uSunDirection"), l.sunDirection.x, l.sunDirection.y,
                l.sunDirection.z);
    glUniform3f(program.uniform("uSunColor"), l.sunColor.x, l.sunColor.y, l.sunColor.z);
    glUniform3f(program.uniform("uSkyAmbient"), l.skyAmbient.x, l.skyAmbient.y, l.skyAmbient.z);
    glUniform3f(program.uniform("uGroundAmbient"), l.groundAmbient.x, l.groundAmbient.y,
                l.groundAmbient.z);
}

// Draws either the solid or the blended groups and skips the others. It leaves blending off and
// depth writing on, as the sky and the later passes expect to find them.
void SceneRenderer::drawMeshGroups(const SceneView& view, bool transparent) {
    if (keys_.empty())
        return;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, textures_.grain());
    glActiveTexture(GL_TEXTURE0);
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended shapes are hidden by solid ones but write no depth, so one does not cut away
        // another behind it.
        glDepthMask(GL_FALSE);
    }
    // Neighbouring groups often share a program, so it is set up again only on a change.
    const GlProgram* current = nullptr;
    for (const Group& group : groups_) {
        const DrawKey& head = keys_[group.first];
        if (((head.key >> kTransparentBit) != 0) != transparent)
            continue;
        // The plain white texture would not alter the colour, so such groups use the program that
        // does no lookup.
        const bool textured = head.texture != textures_.white();
        const bool lying = ((head.key >> kLyingBit) & 1) != 0;
        const GlProgram& wanted = meshPrograms_[(textured ? 1 : 0) + (lying ? 2 : 0)];
        if (current != &wanted) {
            useMeshProgram(wanted, view);
            current = &wanted;
        }
        const GpuMesh& mesh = meshes_[head.mesh];
        glBindVertexArray(mesh.vao);
        // Must follow the binding of the vertex array, since the pointers are stored in it.
        bindInstances(group.first);
        glBindTexture(GL_TEXTURE_2D, head.texture);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(group.end - group.first));
    }
    if (transparent) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
}

// The instanced draw call of GL ES 3.0 has no first-instance argument, so the attribute pointers
// themselves are moved: group.first = 3 starts reading 3 * sizeof(Instance) bytes in.
void SceneRenderer::bindInstances(std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t base = first * sizeof(Instance);
    // A matrix attribute takes four locations, one per column, here 3 to 6. They are read from the
    // start of the record, so model must stay the first member of Instance.
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base + c * 4 * sizeof(float)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(base + offsetof(Instance, color)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(base + offsetof(Instance, uv)));
}

// A soft dark spot on the ground under each solid shape standing on it. The stencil lets each
// pixel darken once, so a tractor built of many boxes casts one shadow, not a stack of them.
void SceneRenderer::drawBlobShadows(const FrameScene& scene) {
    // Only the visible part of a spot claims its pixels.
    useBatchProgram(kSpot, kSpotCutoff);
    glEnable(GL_STENCIL_TEST);
    // A pixel passes while it is not yet marked 1 and is marked when drawn. draw() has cleared the
    // stencil, so every frame starts unmarked.
    glStencilFunc(GL_NOTEQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    shadows_.begin();
    // Goes over the whole scene and not keys_, because a shape outside the view can still have its
    // spot inside it.
    for (const FrameScene::MeshItem& item : scene.meshes) {
        const Mesh* mesh = item.renderer->mesh.get();
        const int index = meshIndex(mesh);
        // The index is tested first: a null mesh gives -1, so mesh is not looked through. Planes
        // cast no spot.
        if (index < 0 || mesh->primitive == MeshPrimitive::Plane)
            continue;
        const WorldBox box = worldBounds(item.model, meshes_[static_cast<std::size_t>(index)]);
        shadows_.add(item.renderer->object().parent(), box.centre - box.half,
                     box.centre + box.half);
    }
    batch_.begin(textures_.white());
    // Each spot as the polygon around the part of it that shows, in quads fanned out from its
    // first corner: no pixel is spent on a clear corner.
    constexpr int kCorners = BlobShadows::kOutlineCorners;
    Vec2 outline[kCorners];
    for (const BlobShadows::Spot& s : shadows_.spots(lighting_.sunDirection)) {
        if (!BlobShadows::outline(s.strength, kSpotCutoff, outline))
            continue;
        auto at = [&](int i) {
            return Vec3{s.x + outline[i].x * s.radiusX, kShadowGroundHeight,
                        s.z + outline[i].y * s.radiusZ};
        };
        // Maps the outline's -1 to 1 onto texture coordinates 0 to 1, so the spot's middle, 0,
        // falls on 0.5.
        auto uv = [&](int i) { return Vec2{(outline[i].x + 1) / 2, (outline[i].y + 1) / 2}; };
        // Each quad takes in two more corners and shares an edge with the one before. With eight
        // corners, i = 1, 3 and 5 give 0-1-2-3, 0-3-4-5 and 0-5-6-7; covering the outline this way
        // takes an even count.
        for (int i = 1; i + 2 < kCorners; i += 2)
            batch_.quad({at(0), at(i), at(i + 1), at(i + 2)}, {uv(0), uv(i), uv(i + 1), uv(i + 2)},
                        {0.06f, 0.09f, 0.04f, s.strength});
    }
    // Flushed while the stencil test is still on, so quads waiting in the batch obey it too.
    batch_.flush();
    glDisable(GL_STENCIL_TEST);
}

void SceneRenderer::drawSprites(const FrameScene& scene) {
    if (scene.sprites.empty())
        return;
    useBatchProgram(kTextured, kClearAlpha);
    // Drawn in list order with no sorting here, and without depth writes, so a later sprite covers
    // an earlier one.
    for (const FrameScene::SpriteItem& item : scene.sprites) {
        const Texture* texture = item.renderer->sprite.get();
        // A hundred pixels make one unit: a texture 256 wide is 2.56 units before the model matrix
        // scales it. With no texture, or a size of 0, the side is 1.
        float w = texture && texture->width > 0 ? static_cast<float>(texture->width) / 100 : 1;
        float h = texture && texture->height > 0 ? static_cast<float>(texture->height) / 100 : 1;
        const Mat4& m = item.model;
        auto corner = [&](float u, float v) { return m.transformPoint({u * w, v * h, 0}); };
        Color color = item.renderer->color;
        // The material tints the renderer's colour, alpha included, by multiplying.
        if (const MaterialProperties* material = item.renderer->drawnMaterial()) {
            color.r *= material->color.r;
            color.g *= material->color.g;
            color.b *= material->color.b;
            color.a *= material->color.a;
        }
        batch_.begin(textures_.get(texture));
        batch_.quad(corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f),
                    corner(-0.5f, 0.5f), color, {0, 1}, {1, 0});
    }
    batch_.flush();
}

void SceneRenderer::drawLines(const FrameScene& scene, const SceneView& view) {
    if (scene.lines.empty())
        return;
    useBatchProgram(kPlain, kClearAlpha);
    batch_.begin(textures_.white());
    for (const LineRenderer* line : scene.lines) {
        const std::vector<Vec3>& points = line->positions();
        const std::size_t n = points.size();
        // One point makes no segment, and n - 1 below would divide by zero.
        if (n < 2)
            continue;
        auto widthAt = [&](std::size_t i) {
            // Width follows the point's number, not the distance along the line: from 0.2 to 0.6
            // over five points, the middle one gets 0.4 however the points are spaced.
            float t = static_cast<float>(i) / static_cast<float>(n - 1);
            return line->startWidth + (line->endWidth - line->startWidth) * t;
        };
        // A ribbon that faces the camera along each segment.
        for (std::size_t i = 0; i + 1 < n; ++i) {
            Vec3 a = points[i];
            Vec3 b = points[i + 1];
            Vec3 along = normalized(b - a);
            // At right angles to both the segment and the direction to the camera, so the ribbon
            // shows its full width.
            Vec3 side = normalized(cross(along, view.position - (a + b) * 0.5f));
            // A proper side has length 1. One that falls short means there was no direction to
            // take, as when both points coincide or the segment runs straight at the camera.
            if (length(side) < 0.5f)
                continue;
            // Half the width to either side. The next segment uses the same width at the shared
            // point, so the ribbon does not step there.
            Vec3 sa = side * (widthAt(i) * 0.5f);
            Vec3 sb = side * (widthAt(i + 1) * 0.5f);
            batch_.quad(a - sa, a + sa, b + sb, b - sb, line->color);
        }
    }
    batch_.flush();
}

// Keeps a small clock per system, with when it started and stopped emitting, and leaves the
// particles to be worked out from that.
void SceneRenderer::drawParticles(const FrameScene& scene, const SceneView& view, double time) {
    useBatchProgram(kPuff, kClearAlpha);
    batch_.begin(textures_.white());
    for (const FrameScene::ParticleItem& item : scene.particles) {
        const ParticleSystem* system = item.system;
        if (!system->isAlive())
            continue;
        // The address serves only as a key, and the clean-up below does not look through it, so an
        // entry may outlast its system for a while.
        auto [it, added] = particleClocks_.try_emplace(system);
        ParticleClock& clock = it->second;
        const bool emitting = system->isEmitting();
        // The clock restarts for a new system, when emission is switched on again, and after a
        // gap: last seen in frame 10 and now in 12, 11 < 12 restarts it, while in frame 11 it runs
        // on.
        if (added || (emitting && !clock.emitting) || clock.seenFrame + 1 < frame_)
            clock.start = time;
        // Noted only at the moment emission ends; particles already out live on from there.
        if (!emitting && clock.emitting)
            clock.stop = time;
        // Updated after the comparisons above, which need the previous frame's values.
        clock.emitting = emitting;
        clock.seenFrame = frame_;
        drawParticleSystem(item, view, time, clock);
    }
    batch_.flush();
    // Systems not seen for a while are forgotten; erasing never allocates.
    for (auto it = particleClocks_.begin(); it != particleClocks_.end();)
        it = it->second.seenFrame + 600 < frame_ ? particleClocks_.erase(it) : std::next(it);
}

// Particles are not simulated step by step: each one's place follows from when it was emitted,
// so a system costs nothing between frames and is the same on every run.
void SceneRenderer::drawParticleSystem(const FrameScene::ParticleItem& item, const SceneView& view,
                                       double time, ParticleClock& clock) {
    const ParticleEmission& e = item.system->emission;
    // Both are divided by below.
    if (e.rateOverTime <= 0 || e.startLifetime <= 0)
        return;
    // No particle is born after this moment: now while emitting, else when it stopped, and for a
    // system that does not loop no later than its duration.
    double emitEnd = clock.emitting ? time : clock.stop;
    if (!e.looping)
        emitEnd = std::min(emitEnd, clock.start + e.duration);
    const double oldest = time - e.startLifetime;
    const double rate = e.rateOverTime;
    // Particle i is born at start + i / rate, so the living ones are a range of numbers. Started
    // at 0 with rate 10 and lifetime 2, at time 5 the range is 30 to 50. If emission stopped at 1,
    // last is 10 and the loop does not run.
    auto first = static_cast<long long>(std::max(0.0, std::ceil((oldest - clock.start) * rate)));
    auto last = static_cast<long long>(std::floor((emitEnd - clock.start) * rate));
    const long long cap = std::min(e.maxParticles, 2000);
    // Over the limit the newest are kept: with a cap of 10 the range 30 to 50 becomes 41 to 50.
    first = std::max(first, last - cap + 1);
    const Vec3 origin = column(item.model, 3);
    const Vec3 axis = normalized(column(item.model, 1));
    const Vec3 across = normalized(column(item.model, 0));
    const Vec3 depth = normalized(column(item.model, 2));
    // Gives systems with equal settings different patterns, while each particle keeps its own
    // numbers from frame to frame.
    const auto salt = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(item.system));
    for (long long i = first; i <= last; ++i) {
        const auto index = static_cast<std::uint32_t>(i);
        const double born = clock.start + static_cast<double>(i) / rate;
        const auto age = static_cast<float>(time - born);
        const float life = age / e.startLifetime;
        // Rounding can let in a particle at either end of the range, such as number 30 above,
        // whose life is exactly 1.
        if (life < 0 || life >= 1)
            continue;
        // Inside a 25-degree cone around the object's up axis.
        const float angle = hash01(index, salt) * 6.2831853f;
        // The square root spreads particles evenly over the cone's cross-section; without it they
        // would crowd its middle. 0.47 is the tangent of about 25 degrees.
        const float spread = std::sqrt(hash01(index, salt + 1)) * 0.47f;
        Vec3 direction =
            normalized(axis + (across * std::cos(angle) + depth * std::sin(angle)) * spread);
        // A straight path at constant speed from the object's present position, so particles
        // already out move along when the object does.
        Vec3 p = origin + direction * (e.startSpeed * age);
        // Between 0.7 and 1 times the start size, then halved because the quad extends this far
        // both ways from its centre.
        float size = e.startSize * (0.7f + 0.3f * hash01(index, salt + 2)) * 0.5f;
        Color c = e.startColor;
        // Fades in over the first twelfth of the life and out over the last third: at life 0.04
        // the alpha is multiplied by 0.48, at 0.5 by 1, at 0.9 by 0.3.
        c.a *= std::min(1.0f, (1 - life) * 3.0f) * std::min(1.0f, life * 12.0f);
        // Built on the camera's own right and up, so the quad faces the view from any angle.
        Vec3 r = view.right * size;
        Vec3 u = view.up * size;
        batch_.quad(p - r - u, p + r - u, p + r + u, p - r + u, c);
    }
}

}  // namespace engine
