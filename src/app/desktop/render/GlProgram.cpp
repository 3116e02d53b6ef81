/*
 * Builds an OpenGL program from two shader sources and sets its uniforms by name. Construction
 * compiles, links, then reads the active uniforms into a table, and throws with the driver's log
 * if compiling or linking fails. The setters look names up in that table and act on whichever
 * program is current, so this one must be in use first.
 */
#include "app/desktop/render/GlProgram.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace cs {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // One spare character keeps the text ended by a null even when the log's length is 0.
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log has to be read before the shader is deleted.
        const std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // The program is linked, so the shaders are no longer needed; while attached they are only
    // marked, and go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = infoLog(program_, true);
        // Deleted by hand, because a constructor that throws never runs its destructor.
        glDeleteProgram(program_);
        throw std::runtime_error("shader program: " + log);
    }
    readUniforms();
}

// An array's location is that of its first element, which OpenGL names "name[0]".
void GlProgram::readUniforms() {
    GLint count = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    std::array<char, 256> name{};
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        // Only active uniforms are listed. One that the linker dropped as unused is missing from
        // the table, and looking it up gives -1.
        glGetActiveUniform(program_, static_cast<GLuint>(i), static_cast<GLsizei>(name.size()),
                           &length, &size, &type, name.data());
        std::string text(name.data(), static_cast<std::size_t>(length));
        // Asked for under the full name, before the bracket is cut: "name[0]" supplies the
        // location, and "name" is what callers look up.
        const GLint location = glGetUniformLocation(program_, text.c_str());
        if (const auto bracket = text.find('['); bracket != std::string::npos) {
            text.resize(bracket);
        }
        uniforms_.push_back({std::move(text), location});
    }
}

// Compares names one by one, so code that draws often can keep the result, as EffectQuads does.
// OpenGL ignores a value set at -1, so setting an unknown name does nothing.
GLint GlProgram::uniform(const char* name) const {
    for (const NamedUniform& known : uniforms_) {
        if (known.name == name) {
            return known.location;
        }
    }
    return -1;
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

void GlProgram::set(const char* name, const Mat4& m) const {
    // Not transposed: the matrix is already column by column, as OpenGL expects.
    glUniformMatrix4fv(uniform(name), 1, GL_FALSE, m.m.data());
}
void GlProgram::set(const char* name, Vec3 v) const {
    glUniform3f(uniform(name), v.x, v.y, v.z);
}
void GlProgram::set(const char* name, Vec4 v) const {
    glUniform4f(uniform(name), v.x, v.y, v.z, v.w);
}
void GlProgram::set(const char* name, Vec2 v) const {
    glUniform2f(uniform(name), v.x, v.y);
}
void GlProgram::set(const char* name, int v) const {
    glUniform1i(uniform(name), v);
}
void GlProgram::set(const char* name, float v) const {
    glUniform1f(uniform(name), v);
}
// The count is in vectors, so `values` must hold three floats for each: 4 vectors need 12.
void GlProgram::setVec3Array(const char* name, const float* values, int count) const {
    glUniform3fv(uniform(name), count, values);
}
// Here the count is the number of floats itself.
void GlProgram::setFloatArray(const char* name, const float* values, int count) const {
    glUniform1fv(uniform(name), count, values);
}

}  // namespace cs
