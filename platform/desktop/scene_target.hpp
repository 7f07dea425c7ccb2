#pragma once
#include <GLES3/gl3.h>

#include "platform/desktop/gl_program.hpp"

namespace engine {

// Where the 3D scene is drawn when it is drawn below the window's resolution: an offscreen
// colour texture and depth-stencil buffer the size of the window, of which the lower-left part
// is used and then stretched, filtered, over the whole window. At full scale the scene goes
// straight to the window and this costs nothing. Storage is made on first use and again only
// when the window changes size, never per frame.
class SceneTarget {
public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    bool create();
    // Binds where the scene is to be drawn and gives the size to draw it at.
    void begin(float scale, int width, int height, int& sceneWidth, int& sceneHeight);
    // Puts the scene on the window, if it was drawn offscreen; the window is bound after.
    void finish();
    // Frees the GL objects; for while the context is still there.
    void release();

private:
    void ensureStorage(int width, int height);
    void releaseStorage();

    GlProgram upscale_;
    GLuint emptyVao_ = 0;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int storedWidth_ = 0;
    int storedHeight_ = 0;
    int width_ = 0;
    int height_ = 0;
    int sceneWidth_ = 0;
    int sceneHeight_ = 0;
    bool offscreen_ = false;
};

}  // namespace engine
