#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

#include "platform/math.hpp"

namespace engine {

// Textured, coloured triangles in world space, gathered per texture and drawn in one call each
// (sprites, route lines, particles, blob shadows). The vertex list keeps its capacity.
class WorldBatch {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::uint8_t color[4];
    };

    void create();
    void destroy();
    // Starts collecting for `texture`, drawing what was collected for the previous one.
    void begin(GLuint texture);
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, Vec2 uvMin = {0, 0},
              Vec2 uvMax = {1, 1});
    // Any four corners (a to d round the edge), each with its own texture place.
    void quad(const Vec3 (&corners)[4], const Vec2 (&uvs)[4], Color color);
    void flush();

private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    GLuint texture_ = 0;
    std::size_t capacity_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
