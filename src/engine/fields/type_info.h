#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/fields/value_type.h"

namespace knockabout {

/// Which of a component's per-frame hooks its class overrides; only those are called.
struct FrameHooks {
    bool Frame = false;
    bool PhysicsStep = false;
    bool LateFrame = false;
};

/// What the engine knows of a `Described` class. See `TypeOf`.
struct TypeInfo {
    const std::string& Name;
    const FieldList& FieldsOfType;
    Described* (*Construct)();
    FrameHooks Hooks;

    std::unique_ptr<Described> Create() const;
};

/// The types that content may name, and the asset types that have a file extension of their own.
class TypeRegistry {
public:
    /// Needs fields.h. An asset type with an extension, such as ".mesh", needs no `type:` in those files.
    template <class T>
    void Add(std::string_view extension = {}) {
        Add(TypeOf<T>(), extension);
    }
    void Add(const TypeInfo& type, std::string_view extension);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* FindByExtension(std::string_view extension) const;
    /// The type that the value names; refuses an unknown one.
    const TypeInfo& Named(const ContentValue& name) const;

private:
    std::map<std::string, const TypeInfo*, std::less<>> _types;
    std::map<std::string, const TypeInfo*, std::less<>> _extensions;
};

// The `FieldList` operations for an object that knows its own type.
void ReadFields(Described& object, const ContentValue& content, bool skipHeader = false);
void CopyFields(Described& to, const Described& from, const CopyMap& copies);
TypedValue FindField(Described& object, std::string_view name);
/// The fields' own rules, then `Validate`.
void CheckFields(Described& object);

/// Reads `{type: Name, ...}`, or a bare type name. A map without a type changes `current`, or makes a `target`.
std::shared_ptr<Described> ReadRecord(std::shared_ptr<Described> current, const ContentValue& content,
                                      const RefTarget& target);
std::shared_ptr<Described> CopyRecord(const Described* original, const CopyMap& copies);

}  // namespace knockabout
