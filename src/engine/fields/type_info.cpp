/*
 * Creates described objects, finds their types by name or file extension, and applies field
 * operations to an object through the type stored in it. Create stores that type; the field
 * functions and CopyRecord read it without a test, so they need an object that has one.
 */
#include "engine/fields/type_info.h"

#include <fmt/format.h>

namespace knockabout {
namespace {

const FieldList& FieldsOfObject(const Described& object) {
    return object.GetTypeInfo()->FieldsOfType;
}

}  // namespace

std::unique_ptr<Described> TypeInfo::Create() const {
    std::unique_ptr<Described> object(Construct());
    object->_typeInfo = this;
    return object;
}

void TypeRegistry::Add(const TypeInfo& type, std::string_view extension) {
    // The first entry for a name stays, so adding the same type again passes, while another type
    // under that name throws.
    if (_types.emplace(type.Name, &type).first->second != &type) {
        throw std::logic_error(fmt::format("Two content types are named {}", type.Name));
    }
    // An extension that is already taken stays with its first type.
    if (!extension.empty()) _extensions.emplace(extension, &type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = _types.find(name);
    return found == _types.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::FindByExtension(std::string_view extension) const {
    const auto found = _extensions.find(extension);
    return found == _extensions.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Named(const ContentValue& name) const {
    const TypeInfo* type = Find(name.Text());
    if (!type) name.Refuse(fmt::format("no type named \"{}\"", name.Text()));
    return *type;
}

void ReadFields(Described& object, const ContentValue& content, bool skipHeader) {
    // Field offsets count from the start of the complete object, which a dynamic_cast to void
    // pointer gives; the Described part may lie elsewhere in it.
    FieldsOfObject(object).Read(dynamic_cast<void*>(&object), content, skipHeader);
}

void CopyFields(Described& to, const Described& from, const CopyMap& copies) {
    // One list serves both sides, so they must be of the same class.
    FieldsOfObject(from).Copy(dynamic_cast<void*>(&to), dynamic_cast<const void*>(&from), copies);
}

TypedValue FindField(Described& object, std::string_view name) {
    return FieldsOfObject(object).Member(dynamic_cast<void*>(&object), name);
}

void CheckFields(Described& object) {
    FieldsOfObject(object).Check(dynamic_cast<void*>(&object));
    object.Validate();
}

std::shared_ptr<Described> ReadRecord(std::shared_ptr<Described> current, const ContentValue& content,
                                      const RefTarget& target) {
    if (content.IsNull()) return nullptr;
    const TypeRegistry& types = content.Context().Types();
    // A named type starts a new record, and nothing of the current one is carried over.
    if (const auto name = content.IsScalar() ? content : content.Find("type")) {
        current = types.Named(*name).Create();
        if (!target.Cast(*current)) name->Refuse(fmt::format("{} is not a {}", name->Text(), target.Name));
    } else if (!current || !current->GetTypeInfo()) {
        // With no name and no described record to change, the target's own class is tried; an
        // interface that is not registered needs an explicit type.
        const TypeInfo* type = types.Find(target.Name);
        if (!type) content.Refuse("needs a type");
        current = type->Create();
    }
    // A bare name has no entries to read. In a map, the header is skipped so that the type key is
    // not refused as an unknown field.
    if (!content.IsScalar()) ReadFields(*current, content, true);
    return current;
}

std::shared_ptr<Described> CopyRecord(const Described* original, const CopyMap& copies) {
    std::shared_ptr<Described> copy = original->GetTypeInfo()->Create();
    CopyFields(*copy, *original, copies);
    return copy;
}

}  // namespace knockabout
