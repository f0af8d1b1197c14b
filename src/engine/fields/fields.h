/*
 * Builds, from a class's static Describe, the tables through which its members are read, copied,
 * checked and animated by untyped address. FieldsOf runs Describe to get the class's list of names
 * and offsets, ValueTypeOf supplies the handler of one member type, and TypeOf joins the list with
 * a constructor and hook flags. Lists, maps, optionals and records ask ValueTypeOf or FieldsOf
 * again for what they hold, so nested content is handled level by level. The tables are
 * function-local statics, made at first use and constant afterwards, so pointers to them can be
 * kept.
 */
#pragma once

#include <bit>
#include <cmath>
#include <concepts>
#include <map>

#include "engine/core/type_name.h"
#include "engine/fields/type_info.h"

namespace knockabout {

class Asset;
class Component;
class SceneObject;

template <class T>
const FieldList& FieldsOf();

/// A class's description: the one list that serves loading, copying, animation and checking.
///
///     void HealthComponent::Describe(Fields<HealthComponent>& fields) {
///         fields.Add("character", &HealthComponent::_character).Required();
///         fields.Add("startHealth", &HealthComponent::_startHealth).Above(0);
///     }
///
/// A field is a type with a `ReadValue` (see content_value.h), an enumeration, a `Ref`, a record (any class with a
/// `Describe`, and optionally `FillDefaults` and `Validate`), a `std::shared_ptr` to a `Described` record, or a
/// `std::vector`, `std::optional` or `std::map` of these. A class without a `Describe` has its base's fields.
template <class T>
class Fields : public FieldList {
public:
    template <class Member, class Class>
    Field& Add(std::string_view name, Member Class::*member) {
        // The cast lets a class list a member of its base: it adds the base's distance to the
        // offset. ValueTypeOf is stored as a function and not called, so describing a class does
        // not build its members' types.
        return Append(name, OffsetOf(static_cast<Member T::*>(member)), &ValueTypeOf<Member>);
    }

    /// Takes over the fields of a base class.
    template <class Base>
    void Inherit() {
        // Offset zero stands for the first byte of Base, and converting that member pointer to T
        // adds the place of Base inside T. If Base starts 16 bytes into T, the result is 16, which
        // AppendAll adds to each copied field. A virtual base does not compile here, since its
        // distance is not fixed.
        AppendAll(FieldsOf<Base>(), OffsetOf(static_cast<char T::*>(std::bit_cast<char Base::*>(std::ptrdiff_t{0}))));
    }

    /// A key that is no field, but a convenient way to write some.
    void AddShorthand(std::string_view name, void (*read)(T& record, const ContentValue& content)) {
        // The lambda restores the record's type, which the stored function cannot know. The offset
        // starts at zero and grows when the list is inherited, so the pointer is that of the T
        // part even within a derived record.
        AppendShorthand(name,
                        [read](void* record, const ContentValue& content) { read(*static_cast<T*>(record), content); });
    }

private:
    // On every platform we build for, a pointer to a data member is its offset.
    template <class Member>
    static std::ptrdiff_t OffsetOf(Member T::*member) {
        // A platform whose member pointers differ in size from ptrdiff_t fails to compile here.
        return std::bit_cast<std::ptrdiff_t>(member);
    }
};

namespace detail {

// True as well for a class that merely inherits its Describe; DescribeWith tells the two cases
// apart.
template <class T>
concept HasDescription = requires {
    &T::Describe;
};

// The value is passed as a non-const lvalue, so no number conversion can help: a double does not
// match the float overload. An overload must be declared before the type is first used as a field,
// because the answer is settled then.
template <class T>
concept HasReader = requires(const ContentValue& content, T& value) {
    ReadValue(content, value);
};

// Describer is deduced from the parameter of the Describe that was found. When B derives from A
// and only A has one, T is B and Describer is A, so B takes over A's fields with adjusted offsets.
// A class with its own Describe gets just what that adds, and must call Inherit itself for its
// base's fields.
template <class T, class Describer>
void DescribeWith(Fields<T>& fields, void (*describe)(Fields<Describer>&)) {
    if constexpr (std::is_same_v<T, Describer>) {
        describe(fields);
    } else {
        fields.template Inherit<Describer>();
    }
}

// The cast is a dynamic_cast because an Object and its T part may have different addresses, and
// because an object of another class must give null. Anything that is not a scene object,
// component or asset counts as an interface.
template <class T>
RefTarget TargetOf() {
    using Kind = RefTarget::Kind;
    return {std::is_same_v<T, SceneObject>    ? Kind::SceneObject
            : std::is_base_of_v<Component, T> ? Kind::Component
            : std::is_base_of_v<Asset, T>     ? Kind::Asset
                                              : Kind::Interface,
            TypeName<T>(), [](Object& object) -> void* { return dynamic_cast<T*>(&object); }};
}

template <class T>
class TypeBase : public ValueType {
public:
    // The value starts value-initialized, so a plain number is zero. The deleter goes along with
    // the untyped pointer, so the last owner destroys it as a T.
    std::shared_ptr<void> Make() const override { return {new T(), &Delete}; }

protected:
    static T& Of(void* value) { return *static_cast<T*>(value); }
    static const T& Of(const void* value) { return *static_cast<const T*>(value); }

private:
    static void Delete(void* value) { delete static_cast<T*>(value); }
};

// How many floats of a Vector4 the type fills. Zero means that it has no channels, as for a string
// or an enumeration; a bool has one.
template <class T>
constexpr int ChannelsOf =
    std::is_arithmetic_v<T>                                                                   ? 1
    : std::is_same_v<T, Vector2>                                                              ? 2
    : std::is_same_v<T, Vector3>                                                              ? 3
    : std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color> ? 4
                                                                                              : 0;

/// A type that is read whole by its `ReadValue`.
template <class T>
class TypeFor final : public TypeBase<T> {
public:
    static_assert(HasReader<T>, "A field's type needs a static Describe or a ReadValue overload");

    void Read(void* value, const ContentValue& content) const override { ReadValue(content, this->Of(value)); }
    void Copy(void* to, const void* from, const CopyMap&) const override { this->Of(to) = this->Of(from); }

    // A type that is no string and has no IsEmpty is never empty, so Required refuses nothing on
    // an int: zero counts as set.
    bool IsEmpty([[maybe_unused]] const void* value) const override {
        if constexpr (std::is_same_v<T, std::string>) return this->Of(value).empty();
        if constexpr (requires(const T& held) { held.IsEmpty(); }) return this->Of(value).IsEmpty();
        return false;
    }

    int Channels() const override { return ChannelsOf<T>; }

    // Channels that the type lacks stay zero: a Vector2 of 3 and 4 gives 3, 4, 0, 0.
    Vector4 GetChannels([[maybe_unused]] const void* value) const override {
        Vector4 numbers(0);
        if constexpr (std::is_arithmetic_v<T>) {
            numbers.x = static_cast<float>(this->Of(value));
        } else if constexpr (std::is_same_v<T, Color>) {
            numbers = this->Of(value).ToVector();
        } else if constexpr (ChannelsOf<T> != 0) {
            for (int channel = 0; channel < ChannelsOf<T>; ++channel) numbers[channel] = this->Of(value)[channel];
        }
        return numbers;
    }

    // Whole numbers are rounded and not cut off: 2.6 becomes 3 where a bare cast would give 2. For
    // a bool, 0.4 rounds to false, while a bare cast would make it true.
    void SetChannels([[maybe_unused]] void* value, [[maybe_unused]] Vector4 numbers) const override {
        if constexpr (std::is_arithmetic_v<T>) {
            this->Of(value) = static_cast<T>(std::is_integral_v<T> ? std::round(numbers.x) : numbers.x);
        } else if constexpr (std::is_same_v<T, Color>) {
            this->Of(value) = Color::FromVector(numbers);
        } else if constexpr (ChannelsOf<T> != 0) {
            for (int channel = 0; channel < ChannelsOf<T>; ++channel) this->Of(value)[channel] = numbers[channel];
        }
    }
};

template <HasDescription T>
class TypeFor<T> final : public TypeBase<T> {
public:
    void Read(void* value, const ContentValue& content) const override {
        if constexpr (HasReader<T>) {
            // A null is not a map either, so it too goes to the short form. Without a short form
            // it passes as an empty map and leaves the record as it was.
            if (!content.IsMap()) return ReadValue(content, this->Of(value));
        }
        FieldsOf<T>().Read(value, content);
    }

    // Copies described fields only; other members of the target keep their values.
    void Copy(void* to, const void* from, const CopyMap& copies) const override {
        FieldsOf<T>().Copy(to, from, copies);
    }
    TypedValue Member(void* value, std::string_view name) const override { return FieldsOf<T>().Member(value, name); }

    // FillDefaults comes first so that a required field may be filled there. Validate comes last
    // and can rely on the fields having passed their own rules.
    void Check(void* value) const override {
        if constexpr (requires(T & record) { record.FillDefaults(); }) this->Of(value).FillDefaults();
        FieldsOf<T>().Check(value);
        if constexpr (requires(T & record) { record.Validate(); }) this->Of(value).Validate();
    }
};

template <class Item>
class TypeFor<std::vector<Item>> final : public TypeBase<std::vector<Item>> {
public:
    // The new list replaces the old one, unlike a map's entries. It gets its full size before any
    // item is read, so item addresses hold while reading. Item cannot be bool, as that vector has
    // no addressable items.
    void Read(void* value, const ContentValue& content) const override {
        const std::vector<ContentValue> items = content.Items();
        this->Of(value) = std::vector<Item>(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) ValueTypeOf<Item>().Read(&this->Of(value)[i], items[i]);
    }

    // Goes item by item, since assigning the whole vector would leave references inside pointing
    // at the originals.
    void Copy(void* to, const void* from, const CopyMap& copies) const override {
        const std::size_t count = this->Of(from).size();
        this->Of(to) = std::vector<Item>(count);
        for (std::size_t i = 0; i < count; ++i) ValueTypeOf<Item>().Copy(&this->Of(to)[i], &this->Of(from)[i], copies);
    }

    void Check(void* value) const override {
        int index = 0;
        for (Item& item : this->Of(value)) CheckMember(ValueTypeOf<Item>(), &item, std::to_string(index++));
    }

    // One empty item makes the whole list empty, so Required on a list of references refuses an
    // empty list and also one with an unset reference in it.
    bool IsEmpty(const void* value) const override {
        for (const Item& item : this->Of(value)) {
            if (ValueTypeOf<Item>().IsEmpty(&item)) return true;
        }
        return this->Of(value).empty();
    }

    // An index outside the list gives a value without a type, which ReadMember refuses as an
    // unknown field.
    TypedValue Member(void* value, std::string_view name) const override {
        const std::optional<std::size_t> index = ParseIndex(name, this->Of(value).size());
        return index ? TypedValue{&ValueTypeOf<Item>(), &this->Of(value)[*index]} : TypedValue{};
    }
};

template <class Item>
class TypeFor<std::optional<Item>> final : public TypeBase<std::optional<Item>> {
public:
    void Read(void* value, const ContentValue& content) const override {
        std::optional<Item>& held = this->Of(value);
        if (content.IsNull()) return held.reset();
        // A value already held is read into and not replaced, so a map for a held record changes
        // just the entries it names.
        ValueTypeOf<Item>().Read(held ? &*held : &held.emplace(), content);
    }

    void Copy(void* to, const void* from, const CopyMap& copies) const override {
        this->Of(to).reset();
        if (this->Of(from)) ValueTypeOf<Item>().Copy(&this->Of(to).emplace(), &*this->Of(from), copies);
    }

    void Check(void* value) const override {
        if (this->Of(value)) ValueTypeOf<Item>().Check(&*this->Of(value));
    }

    bool IsEmpty(const void* value) const override { return !this->Of(value); }

    // Passes the field's limits on to the held value. Without one there is no type, and the limits
    // are not applied.
    TypedValue Ranged(void* value) const override {
        std::optional<Item>& held = this->Of(value);
        return held ? ValueTypeOf<Item>().Ranged(&*held) : TypedValue{};
    }
};

/// Entries are added to those of a base.
template <class Item, class Less>
class TypeFor<std::map<std::string, Item, Less>> final : public TypeBase<std::map<std::string, Item, Less>> {
public:
    void Read(void* value, const ContentValue& content) const override {
        // Indexing keeps an entry that is already there, so a key that the base also has changes
        // the base's item in place.
        for (const ContentValue& entry : content.Entries())
            ValueTypeOf<Item>().Read(&this->Of(value)[entry.Key()], entry);
    }

    void Copy(void* to, const void* from, const CopyMap& copies) const override {
        // Unlike reading, copying must drop what the target held, or its extra entries would
        // remain.
        this->Of(to).clear();
        for (const auto& [key, item] : this->Of(from)) ValueTypeOf<Item>().Copy(&this->Of(to)[key], &item, copies);
    }

    void Check(void* value) const override {
        for (auto& [key, item] : this->Of(value)) CheckMember(ValueTypeOf<Item>(), &item, key);
    }

    bool IsEmpty(const void* value) const override { return this->Of(value).empty(); }
};

template <class Record>
class TypeFor<std::shared_ptr<Record>> final : public TypeBase<std::shared_ptr<Record>> {
public:
    void Read(void* value, const ContentValue& content) const override {
        // The static cast relies on ReadRecord, which tests a named type against the target and
        // otherwise keeps the current record or creates the type registered under the target's
        // name.
        this->Of(value) = std::static_pointer_cast<Record>(ReadRecord(this->Of(value), content, TargetOf<Record>()));
    }

    void Copy(void* to, const void* from, const CopyMap& copies) const override {
        // A described record is duplicated. One made by code has no type to create a duplicate
        // from, so both sides share it.
        this->Of(to) = IsDescribed(from) ? std::static_pointer_cast<Record>(CopyRecord(this->Of(from).get(), copies))
                                         : this->Of(from);
    }

    void Check(void* value) const override {
        if (!IsDescribed(value)) return;
        // CheckFields ends with Validate but does not fill defaults, so that has to happen before
        // it.
        this->Of(value)->FillDefaults();
        CheckFields(*this->Of(value));
    }

    bool IsEmpty(const void* value) const override { return !this->Of(value); }

    TypedValue Member(void* value, std::string_view name) const override {
        return IsDescribed(value) ? FindField(*this->Of(value), name) : TypedValue{};
    }

private:
    /// False for none, and for a record that code made.
    bool IsDescribed(const void* value) const { return this->Of(value) && this->Of(value)->GetTypeInfo(); }
};

template <class T>
struct Referenced {
    using Type = void;
};

// Dropping const lets Ref<const T> aim at the same class as Ref<T>.
template <class T>
struct Referenced<Ref<T>> {
    using Type = std::remove_const_t<T>;
};

// A hook that a class inherits unchanged is still a public member of Component.
using InheritedHook = void (Component::*)();

// An override has the type of a member of its own class, so the comparison fails and the hook
// counts as overridden. An override that is not public cannot be named here, which also makes the
// concept false and gives the same answer.
template <class T>
concept InheritsFrame = std::same_as<decltype(&T::OnFrame), InheritedHook>;
template <class T>
concept InheritsPhysicsStep = std::same_as<decltype(&T::OnPhysicsStep), InheritedHook>;
template <class T>
concept InheritsLateFrame = std::same_as<decltype(&T::OnLateFrame), InheritedHook>;

// In the order of FrameHooks: a component that overrides just OnLateFrame gets false, false, true.
template <class T>
constexpr FrameHooks HooksOf{!InheritsFrame<T>, !InheritsPhysicsStep<T>, !InheritsLateFrame<T>};

}  // namespace detail

template <class T>
const FieldList& FieldsOf() {
    // Built once. An Inherit inside Describe calls FieldsOf for the base, so the base's list is
    // complete before it is copied. A class with no Describe at all gets an empty list.
    static const Fields<T> fields = [] {
        Fields<T> described;
        if constexpr (detail::HasDescription<T>) detail::DescribeWith(described, &T::Describe);
        return described;
    }();
    return fields;
}

template <class T>
const ValueType& ValueTypeOf() {
    using Target = typename detail::Referenced<T>::Type;
    // References share one class, RefType, that is told its target at run time; every other type
    // has a TypeFor of its own.
    if constexpr (std::is_void_v<Target>) {
        static const detail::TypeFor<T> type;
        return type;
    } else {
        static const RefType type(detail::TargetOf<Target>());
        return type;
    }
}

template <class T>
const TypeInfo& TypeOf() {
    // T must derive from Described and have a default constructor. The bare constructor leaves the
    // type unset, so objects should come from Create.
    static const TypeInfo type{TypeName<T>(), FieldsOf<T>(), []() -> Described* { return new T(); },
                               detail::HooksOf<T>};
    return type;
}

}  // namespace knockabout
