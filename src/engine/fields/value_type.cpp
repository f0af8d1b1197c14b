/*
 * Applies a field list to a record in memory by adding each field's offset to the record's address
 * and handing the result to the field's type. Reading goes from FieldList::Read through ReadField
 * to ReadMember, which follows a dotted key to the part it names. Checking walks the finished
 * record, and the dotted name of a bad field is put together as the exception rises. Limits are
 * tested in both passes, because defaults and shorthands write values that the first does not
 * test.
 */
#include "engine/fields/value_type.h"

#include <fmt/format.h>

#include "engine/text/parsing.h"

namespace knockabout {
namespace {

void* Offset(void* record, std::ptrdiff_t offset) {
    return static_cast<std::byte*>(record) + offset;
}

const void* Offset(const void* record, std::ptrdiff_t offset) {
    return static_cast<const std::byte*>(record) + offset;
}

}  // namespace

void RefuseField(std::string field, const std::string& problem) {
    throw InvalidField(std::move(field), problem);
}

// A reference to a destroyed object becomes empty, and one to an object outside the copied set
// keeps its target. The lookup uses the slot alone, after the test that the object still exists.
UntypedRef CopyMap::Follow(const UntypedRef& reference) const {
    if (!Object::Exists(reference.Id)) return {};
    const auto found = _copies.find(reference.Id.Slot);
    if (found == _copies.end()) return reference;
    // The copy has the original's class, so the referenced base lies at the same distance in both.
    const auto [original, copy] = found->second;
    // Target points at the referenced base, not necessarily at the Object part. If it lies 24
    // bytes past the original's Object, the new target lies 24 bytes past the copy's.
    const std::ptrdiff_t base =
        static_cast<std::byte*>(reference.Target) - reinterpret_cast<const std::byte*>(original);
    return {Offset(copy, base), copy->Id()};
}

Field& Field::Required() {
    _isRequired = true;
    return *this;
}

Field& Field::Above(float limit) {
    // AtLeast does not clear this, so Above(0) followed by AtLeast(1) refuses 1 as well.
    _excludesMin = true;
    return AtLeast(limit);
}

Field& Field::AtLeast(float limit) {
    _min = limit;
    return *this;
}

Field& Field::AtMost(float limit) {
    _max = limit;
    return *this;
}

std::optional<std::string> Field::RangeProblem(void* value) const {
    const TypedValue ranged = _type().Ranged(value);
    // There is nothing to compare, as for an empty optional.
    if (!ranged.Type) return std::nullopt;
    const Vector4 numbers = ranged.Type->GetChannels(ranged.Address);
    // The limits hold for each channel: with AtMost(1), a Vector2 of 0.5 and 1.2 is refused for
    // its second number.
    for (int channel = 0; channel < ranged.Type->Channels(); ++channel) {
        if (_excludesMin && numbers[channel] <= _min) return fmt::format("must be above {}", _min);
        if (numbers[channel] < _min) return fmt::format("must be at least {}", _min);
        if (numbers[channel] > _max) return fmt::format("must be at most {}", _max);
    }
    return std::nullopt;
}

void Field::CheckRange(void* value, const ContentValue& content) const {
    if (const auto problem = RangeProblem(value)) content.Refuse(*problem);
}

void FieldList::Read(void* record, const ContentValue& content, bool skipHeader) const {
    for (const ContentValue& entry : content.Entries()) {
        const std::string& key = entry.Key();
        // Entries are applied one after another, so a shorthand and a field that it writes
        // override each other by their order.
        if (!skipHeader || (key != "type" && key != "base" && key != "abstract")) ReadField(record, key, entry);
    }
}

void FieldList::ReadField(void* record, std::string_view path, const ContentValue& content) const {
    // TakeUntil removes the first part from the path: for "offset.x" it finds the field offset and
    // leaves "x" for ReadMember.
    const Field* field = Find(TakeUntil(path, '.'));
    // A shorthand has no value of its own, so nothing can follow it in a path.
    if (!field || (field->_shorthand && !path.empty())) content.Refuse("no such field");

    void* value = Offset(record, field->_offset);
    // Returns before the range test, since a shorthand has no type to test with; Check covers the
    // fields it wrote.
    if (field->_shorthand) return field->_shorthand(value, content);
    ReadMember({&field->_type(), value}, path, content);
    field->CheckRange(value, content);
}

void FieldList::Copy(void* to, const void* from, const CopyMap& copies) const {
    for (const Field& field : _fields) {
        // A shorthand has no type and is passed over; what it wrote is copied with the real
        // fields.
        if (field._type) field._type().Copy(Offset(to, field._offset), Offset(from, field._offset), copies);
    }
}

void FieldList::Check(void* record) const {
    for (const Field& field : _fields) {
        if (!field._type) continue;
        void* value = Offset(record, field._offset);
        // The field's own rules come before those inside it, so a missing value is reported as
        // such.
        if (field._isRequired && field._type().IsEmpty(value)) RefuseField(std::string(field._name), "must be set");
        if (const auto problem = field.RangeProblem(value)) RefuseField(std::string(field._name), *problem);
        CheckMember(field._type(), value, field._name);
    }
}

TypedValue FieldList::Member(void* record, std::string_view name) const {
    const Field* field = Find(name);
    // Hands out the field as well, so that the caller can apply its limits after writing.
    return field && field->_type ? TypedValue{&field->_type(), Offset(record, field->_offset), field} : TypedValue{};
}

Field& FieldList::Append(std::string_view name, std::ptrdiff_t offset, const ValueType& (*type)()) {
    Field& field = _fields.emplace_back();
    field._name = name;
    field._offset = offset;
    field._type = type;
    return field;
}

void FieldList::AppendShorthand(std::string_view name, Field::Shorthand read) {
    // The null type is what marks the entry as no real field for Copy, Check and Member.
    Append(name, 0, nullptr)._shorthand = std::move(read);
}

void FieldList::AppendAll(const FieldList& base, std::ptrdiff_t baseOffset) {
    // A field 8 bytes into a base that starts 16 bytes into the class ends up at 24. A shorthand
    // goes from 0 to 16 and so receives the base's part of the record.
    for (const Field& field : base._fields) _fields.emplace_back(field)._offset += baseOffset;
}

const Field* FieldList::Find(std::string_view name) const {
    // If two fields share a name, the one added first is found.
    for (const Field& field : _fields) {
        if (field._name == name) return &field;
    }
    return nullptr;
}

void ReadMember(TypedValue value, std::string_view path, const ContentValue& content) {
    if (path.empty()) return value.Type->Read(value.Address, content);
    if (const std::optional<int> channel = ChannelNamed(*value.Type, path)) {
        // The other channels must be fetched first, since all are written back: setting y of 1, 2,
        // 3 to 5 gives 1, 5, 3.
        Vector4 numbers = value.Type->GetChannels(value.Address);
        ReadValue(content, numbers[*channel]);
        return value.Type->SetChannels(value.Address, numbers);
    }
    const TypedValue member = value.Type->Member(value.Address, TakeUntil(path, '.'));
    if (!member.Type) content.Refuse("no such field");
    // The path is now one part shorter, so the recursion ends when it is empty or names a channel.
    ReadMember(member, path, content);
    // What a path reaches into is checked as it is read, so that the refusal names this line and not the record's.
    if (member.Rules) member.Rules->CheckRange(member.Address, content);
}

std::optional<int> ChannelNamed(const ValueType& type, std::string_view name) {
    // Both spellings share the numbers 0 to 3: g is at position 5, and 5 % 4 is 1, the same as y.
    // A Vector2 has x, y, r and g, but z gives 2 and is turned down.
    const std::size_t letter = name.size() == 1 ? std::string_view("xyzwrgba").find(name) : std::string_view::npos;
    if (letter == std::string_view::npos || static_cast<int>(letter % 4) >= type.Channels()) return std::nullopt;
    return letter % 4;
}

// Each level puts its name in front: a problem with count in item 2 of waves rises as "count",
// then "2.count", then "waves.2.count". A problem with no field name takes just the name of this
// level.
void CheckMember(const ValueType& type, void* value, std::string_view name) {
    try {
        type.Check(value);
    } catch (const InvalidField& invalid) {
        RefuseField(fmt::format("{}{}{}", name, invalid.Field.empty() ? "" : ".", invalid.Field), invalid.what());
    }
}

std::optional<std::size_t> ParseIndex(std::string_view text, std::size_t count) {
    const std::optional<std::size_t> index = ParseNumber<std::size_t>(text);
    // With a count of 3, the indices 0 to 2 pass; text that is no number gives none.
    return index && *index < count ? index : std::nullopt;
}

void RefType::Read(void* value, const ContentValue& content) const {
    UntypedRef& reference = *static_cast<UntypedRef*>(value);
    if (content.IsNull()) {
        reference = {};
        return;
    }
    // Resolve may refuse by throwing, in which case the old reference is still intact.
    Object& object = content.Context().Resolve(content, _target);
    reference = {_target.Cast(object), object.Id()};
}

void RefType::Copy(void* to, const void* from, const CopyMap& copies) const {
    *static_cast<UntypedRef*>(to) = copies.Follow(*static_cast<const UntypedRef*>(from));
}

bool RefType::IsEmpty(const void* value) const {
    // A reference whose object has been destroyed counts as empty, so Required refuses it like one
    // that was never set.
    return !Object::Exists(static_cast<const UntypedRef*>(value)->Id);
}

}  // namespace knockabout
