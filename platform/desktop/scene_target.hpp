#pragma once
#include <GLES3/gl3.h>

#include "platform/desktop/gl_program.hpp"
#include "platform/desktop/render_texture.hpp"

namespace engine {

// Where the 3D scene is drawn: at full resolution the window itself; below it (while frames are
// slow) an offscreen colour texture and depth-stencil buffer of the scene's size, stretched over
// the whole window afterwards. Storage follows the render scale, which changes at most once per
// judged window of frames, and is let go while the scene is drawn at full size.
class SceneTarget {
public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    bool create();
    // Binds where the scene is to be drawn and gives the size to draw it at.
    void begin(float scale, int width, int height, int& sceneWidth, int& sceneHeight);
    // Puts the scene on the window; the window is bound after.
    void finish();
    // Frees the GL objects; for while the context is still there.
    void release();

private:
    GlProgram upscale_;
    RenderTexture target_;
    GLuint emptyVao_ = 0;
    GLuint nearest_ = 0;
    GLuint linear_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool direct_ = false;  // drawn straight into the window
};

}  // namespace engine
