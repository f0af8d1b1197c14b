/*
 * Wraps OpenGL objects in owners that delete them. Name pairs an id with the number of the context
 * it was made in, and Program, Texture and Geometry keep their objects in such Names.
 * ForgetObjects raises the shared number, after which older Names read as empty and their
 * destructors leave OpenGL alone. Many calls here leave their object bound, and some callers build
 * on that.
 */
#include "engine/render/gl/objects.h"

#include <array>
#include <atomic>
#include <bit>
#include <stdexcept>
#include <string>
#include <utility>

#include <GLES3/gl3.h>

namespace knockabout::gl {
namespace {

// Counts the display's contexts, as the game has one current context at a time. Side contexts, on threads of their
// own, free what was made on them as they close, whatever this says.
std::atomic<unsigned> currentContext = 1;

Name NewBuffer() {
    GLuint id;
    glGenBuffers(1, &id);
    return {id, [](unsigned name) { glDeleteBuffers(1, &name); }};
}

/// OpenGL takes a place in a buffer in the guise of a pointer.
const void* BufferOffset(size_t bytes) {
    // The cast compiles only where size_t and a pointer have the same size.
    return std::bit_cast<const void*>(bytes);
}

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // The version line must come first in a shader. `defines` runs straight into the body, so a
    // directive in it has to end with its own newline.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(defines) + std::string(body);
    // Deleted on leaving the function, also by the throw. Once attached, the shader lives on in
    // OpenGL until its program lets go of it.
    const Name shader(glCreateShader(stage), glDeleteShader);
    const char* text = source.c_str();
    glShaderSource(shader.Id(), 1, &text, nullptr);
    glCompileShader(shader.Id());
    GLint isCompiled;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        // Filled with zeros, so the text is terminated even if nothing is written; longer messages
        // are cut off.
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader.Id(), log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("cannot compile a shader: ") + log.data());
    }
    glAttachShader(program, shader.Id());
}

}  // namespace

void ForgetObjects() {
    // Contexts count from 1, while an empty Name holds 0 and so never matches.
    ++currentContext;
}

Name::Name(unsigned id, Deleter deleter) : _id(id), _context(currentContext), _deleter(deleter) {}

Name& Name::operator=(Name&& other) noexcept {
    // Swapping hands the old object to `other`, whose destructor deletes it. The move constructor
    // swaps with a fresh Name, which leaves its source empty.
    std::swap(_id, other._id);
    std::swap(_context, other._context);
    std::swap(_deleter, other._deleter);
    return *this;
}

Name::~Name() {
    // An empty Name has no deleter to call, and an id from a closed context could by now belong to
    // a different object.
    if (*this) _deleter(_id);
}

Name::operator bool() const {
    return _context == currentContext;
}

Name NewFramebuffer() {
    GLuint id;
    glGenFramebuffers(1, &id);
    // Generating only reserves the name; the first binding creates the framebuffer. ShadowMap
    // attaches its texture relying on this binding.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, id);
    return {id, [](unsigned name) { glDeleteFramebuffers(1, &name); }};
}

void Program::Build(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    // Built in a local first, so a failed build throws and leaves the previous program in place.
    Name program(glCreateProgram(), glDeleteProgram);
    Attach(program.Id(), GL_VERTEX_SHADER, defines, vertexSource);
    Attach(program.Id(), GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(program.Id());
    GLint isLinked;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(program.Id(), log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("cannot link a shader: ") + log.data());
    }
    // The swap puts the old program into the local, which deletes it on return. Uniform locations
    // looked up before are then out of date.
    _name = std::move(program);
}

void Program::Use() const {
    glUseProgram(_name.Id());
}

int Program::Uniform(const char* name) const {
    // Gives -1 for a name the linked program does not use; OpenGL silently ignores values set
    // there.
    return glGetUniformLocation(_name.Id(), name);
}

void Texture::Upload(const Bitmap& bitmap, TextureOptions options) {
    // A second upload refills the same texture. After its context has closed the name reads as
    // empty, and a new one is made.
    if (!_name) {
        GLuint id;
        glGenTextures(1, &id);
        _name = Name(id, [](unsigned name) { glDeleteTextures(1, &name); });
    }
    Bind();
    // Without pixels this only reserves room of the given size, with undefined contents.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Size.x, bitmap.Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.Pixels.empty() ? nullptr : bitmap.Pixels.data());
    // Made here, not by the driver: a software one draws them, which costs it many times as much.
    const bool hasLevels = options.HasMipmaps && !bitmap.Pixels.empty();
    Bitmap smaller;
    int level = 0;
    // Runs down to 1 by 1, as OpenGL needs the full chain: 8 by 8 adds levels of 4, 2 and 1. From
    // the second pass on `larger` points to `smaller` itself, which is replaced only after Halved
    // has read it.
    for (const Bitmap* larger = &bitmap; hasLevels && larger->Size != glm::ivec2(1); larger = &smaller) {
        smaller = Halved(*larger);
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, smaller.Size.x, smaller.Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     smaller.Pixels.data());
    }
    const GLint wrap = options.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Has to be set even without mipmaps, since OpenGL's default filter expects them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.HasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::UploadPart(const Bitmap& bitmap, glm::ivec2 corner) {
    Bind();
    // The rectangle must lie within a size set by Upload. Only level 0 changes.
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.Size.x, bitmap.Size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.Pixels.data());
}

void Texture::Bind(int unit) const {
    // `unit` stays the active one afterwards, so later texture calls act on it.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _name.Id());
}

void Geometry::Create(size_t vertexSize, std::initializer_list<Attribute> attributes) {
    GLuint array;
    glGenVertexArrays(1, &array);
    _array = Name(array, [](unsigned name) { glDeleteVertexArrays(1, &name); });
    _vertices = NewBuffer();
    _indices = NewBuffer();
    // Bound before the buffers, because the vertex array records the index buffer and, with each
    // attribute, the vertex buffer bound at that time.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Components,
                              attribute.Kind == Attribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.Kind == Attribute::Type::UnitByte, static_cast<GLsizei>(vertexSize),
                              BufferOffset(attribute.Offset));
    }
}

void Geometry::SetVertices(std::span<const std::byte> vertices, bool isStreamed) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), isStreamed ? GL_STREAM_DRAW : GL_STATIC_DRAW);
}

void Geometry::SetIndices(std::span<const uint32_t> indices, bool isStreamed) {
    // Brings the index buffer with it. Binding that buffer directly would change whichever vertex
    // array happened to be current.
    glBindVertexArray(_array.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(),
                 isStreamed ? GL_STREAM_DRAW : GL_STATIC_DRAW);
}

void Geometry::Draw(size_t firstIndex, size_t indexCount) const {
    glBindVertexArray(_array.Id());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(uint32_t)));
}

}  // namespace knockabout::gl
