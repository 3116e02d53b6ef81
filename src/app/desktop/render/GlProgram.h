#pragma once

#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/Math.h"

namespace cs {

// A linked vertex and fragment shader; a shader that does not compile throws with its log.
// Its uniforms' locations are read once, at link: setting one by name asks OpenGL nothing.
class GlProgram {
  public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { glUseProgram(program_); }
    // The uniform's location; -1 (which OpenGL ignores) for a name the program does not use.
    GLint uniform(const char* name) const;
    void set(const char* name, const Mat4& m) const;
    void set(const char* name, Vec3 v) const;
    void set(const char* name, Vec4 v) const;
    void set(const char* name, Vec2 v) const;
    void set(const char* name, int v) const;
    void set(const char* name, float v) const;
    // A uniform array of vec3 (three floats each) or of float, from its first element.
    void setVec3Array(const char* name, const float* values, int count) const;
    void setFloatArray(const char* name, const float* values, int count) const;

  private:
    void readUniforms();

    struct NamedUniform {
        std::string name;
        GLint location;
    };
    GLuint program_ = 0;
    std::vector<NamedUniform> uniforms_;
};

}  // namespace cs
