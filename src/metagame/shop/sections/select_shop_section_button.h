#pragma once

#include "engine/scene/component.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

class Button;
class SwitchableUiElementBase;

/// A section's tab. The selected one moves to the end of its siblings, so tabs cannot stand in a live layout.
class SelectShopSectionButton final : public Component, public IScreenComponent {
public:
    static void Describe(Fields<SelectShopSectionButton>& fields);
    void FillDefaults() override;

    Event<> OnSectionButtonClicked;

    void Show() override;
    void Hide() override;
    void SwitchActivity(bool isActive);

private:
    Ref<Button> _selectSectionButton;
    Ref<SwitchableUiElementBase> _switchable;
};

}  // namespace knockabout
