#pragma once
#include <GLES3/gl3.h>

namespace engine {

// A sampler object that reads a texture with the given filters and clamps at its edges (every
// texture laid on the screen here is drawn whole, never tiled).
inline GLuint makeClampedSampler(GLint minFilter, GLint magFilter) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

}  // namespace engine
