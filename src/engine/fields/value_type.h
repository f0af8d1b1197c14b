#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/fields/content_value.h"
#include "engine/fields/described.h"

namespace knockabout {

/// The objects of a tree and their copies, so that references inside the tree can follow to the copy.
class CopyMap {
public:
    void Add(const Object& original, Object& copy) { _copies[original.Id().Slot] = {&original, &copy}; }
    UntypedRef Follow(const UntypedRef& reference) const;

private:
    std::unordered_map<std::uint32_t, std::pair<const Object*, Object*>> _copies;
};

class Field;

/// A value in memory together with its type.
struct TypedValue {
    const ValueType* Type = nullptr;
    void* Address = nullptr;
    /// The rules of the record's field that holds it, if one does.
    const Field* Rules = nullptr;
};

/// How values of one C++ type are read, copied, checked and animated. See `ValueTypeOf`.
class ValueType {
public:
    virtual ~ValueType() = default;

    /// A record keeps the fields that the content leaves out; anything else is replaced.
    virtual void Read(void* value, const ContentValue& content) const = 0;
    virtual void Copy(void* to, const void* from, const CopyMap& copies) const = 0;
    /// A new value of this type.
    virtual std::shared_ptr<void> Make() const = 0;

    /// Throws `InvalidField` for a value that breaks its rules.
    virtual void Check(void*) const {}
    virtual bool IsEmpty(const void*) const { return false; }
    /// A record's field or a list's item; no type when there is none of that name.
    virtual TypedValue Member(void*, std::string_view) const { return {}; }
    /// What a field's range applies to: the value itself, or what an optional one holds; no type when it holds nothing.
    virtual TypedValue Ranged(void* value) const { return {this, value}; }

    /// How many numbers it consists of: 1 for a bool, int or float, up to 4 for a vector, colour or quaternion (x, y,
    /// z, w); 0 for what cannot be interpolated.
    virtual int Channels() const { return 0; }
    virtual Vector4 GetChannels(const void*) const { return Vector4(0); }
    virtual void SetChannels(void*, Vector4) const {}
};

/// One entry of a class's description, with the rules that content must keep.
class Field {
public:
    using Shorthand = std::function<void(void* record, const ContentValue& content)>;

    /// A reference must be set; a text or a list must not be empty, nor any item of the list.
    Field& Required();
    Field& Above(float limit);
    Field& AtLeast(float limit);
    Field& AtMost(float limit);
    Field& Between(float min, float max) { return AtLeast(min).AtMost(max); }

    /// Refuses the content that gave a value outside the range.
    void CheckRange(void* value, const ContentValue& content) const;

private:
    friend class FieldList;

    /// What is wrong with the value's range, if anything.
    std::optional<std::string> RangeProblem(void* value) const;

    std::string_view _name;
    std::ptrdiff_t _offset = 0;
    const ValueType& (*_type)() = nullptr;
    Shorthand _shorthand;
    bool _isRequired = false;
    bool _excludesMin = false;
    float _min = -std::numeric_limits<float>::infinity();
    float _max = std::numeric_limits<float>::infinity();
};

/// The fields of one class. `record` is always the address of a whole object of that class.
class FieldList {
public:
    /// Reads every entry of a map but those named "type", "base" and "abstract" when `skipHeader` is set.
    void Read(void* record, const ContentValue& content, bool skipHeader = false) const;
    /// `path` may lead into records and lists: "enemy.hands.0".
    void ReadField(void* record, std::string_view path, const ContentValue& content) const;
    void Copy(void* to, const void* from, const CopyMap& copies) const;
    void Check(void* record) const;
    TypedValue Member(void* record, std::string_view name) const;

protected:
    Field& Append(std::string_view name, std::ptrdiff_t offset, const ValueType& (*type)());
    void AppendShorthand(std::string_view name, Field::Shorthand read);
    void AppendAll(const FieldList& base, std::ptrdiff_t baseOffset);

private:
    const Field* Find(std::string_view name) const;

    std::vector<Field> _fields;
};

/// Reads into the member of `value` that a dotted path names, which may end in an axis such as "x" or "a".
void ReadMember(TypedValue value, std::string_view path, const ContentValue& content);
/// The index of the axis "x", "y", "z", "w" or "r", "g", "b", "a" if the type has it.
std::optional<int> ChannelNamed(const ValueType& type, std::string_view name);
/// Checks a member, naming it in what it throws.
void CheckMember(const ValueType& type, void* value, std::string_view name);
std::optional<std::size_t> ParseIndex(std::string_view text, std::size_t count);

/// Every `Ref`, whatever it points at.
class RefType final : public ValueType {
public:
    explicit RefType(const RefTarget& target) : _target(target) {}

    void Read(void* value, const ContentValue& content) const override;
    void Copy(void* to, const void* from, const CopyMap& copies) const override;
    std::shared_ptr<void> Make() const override { return std::make_shared<UntypedRef>(); }
    bool IsEmpty(const void* value) const override;

private:
    RefTarget _target;
};

}  // namespace knockabout
