#pragma once
#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {

// Feeds vertex attribute `index` from the bound array buffer: `count` values of `type` at
// `offset` bytes into each vertex of `stride` bytes; `normalized` integers read as 0..1.
inline void vertexAttribute(GLuint index, GLint count, GLenum type, GLsizei stride,
                            std::size_t offset, GLboolean normalized = GL_FALSE) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, normalized, stride,
                          reinterpret_cast<const void*>(offset));
}

}  // namespace engine
