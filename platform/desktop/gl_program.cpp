/*
 * Compiles a vertex and a fragment shader and links them into the GL program that the object owns
 * and deletes. A failure at either stage is logged with the driver's message, and build returns
 * false with its GL objects deleted.
 */
#include "platform/desktop/gl_program.hpp"

#include <vector>

#include "platform/log.hpp"

namespace engine {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the closing zero and is 0 when there is no log. At least one
    // zeroed char is kept, so the result is then an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1));
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(const char* name, GLenum stage, const char* source, const char* defines) {
    const std::string text(source);
    // `#version` has to come before the defines, so they go in after the first line. They must end
    // with a newline, because the rest of the source follows directly. With no newline in the
    // source, npos + 1 wraps to 0 and the defines go in front.
    const std::size_t afterVersion = text.find('\n') + 1;
    const std::string full = text.substr(0, afterVersion) + defines + text.substr(afterVersion);
    const char* sources[] = {full.c_str()};
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, sources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log::error(std::string("desktop: shader ") + name +
                   (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " does not compile: " + infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_)
        glDeleteProgram(program_);
}

bool GlProgram::build(const char* name, const char* vertexSource, const char* fragmentSource,
                      const char* defines) {
    // Both stages are compiled before either is checked, so errors in both are logged in one run.
    GLuint vertex = compile(name, GL_VERTEX_SHADER, vertexSource, defines);
    GLuint fragment = compile(name, GL_FRAGMENT_SHADER, fragmentSource, defines);
    if (!vertex || !fragment) {
        // One of these may be 0, which glDeleteShader ignores.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        log::error(std::string("desktop: shader ") + name +
                   " does not link: " + infoLog(program_, true));
        glDeleteProgram(program_);
        // Zeroed so that the destructor does not delete the same name again.
        program_ = 0;
        return false;
    }
    return true;
}

}  // namespace engine
