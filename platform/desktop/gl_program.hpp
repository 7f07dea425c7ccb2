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

    // `defines` ("#define X\n" lines) go right after each source's #version line.
    bool build(const char* name, const char* vertexSource, const char* fragmentSource,
               const char* defines = "");
    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    GLuint id() const { return program_; }

private:
    GLuint program_ = 0;
};

}  // namespace engine
