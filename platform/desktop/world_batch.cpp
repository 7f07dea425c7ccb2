/*
 * Collects quads on the CPU and draws them in one indexed call when the texture changes, the list
 * is full or flush is called. Corners go into a vertex list, while the index pattern is built once
 * in create, which needs a current GL context and must run before the first flush. The last quads
 * stay pending until the caller flushes, and the shader program and blend state must be set by
 * then, since nothing here chooses them.
 */
#include "platform/desktop/world_batch.hpp"

#include <algorithm>
#include <cstddef>

#include "platform/desktop/array_buffer.hpp"
#include "platform/desktop/vertex_attribute.hpp"

namespace engine {
namespace {

// The last quad starts at vertex 65532 and ends at 65535, the largest index 16 bits hold.
constexpr std::size_t kMaxQuads = 16384;  // 16-bit indices: 4 vertices per quad

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

void WorldBatch::create() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    vertexAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    vertexAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    vertexAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color), GL_TRUE);
    std::vector<std::uint16_t> indices(kMaxQuads * 6);
    for (std::size_t q = 0; q < kMaxQuads; ++q) {
        auto base = static_cast<std::uint16_t>(q * 4);
        std::uint16_t* i = &indices[q * 6];
        i[0] = base;
        i[1] = static_cast<std::uint16_t>(base + 1);
        i[2] = static_cast<std::uint16_t>(base + 2);
        i[3] = base;
        i[4] = static_cast<std::uint16_t>(base + 2);
        i[5] = static_cast<std::uint16_t>(base + 3);
    }
    // The vertex array records this binding, so it must happen while vao_ is bound; flush then
    // gets the indices by binding vao_ alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    vertices_.reserve(1024);
}

void WorldBatch::destroy() {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

void WorldBatch::begin(GLuint texture) {
    // Must come before texture_ changes, because flush draws the waiting quads with the old one.
    if (texture != texture_)
        flush();
    texture_ = texture;
}

void WorldBatch::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, Vec2 uvMin, Vec2 uvMax) {
    quad({a, b, c, d}, {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}}, color);
}

void WorldBatch::quad(const Vec3 (&corners)[4], const Vec2 (&uvs)[4], Color color) {
    if (vertices_.size() / 4 >= kMaxQuads)
        flush();
    const std::uint8_t rgba[4] = {toByte(color.r), toByte(color.g), toByte(color.b),
                                  toByte(color.a)};
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({corners[i], uvs[i], {rgba[0], rgba[1], rgba[2], rgba[3]}});
}

void WorldBatch::flush() {
    if (vertices_.empty())
        return;
    glBindVertexArray(vao_);
    fillArrayBuffer(vbo_, vertices_.data(), vertices_.size() * sizeof(Vertex), capacity_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Three quads are 12 vertices, hence 12 / 4 * 6 = 18 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                   nullptr);
    vertices_.clear();
}

}  // namespace engine
