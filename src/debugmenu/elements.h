#pragma once

#include <functional>
#include <string>
#include <vector>

#include "debugmenu/ui_elements.h"
#include "debugmenu/ui_elements_container.h"
#include "debugmenu/value_text.h"

namespace knockabout::Marketing {

/// What a row is called and what it does. It is bound to a copy of the template for its kind.
class ElementBase : public Object {
public:
    explicit ElementBase(std::string label) : _label(std::move(label)) {}

    const std::string& Label() const { return _label; }
    virtual FeatureType GetFeatureType() const = 0;
    virtual UiElementBase& GetUiElementBase() const { return *_uiElementBase; }
    virtual void SetUiElementBase(UiElementBase& row);

protected:
    virtual void OnValueApplied() {}

private:
    Ref<UiElementBase> _uiElementBase;
    std::string _label;
};

/// A row whose text is handed to a callback as a `T`.
template <class T>
class TypedElementBase : public ElementBase {
public:
    using ApplyCallback = std::function<void(T)>;

    TypedElementBase(std::string label, ApplyCallback applyCallback)
        : ElementBase(std::move(label)), _applyCallback(std::move(applyCallback)) {}

private:
    void OnValueApplied() override { Invoke(_applyCallback, FromText<T>(GetUiElementBase().Value())); }

    ApplyCallback _applyCallback;
};

/// A row that starts with a value. A toggle applies it at once; the others wait for their button.
template <class T, FeatureType Kind>
class FieldElement final : public TypedElementBase<T> {
public:
    FieldElement(std::string label, std::function<void(T)> applyCallback, T defaultValue = {})
        : TypedElementBase<T>(std::move(label), std::move(applyCallback)), _defaultValue(std::move(defaultValue)) {}

    FeatureType GetFeatureType() const override { return Kind; }

    void SetUiElementBase(UiElementBase& row) override {
        ElementBase::SetUiElementBase(row);
        row.SetValue(ToText(_defaultValue));
    }

private:
    T _defaultValue;
};

using ToggleElement = FieldElement<bool, FeatureType::Toggle>;
using IntFieldElement = FieldElement<int, FeatureType::IntField>;
using FloatFieldElement = FieldElement<float, FeatureType::FloatField>;
using StringFieldElement = FieldElement<std::string, FeatureType::StringField>;

/// A choice among names.
class EnumElement final : public TypedElementBase<std::string> {
public:
    EnumElement(std::string label, ApplyCallback applyCallback, std::vector<std::string> values)
        : TypedElementBase(std::move(label), std::move(applyCallback)), _values(std::move(values)) {}

    FeatureType GetFeatureType() const override { return FeatureType::Enum; }
    void SetUiElementBase(UiElementBase& row) override;

private:
    std::vector<std::string> _values;
};

/// An action without a value.
class ButtonElement final : public ElementBase {
public:
    ButtonElement(std::string label, Callback callback)
        : ElementBase(std::move(label)), _callback(std::move(callback)) {}

    FeatureType GetFeatureType() const override { return FeatureType::Button; }

private:
    void OnValueApplied() override { Invoke(_callback); }

    Callback _callback;
};

}  // namespace knockabout::Marketing
