#pragma once
#include <GLES3/gl3.h>

#include <string>

namespace engine {

// A linked shader program. Compile and link errors write one error line naming the program.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool build(const char* name, const char* vertexSource, const char* fragmentSource);
    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    GLuint id() const { return program_; }

private:
    GLuint program_ = 0;
};

}  // namespace engine
