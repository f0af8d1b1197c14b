#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/bitmap.h"

/// Owners of OpenGL objects. All start empty and touch OpenGL only when they are filled, so they can be members of
/// anything that also lives without a display. They read as empty again once their display has closed.
namespace knockabout::gl {

/// Empties every owner: the context that held their objects is gone.
void ForgetObjects();

/// The name of one OpenGL object, deleted with its owner.
class Name {
public:
    using Deleter = void (*)(unsigned);

    Name() = default;
    Name(unsigned id, Deleter deleter);
    Name(Name&& other) noexcept { *this = std::move(other); }
    Name& operator=(Name&& other) noexcept;
    ~Name();

    explicit operator bool() const;
    unsigned Id() const { return _id; }

private:
    unsigned _id = 0;
    unsigned _context = 0;
    Deleter _deleter = nullptr;
};

/// A framebuffer with nothing attached, bound as the one drawn to.
Name NewFramebuffer();

class Program {
public:
    /// The sources come without a version line and precision; `defines` goes before both. Throws std::runtime_error
    /// with the compiler's message.
    void Build(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    explicit operator bool() const { return static_cast<bool>(_name); }

    void Use() const;
    /// The location of a uniform; look it up once.
    int Uniform(const char* name) const;
    unsigned Id() const { return _name.Id(); }

private:
    Name _name;
};

struct TextureOptions {
    bool HasMipmaps = false;
    bool Repeats = false;
};

/// A smoothly filtered RGBA texture. The bitmap's top row is at v = 0.
class Texture {
public:
    void Upload(const Bitmap& bitmap, TextureOptions options = {});
    /// Replaces the rectangle whose top left corner is `corner`.
    void UploadPart(const Bitmap& bitmap, glm::ivec2 corner);
    explicit operator bool() const { return static_cast<bool>(_name); }

    void Bind(int unit = 0) const;

private:
    Name _name;
};

/// One input of a vertex shader; its location is its place in the list.
struct Attribute {
    enum class Type { Float, UnitByte, Byte };

    int Components;
    Type Kind;
    size_t Offset;
};

/// Indexed triangles with their vertex layout.
class Geometry {
public:
    void Create(size_t vertexSize, std::initializer_list<Attribute> attributes);
    explicit operator bool() const { return static_cast<bool>(_array); }

    /// `isStreamed`: the data will be replaced within a frame or so.
    void SetVertices(std::span<const std::byte> vertices, bool isStreamed = false);
    void SetIndices(std::span<const uint32_t> indices, bool isStreamed = false);
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    Name _array;
    Name _vertices;
    Name _indices;
};

}  // namespace knockabout::gl
