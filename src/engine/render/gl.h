#pragma once

#include "engine/core/action.h"
#include "engine/core/math.h"

#include <epoxy/gl.h>

#include <span>
#include <string>
#include <vector>

// Owners of OpenGL's objects. They must be made and destroyed while their context is current.
namespace brinkfall::gl {

template <auto& generate, auto& destroy>
class Object : Pinned {
public:
    Object() { generate(1, &id_); }
    ~Object() { destroy(1, &id_); }

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

class Program : Pinned {
public:
    /// Takes the two shaders' files. Throws `std::runtime_error` if they cannot be read or do not compile.
    Program(const std::string& vertexPath, const std::string& fragmentPath);
    ~Program();

    /// Makes it current; the setters need that.
    void use() const;
    void set(const char* uniform, int value) const;
    void set(const char* uniform, float value) const;
    void set(const char* uniform, Vec3 value) const;
    void set(const char* uniform, const Mat4& value) const;

private:
    GLuint id_;
};

template <class T>
void fill(GLenum target, const Buffer& buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(items.size() * sizeof(T)), items.data(), usage);
}

/// Describes attributes of floats that follow one another in the bound buffer, from location `first` on.
void describeAttributes(GLuint first, std::initializer_list<int> widths, bool perInstance = false);

/// Sets how the bound texture is filtered and what lies beyond its edges.
void setSampling(GLint minification, GLint wrap);

} // namespace brinkfall::gl
