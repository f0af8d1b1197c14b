#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/enums.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/fields/content_node.h"

namespace knockabout {

class ContentValue;
class TypeRegistry;
class ValueType;

template <class T>
const ValueType& ValueTypeOf();

/// What a reference field may point at.
struct RefTarget {
    enum class Kind { SceneObject, Component, Asset, Interface };

    Kind Family;
    const std::string& Name;
    /// The object as the wanted type, or null.
    void* (*Cast)(Object& object);
};

/// What reading a value needs from the library that is loading it.
class ContentContext {
public:
    virtual ~ContentContext() = default;

    /// The object, component or asset that the value names or spells out. Refuses a dangling reference.
    virtual Object& Resolve(const ContentValue& value, const RefTarget& target) = 0;
    /// The file, in the assets folder, of the resource that the value names, without loading it. Refuses a path with
    /// no file.
    virtual std::string ResourceFile(const ContentValue& value) = 0;
    virtual std::optional<Color> PaletteColor(std::string_view name) const = 0;
    virtual const LayerTable& Layers() const = 0;
    virtual const TypeRegistry& Types() const = 0;
};

/// A value of a content file on its way into a field. It is valid only while the file is being read.
class ContentValue {
public:
    ContentValue(const ContentNode& node, ContentContext& context, std::string path)
        : _node(&node), _context(&context), _path(std::move(path)) {}

    bool IsNull() const { return _node->Form == ContentNode::Kind::Null; }
    bool IsScalar() const { return _node->Form == ContentNode::Kind::Scalar; }
    bool IsList() const { return _node->Form == ContentNode::Kind::List; }
    bool IsMap() const { return _node->Form == ContentNode::Kind::Map; }

    /// These three refuse a value of another form; an empty value passes as an empty list or map.
    const std::string& Text() const;
    std::vector<ContentValue> Items() const;
    std::vector<ContentValue> Entries() const;

    /// The name of an entry of a map.
    const std::string& Key() const { return _node->Key; }
    std::optional<ContentValue> Find(std::string_view key) const;

    /// Reads it as any type that a field can have (include fields.h).
    template <class T>
    T As() const {
        T result{};
        ReadInto(ValueTypeOf<T>(), &result);
        return result;
    }

    [[noreturn]] void Refuse(std::string_view problem) const;

    const ContentNode& Node() const { return *_node; }
    ContentContext& Context() const { return *_context; }
    const std::string& Path() const { return _path; }

private:
    void ReadInto(const ValueType& type, void* value) const;
    ContentValue Entry(const ContentNode& child) const;

    const ContentNode* _node;
    ContentContext* _context;
    std::string _path;
};

// A type becomes usable as a field by an overload of ReadValue beside it. A record may have one too, as its short
// form: that is then used for everything but a map.
void ReadValue(const ContentValue& content, bool& value);
void ReadValue(const ContentValue& content, int& value);
void ReadValue(const ContentValue& content, float& value);
void ReadValue(const ContentValue& content, std::string& value);
/// A list of numbers, or one number for every axis.
void ReadValue(const ContentValue& content, Vector2& value);
void ReadValue(const ContentValue& content, Vector3& value);
void ReadValue(const ContentValue& content, Vector4& value);
/// Three Euler angles in degrees, or the four raw components x, y, z, w.
void ReadValue(const ContentValue& content, Quaternion& value);
/// A palette name or "#rrggbb[aa]", either with an opacity after a blank; or three or four numbers.
void ReadValue(const ContentValue& content, Color& value);
void ReadValue(const ContentValue& content, Curve& value);
void ReadValue(const ContentValue& content, LayerMask& value);
/// [x, y, width, height].
void ReadValue(const ContentValue& content, Rect& value);
/// {center, size}.
void ReadValue(const ContentValue& content, Bounds& value);

int ReadLayer(const ContentValue& content);
int ReadEnum(const ContentValue& content, std::span<const Enumerator> enumerators, bool isFlagSet);

template <class E>
requires std::is_enum_v<E>
void ReadValue(const ContentValue& content, E& value) {
    value = static_cast<E>(ReadEnum(content, EnumeratorsOf<E>(), IsFlagSet<E>));
}

}  // namespace knockabout
