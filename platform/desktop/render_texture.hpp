#pragma once
#include <GLES3/gl3.h>

namespace engine {

// A framebuffer drawn into a colour texture, optionally with a depth-stencil buffer. Software
// GL puts four-byte BGRA texels onto a BGRA window without converting them (a plain copy or
// blend per row instead of a shader per pixel), so that layout is used wherever the GL offers
// it; WebGL does not, and gets RGBA. Storage is made on first use and again only when the size
// changes.
class RenderTexture {
public:
    RenderTexture() = default;
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // Returns true when the storage was (re)made, so its old contents are gone.
    bool ensure(int width, int height, bool withDepth);
    void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }
    GLuint texture() const { return color_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Frees the GL objects; for while the context is still there.
    void release();

private:
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool withDepth_ = false;
};

// Whether textures can be stored as BGRA (asked of the GL once).
bool bgraTexturesAvailable();

}  // namespace engine
