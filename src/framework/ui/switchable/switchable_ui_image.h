#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

class Button;
class SwitchableUiElementBase;
class Text;

/// A toggle that keeps no state of its own: a tap runs a callback, and the look follows a query.
class SwitchableUiImage : public Component, public IScreenComponent {
public:
    using IsActive = std::function<bool()>;

    static void Describe(Fields<SwitchableUiImage>& fields);
    void FillDefaults() override;

    using IScreenComponent::Initialize;
    void Initialize(Callback clickCallback, IsActive activeDelegate);
    void Show() override;
    void Hide() override;
    /// Asks the query again.
    void Refresh();
    virtual void Refresh(bool isActive);

private:
    void OnClicked();

    Ref<Button> _button;
    Ref<SwitchableUiElementBase> _switchableUiElement;

    Callback _clickCallback;
    IsActive _activeDelegate;
};

/// A toggle with a caption for each state.
class SwitchableUiButton final : public SwitchableUiImage {
public:
    static void Describe(Fields<SwitchableUiButton>& fields);

    using SwitchableUiImage::Refresh;
    void Refresh(bool isActive) override;

private:
    Ref<Text> _text;
    std::string _enabledText;
    std::string _disabledText;
    Color _enabledColor;
    Color _disabledColor;
};

}  // namespace knockabout
