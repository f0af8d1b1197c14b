#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/object.h"

namespace knockabout {

template <class T>
class Fields;
struct TypeInfo;

template <class T>
const TypeInfo& TypeOf();

/// What `RefuseField` throws; the loader adds the file and the line.
struct InvalidField : std::runtime_error {
    InvalidField(std::string field, const std::string& problem)
        : std::runtime_error(problem), Field(std::move(field)) {}
    std::string Field;
};

/// For `Validate`: refuses the content because of this field, named by its key.
[[noreturn]] void RefuseField(std::string field, const std::string& problem);

/// An object that content can make: a component, an asset, or a record of one of several types (held in a
/// `std::shared_ptr` and written `{type: Name, ...}`). Its class lists its fields in a static `Describe`.
class Described : public Object {
public:
    /// Known for objects made by content, by copying or by `AddComponent`.
    const TypeInfo* GetTypeInfo() const { return _typeInfo; }

    /// Runs once when the content has been read, to fill empty references and derived fields. Copies of a template
    /// do not run it: they get what it left in the described fields.
    virtual void FillDefaults() {}
    /// Runs after `FillDefaults` and the fields' own checks; calls `RefuseField` on what cannot work.
    virtual void Validate() const {}
    /// Runs after an animation has written to the fields.
    virtual void OnFieldsChanged() {}

private:
    friend struct TypeInfo;

    const TypeInfo* _typeInfo = nullptr;
};

}  // namespace knockabout
