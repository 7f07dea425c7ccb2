// farm_gl_reference: what the gameplay scene costs a bare SDL2 + OpenGL ES 3.0 program.
//
// The scene is loaded and played headless for a few seconds, one frame of it is taken (shapes,
// sky, shadow spots, the HUD's quads and glyphs, camera and light), and from then on every frame
// draws exactly that, straight to the window, with the game's own shaders and nothing else: no
// game update, no gathering, no offscreen picture, no widget layer. The farm program's frame
// time over this one's says what our frame path costs on top of the drawing itself.
//
//   farm_gl_reference [--scene Gameplay] [--frames 600] [--warmup 600] [--width 1280]
//                     [--height 720] [--content DIR] [--screenshot FILE.png]
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "bench/gl_reference/reference_frame.hpp"
#include "platform/app/app.hpp"
#include "platform/backend.hpp"
#include "platform/desktop/clamped_sampler.hpp"
#include "platform/desktop/font_atlas.hpp"
#include "platform/desktop/gl_program.hpp"
#include "platform/desktop/scene_view.hpp"
#include "platform/desktop/screenshot.hpp"
#include "platform/desktop/shaders.hpp"
#include "platform/desktop/sky_dome.hpp"
#include "platform/desktop/texture_cache.hpp"
#include "platform/desktop/vertex_attribute.hpp"
#include "platform/frame_stats.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/prefs.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace {

using namespace engine;
using reference::ReferenceFrame;

struct Options {
    std::string scene = "Gameplay";
    std::string content = FARM_CONTENT_DIR;
    long frames = 600;
    long warmup = 600;
    int width = 1280;
    int height = 720;
    std::string screenshot;  // the last frame, as a PNG file
};

// Reads name and value pairs into `options`, keeping the default of whatever is not named. An
// unknown name is refused, and so is a value out of range.
bool readOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--scene")
            options.scene = value;
        else if (name == "--content")
            options.content = value;
        else if (name == "--frames")
            options.frames = std::strtol(value, nullptr, 10);
        else if (name == "--width")
            options.width = static_cast<int>(std::strtol(value, nullptr, 10));
        else if (name == "--height")
            options.height = static_cast<int>(std::strtol(value, nullptr, 10));
        else if (name == "--screenshot")
            options.screenshot = value;
        else if (name == "--warmup")
            options.warmup = std::strtol(value, nullptr, 10);
        else
            return false;
    }
    // The program's name plus whole pairs makes argc odd. A lone "--frames" gives argc 2: the loop
    // never runs and the parity test refuses it. Text that is no number reads as 0, which the
    // tests for frames, width and height refuse; a warmup of 0 is allowed and takes the frame
    // right after loading.
    return argc % 2 == 1 && options.frames > 0 && options.warmup >= 0 && options.width > 0 &&
           options.height > 0;
}

// The scene played headless up to the frame that is taken; kept for the whole run, since the
// frame points at its textures.
struct PlayedScene {
    // Declared first so that it is destroyed last: the world and the scene manager go before the
    // store does.
    MemoryPrefStore store;
    World world{makeHeadlessBackend()->createClock()};
    SceneManager scenes;

    // The comma expression installs the store before the scene manager is constructed; the world,
    // declared earlier, already exists by then.
    PlayedScene(const Options& options, const FontAtlas& font, int width, int height)
        : scenes((Prefs::setStore(&store), world), options.content) {
        // Size and glyph metrics are set before the scene loads, so the HUD is laid out for the
        // real drawable and with the same atlas that later draws its glyphs.
        world.app().setScreenSize({width, height});
        world.ui().setGlyphMetrics(&font);
        scenes.loadScene(options.scene);
        for (long frame = 0; frame < options.warmup; ++frame)
            world.runFrame();
    }
    // Runs before the members are destroyed, so the global pointer is cleared while the store
    // still exists.
    ~PlayedScene() { Prefs::setStore(nullptr); }
};

struct GpuMesh {
    GLuint vao = 0;
    GLsizei indexCount = 0;
};

// Builds a vertex array with the mesh's own data in attributes 0 to 2 and per-instance data in 3
// to 8. The latter are only enabled here; bindInstances sets their pointers before each instanced
// draw.
GpuMesh uploadMesh(const MeshData& data, GLuint instances) {
    GpuMesh mesh;
    GLuint buffers[2];
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(2, buffers);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    vertexAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    vertexAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    vertexAttribute(2, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    // The index buffer binding is part of the vertex array's state, so it must be made while the
    // array is bound and not undone before the array is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    // Indices are 16 bits wide, matching GL_UNSIGNED_SHORT in the draw calls, so a mesh can
    // address at most 65,536 vertices.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint a = 3; a <= 8; ++a) {
        glEnableVertexAttribArray(a);
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    return mesh;
}

// The quads come already spread out into triangles, six vertices each, so they need no index
// buffer.
GLuint uploadQuads(const std::vector<ReferenceFrame::QuadVertex>& vertices) {
    using V = ReferenceFrame::QuadVertex;
    GLuint vao = 0, vbo = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(V)),
                 vertices.data(), GL_STATIC_DRAW);
    vertexAttribute(0, 3, GL_FLOAT, sizeof(V), offsetof(V, position));
    vertexAttribute(1, 2, GL_FLOAT, sizeof(V), offsetof(V, uv));
    // The colour is four bytes, normalised on the way in: 255 reaches the shader as 1.0.
    vertexAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(V), offsetof(V, color), GL_TRUE);
    glBindVertexArray(0);
    return vao;
}

// Everything a frame needs on the GL side, made once.
struct Gpu {
    GlProgram mesh[4];  // by (textured ? 1 : 0) + (grain ? 2 : 0)
    GlProgram sky, batch, ui, glyphs;
    std::vector<GpuMesh> meshes;
    GLuint instances = 0;
    GpuMesh dome;
    GLuint shadows = 0;
    GLuint widgets = 0;
    GLuint font = 0;
    GLuint sampler = 0;
    // Reset by drawFrame, so after the run it holds the count of the last frame alone.
    int drawCalls = 0;

    // Builds the programs first and gives up at the first that fails, before any buffer is made.
    bool create(const ReferenceFrame& frame, const FontAtlas& atlas) {
        // The order must match the index drawGroups computes: bit 0 is TEXTURED and bit 1 is
        // GRAIN, so a textured group that lies flat takes 1 + 2 = 3, the variant with both.
        const char* variants[4] = {"", "#define TEXTURED\n", "#define GRAIN\n",
                                   "#define TEXTURED\n#define GRAIN\n"};
        for (int i = 0; i < 4; ++i)
            if (!mesh[i].build("mesh", shaders::kMeshVertex, shaders::kMeshFragment, variants[i]))
                return false;
        if (!sky.build("sky", shaders::kSkyVertex, shaders::kSkyFragment) ||
            !batch.build("shadow spots", shaders::kBatchVertex, shaders::kBatchFragment,
                         "#define SPOT\n") ||
            !ui.build("ui", shaders::kUiVertex, shaders::kUiFragment) ||
            !glyphs.build("glyphs", shaders::kUiVertex, shaders::kUiFragment, "#define COVERAGE\n"))
            return false;
        glGenBuffers(1, &instances);
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(frame.instances.size() * sizeof(frame.instances[0])),
                     frame.instances.data(), GL_STATIC_DRAW);
        for (const MeshData& data : frame.meshes)
            meshes.push_back(uploadMesh(data, instances));
        const SkyDome skyDome = buildSkyDome();
        // Only the directions matter for the dome; normal and uv stay zero so that uploadMesh can
        // serve it as well.
        MeshData domeMesh;
        for (Vec3 d : skyDome.directions)
            domeMesh.vertices.push_back({d, {}, {}});
        domeMesh.indices = skyDome.indices;
        dome = uploadMesh(domeMesh, instances);
        shadows = uploadQuads(frame.shadows);
        widgets = uploadQuads(frame.widgets);
        glGenTextures(1, &font);
        glBindTexture(GL_TEXTURE_2D, font);
        // The atlas has one byte per pixel and its rows are packed. The default alignment of 4
        // would expect padding whenever a row's length is not a multiple of 4; it is put back
        // below for later uploads.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kAtlasWidth, FontAtlas::kAtlasHeight, 0,
                     GL_RED, GL_UNSIGNED_BYTE, atlas.pixels().data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // The font texture has only level 0 and no filter of its own, and GL's default filter
        // wants mipmaps. Bound for the widgets, this sampler's linear filters replace it and make
        // the texture usable.
        sampler = makeClampedSampler(GL_LINEAR, GL_LINEAR);
        return true;
    }
};

// Points attributes 3 to 8 at the instance numbered `first`. OpenGL ES 3.0 cannot start an
// instanced draw at a later instance, so the start goes into the pointers. The mesh's vertex array
// and the instance buffer must both be bound already.
void bindInstances(std::size_t first) {
    constexpr std::size_t size = sizeof(ReferenceFrame::Instance);
    const std::size_t base = first * size;
    // Six vec4s of 16 bytes each: attribute 5 (c = 2) begins 32 bytes into the instance.
    for (GLuint c = 0; c < 6; ++c)
        glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, size,
                              reinterpret_cast<void*>(base + c * 4 * sizeof(float)));
}

// Uniform values belong to a program, so this is repeated for each one that needs them. It leaves
// `p` in use.
void sharedUniforms(const GlProgram& p, const ReferenceFrame& f) {
    p.use();
    glUniform3f(p.uniform("uFogColor"), sky::kHorizon.x, sky::kHorizon.y, sky::kHorizon.z);
    glUniform1f(p.uniform("uFogDensity"), sky::kFogDensity);
    glUniform3f(p.uniform("uCameraPosition"), f.cameraPosition.x, f.cameraPosition.y,
                f.cameraPosition.z);
    glUniformMatrix4fv(p.uniform("uViewProjection"), 1, GL_FALSE, f.viewProjection.data());
    glUniform3f(p.uniform("uSunDirection"), f.sunDirection.x, f.sunDirection.y, f.sunDirection.z);
    glUniform3f(p.uniform("uSunColor"), f.sunColor.x, f.sunColor.y, f.sunColor.z);
    glUniform3f(p.uniform("uSkyAmbient"), f.skyAmbient.x, f.skyAmbient.y, f.skyAmbient.z);
    glUniform3f(p.uniform("uGroundAmbient"), f.groundAmbient.x, f.groundAmbient.y,
                f.groundAmbient.z);
    // These are texture unit numbers: unit 0 takes the surface's texture, and unit 1 the grain or
    // the noise.
    glUniform1i(p.uniform("uTexture"), 0);
    glUniform1i(p.uniform("uGrain"), 1);
    glUniform1i(p.uniform("uNoise"), 1);
    glUniform4f(p.uniform("uDim"), 0, 0, 0, 1);
}

// Draws either the opaque or the transparent groups, in the order the frame holds them, one
// instanced call per group. Expects the mesh programs' uniforms to be set and texture unit 0 to be
// active.
void drawGroups(Gpu& gpu, TextureCache& textures, const ReferenceFrame& f, bool transparent) {
    for (const ReferenceFrame::Group& g : f.groups) {
        if (g.transparent != transparent)
            continue;
        const GLuint texture = textures.get(g.texture);
        // A texture that resolves to the built-in white one needs no sampling, so such a group
        // takes an untextured variant.
        const GlProgram& p = gpu.mesh[(texture != textures.white() ? 1 : 0) + (g.lying ? 2 : 0)];
        p.use();
        glBindVertexArray(gpu.meshes[static_cast<std::size_t>(g.mesh)].vao);
        // The array buffer binding is not part of the vertex array, but each pointer set next
        // captures the buffer bound at that moment.
        glBindBuffer(GL_ARRAY_BUFFER, gpu.instances);
        bindInstances(g.first);
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawElementsInstanced(GL_TRIANGLES,
                                gpu.meshes[static_cast<std::size_t>(g.mesh)].indexCount,
                                GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(g.count));
        ++gpu.drawCalls;
    }
}

// Draws opaque groups, sky, transparent groups, shadow spots and widgets, in that order. It sets
// the state it relies on at the top, because the previous frame ends with the depth test off.
void drawFrame(Gpu& gpu, TextureCache& textures, const ReferenceFrame& f, int width, int height) {
    gpu.drawCalls = 0;
    glViewport(0, 0, width, height);
    glClearColor(sky::kGroundHaze.x, sky::kGroundHaze.y, sky::kGroundHaze.z, 1);
    // The depth mask also governs glClear: with writes off the old depths would survive the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Unlike GL_LESS, this also lets through a fragment at exactly the cleared depth of 1.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // Front faces wind clockwise here, the reverse of GL's default; with the default, culling
    // would drop the wrong side.
    glFrontFace(GL_CW);
    // All four variants get their uniforms up front, since drawGroups switches between them and
    // sets none.
    for (GlProgram& p : gpu.mesh)
        sharedUniforms(p, f);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, textures.grain());
    // Back to unit 0, or drawGroups would bind its textures over the grain.
    glActiveTexture(GL_TEXTURE0);
    drawGroups(gpu, textures, f, false);
    glDisable(GL_CULL_FACE);

    // The sky behind what is drawn.
    glDepthMask(GL_FALSE);
    // With depth writes off until the spots are done, the sky, the transparent groups and the
    // spots are hidden by opaque shapes but never hide each other by depth.
    gpu.sky.use();
    glUniformMatrix4fv(gpu.sky.uniform("uSkyViewProjection"), 1, GL_FALSE,
                       f.skyViewProjection.data());
    glUniform3f(gpu.sky.uniform("uSunDirection"), f.sunDirection.x, f.sunDirection.y,
                f.sunDirection.z);
    glUniform3f(gpu.sky.uniform("uZenith"), sky::kZenith.x, sky::kZenith.y, sky::kZenith.z);
    glUniform3f(gpu.sky.uniform("uHorizon"), sky::kHorizon.x, sky::kHorizon.y, sky::kHorizon.z);
    glUniform3f(gpu.sky.uniform("uGround"), sky::kGroundHaze.x, sky::kGroundHaze.y,
                sky::kGroundHaze.z);
    glUniform4f(gpu.sky.uniform("uTint"), 1, 1, 1, 1);
    glUniform4f(gpu.sky.uniform("uDim"), 0, 0, 0, 1);
    glUniform1i(gpu.sky.uniform("uNoise"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, textures.noise());
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(gpu.dome.vao);
    glDrawElements(GL_TRIANGLES, gpu.dome.indexCount, GL_UNSIGNED_SHORT, nullptr);
    ++gpu.drawCalls;

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blending mixes with what is already in the picture, so these come after both the opaque
    // shapes and the sky.
    drawGroups(gpu, textures, f, true);

    // Shadow spots, each pixel darkened once.
    sharedUniforms(gpu.batch, f);
    glUniform1f(gpu.batch.uniform("uAlphaCutoff"), 0.06f);
    glEnable(GL_STENCIL_TEST);
    // The stencil is cleared to 0 each frame. The first spot to reach a pixel passes, as 0 is not
    // 1, and writes 1; a second spot overlapping there finds 1 and is rejected. A fragment that
    // fails the depth test keeps the old value and marks nothing.
    glStencilFunc(GL_NOTEQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glBindVertexArray(gpu.shadows);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(f.shadows.size()));
    ++gpu.drawCalls;
    glDisable(GL_STENCIL_TEST);
    // From here the order of drawing alone decides what is on top. With the test off no depth is
    // written either, whatever the mask says.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);

    // The widgets, straight over the scene.
    const Mat4 screen = Mat4::screen(static_cast<float>(width), static_cast<float>(height));
    // Both programs are prepared before the runs, which may alternate between them.
    for (const GlProgram* p : {&gpu.ui, &gpu.glyphs}) {
        p->use();
        glUniformMatrix4fv(p->uniform("uScreen"), 1, GL_FALSE, screen.data());
        glUniform1i(p->uniform("uTexture"), 0);
    }
    glBindVertexArray(gpu.widgets);
    glBindSampler(0, gpu.sampler);
    // The runs are kept in order, so that a later one covers an earlier one. Their `first` and
    // `count` are in vertices, not quads.
    for (const ReferenceFrame::WidgetRun& run : f.widgetRuns) {
        (run.glyphs ? gpu.glyphs : gpu.ui).use();
        glBindTexture(GL_TEXTURE_2D, run.glyphs ? gpu.font : textures.get(run.texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++gpu.drawCalls;
    }
    // A bound sampler overrides the textures' own settings, so left on unit 0 it would change how
    // the next frame's scene textures are read.
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// Opens the window, takes the frame, draws it `frames` times and prints the timings. Returns 0
// only once the statistics are printed, and 1 on the failures before that.
int run(const Options& options) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "farm_gl_reference: cannot start SDL video: %s\n", SDL_GetError());
        return 1;
    }
    // SDL chooses the window's format from these attributes, so they must be set before the window
    // is created. The shadow spots depend on the stencil bits.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("farm reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, SDL_WINDOW_OPENGL);
    // Without a window there is no context either, so the one test below covers both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "farm_gl_reference: no OpenGL ES 3.0 window: %s\n", SDL_GetError());
        return 1;
    }
    // Asks for swaps in step with the display. Where that is honoured, a frame that is ready early
    // waits, and the times do not fall below the refresh period.
    SDL_GL_SetSwapInterval(1);
    int width = 0, height = 0;
    // The drawable's size in pixels may differ from the window size asked for; layout, viewport
    // and screenshot all use this one.
    SDL_GL_GetDrawableSize(window, &width, &height);
    // The block below closes before the context is deleted, so whatever GL objects its locals
    // release still have a context.
    int status = 1;
    {
        FontAtlas font;
        if (!font.load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                       "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"))
            return 1;
        // Made after the font, whose address the world's UI is given, and therefore destroyed
        // before it.
        PlayedScene played(options, font, width, height);
        const ReferenceFrame frame =
            reference::takeFrame(played.world, font, options.content, width, height);
        TextureCache textures(options.content);
        textures.createBuiltIns();
        Gpu gpu;
        if (gpu.create(frame, font)) {
            FrameStats stats;
            std::uint64_t last = 0;
            for (long i = 0; i < options.frames; ++i) {
                SDL_Event event;
                // Events are taken off the queue and dropped, which keeps the window responsive to
                // the desktop; the run ends by its frame count alone.
                while (SDL_PollEvent(&event)) {
                }
                drawFrame(gpu, textures, frame, width, height);
                // Read before the swap, after which the back buffer's contents are undefined.
                if (i + 1 == options.frames && !options.screenshot.empty())
                    writeFramePng(options.screenshot, width, height);
                SDL_GL_SwapWindow(window);
                const std::uint64_t now = SDL_GetPerformanceCounter();
                // Times run from one swap to the next, so the first pass has nothing to measure
                // from: 600 frames give 599 times.
                if (last != 0)
                    stats.record(static_cast<double>(now - last) * 1000.0 /
                                 static_cast<double>(SDL_GetPerformanceFrequency()));
                last = now;
            }
            const FrameStats::Summary s = stats.summary();
            // Widget vertices come six to a quad, so 1,200 of them are reported as 200 quads.
            std::printf(
                "stats (reference): %zu frames, median %.2f ms, p95 %.2f ms, max %.2f ms; %d draw "
                "calls, %d triangles, %zu widget quads\n",
                s.frames, s.medianMs, s.p95Ms, s.maxMs, gpu.drawCalls, frame.triangles,
                frame.widgets.size() / 6);
            status = 0;
        }
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

}  // namespace

// Exits with 2 when the arguments are refused, before SDL is started, and otherwise with the
// result of the run.
int main(int argc, char** argv) {
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: farm_gl_reference [--scene NAME] [--frames N] [--warmup N] "
                     "[--width W] [--height H] [--content DIR] [--screenshot FILE.png]\n");
        return 2;
    }
    return run(options);
}
