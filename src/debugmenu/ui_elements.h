#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace knockabout {
class Button;
class Dropdown;
class InputField;
class Text;
class Toggle;
}  // namespace knockabout

namespace knockabout::Marketing {

/// One row of the panel as the tester sees it: a label and a control whose value is read as text.
class UiElementBase : public Component {
public:
    static void Describe(Fields<UiElementBase>& fields);

    Event<> OnApplied;

    virtual std::string Value() const = 0;
    virtual void SetValue(const std::string& value) = 0;
    /// Also names the row's controls, "AddMoney" and "AddMoney.Apply", so that a script can tell them apart.
    void SetLabel(const std::string& label);

    /// Starts listening to its controls. Rows are made while the panel is closed, so `OnCreate` would come too late.
    virtual void Create();

protected:
    virtual SceneObject& Control() const = 0;

private:
    Ref<Text> _label;
    Ref<Button> _applyButton;
};

/// Applies itself on every change.
class ToggleUiElement final : public UiElementBase {
public:
    static void Describe(Fields<ToggleUiElement>& fields);

    std::string Value() const override;
    void SetValue(const std::string& value) override;
    void Create() override;

private:
    SceneObject& Control() const override;

    Ref<Toggle> _toggle;
};

class FieldUiElement final : public UiElementBase {
public:
    static void Describe(Fields<FieldUiElement>& fields);

    std::string Value() const override;
    void SetValue(const std::string& value) override;

private:
    SceneObject& Control() const override;

    Ref<InputField> _text;
};

/// Only the tester chooses its value.
class EnumUiElement final : public UiElementBase {
public:
    static void Describe(Fields<EnumUiElement>& fields);

    std::string Value() const override;
    void SetValue(const std::string& /*value*/) override {}
    /// Appends options.
    void SetValues(const std::vector<std::string>& values);

private:
    SceneObject& Control() const override;

    Ref<Dropdown> _dropdown;
};

}  // namespace knockabout::Marketing
