#pragma once
#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

namespace engine {

// Binds `buffer` as the array buffer and puts `bytes` of `data` at its start. Storage grows,
// doubling, when the data outgrows `capacity` (kept by the caller) and never shrinks, so a
// buffer refilled every frame stops reallocating once it has seen its largest frame.
inline void fillArrayBuffer(GLuint buffer, const void* data, std::size_t bytes,
                            std::size_t& capacity) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) {
        capacity = std::max(bytes, capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine
