#pragma once

#include <vector>

#include "framework/core/states/game_state.h"
#include "framework/ui/buttons/button_base.h"
#include "framework/ui/screens/popup_base.h"
#include "metagame/factory/menu_state.h"

namespace knockabout {

class SwitchableUiImage;

/// Leads into a shop, or back to the conveyor.
class MenuStateButton final : public ButtonBase {
public:
    static void Describe(Fields<MenuStateButton>& fields);

    void Click() override;

private:
    MenuState _targetState = MenuState::Factory;
};

/// Sets the game's state outright, without the curtain.
class ChangeGameStateButton final : public Component, public IScreenComponent {
public:
    static void Describe(Fields<ChangeGameStateButton>& fields);
    void FillDefaults() override;

    GameState SwitchState() const { return _switchState; }

    void Show() override;
    void Hide() override;

private:
    void OnButtonClicked();

    Ref<Button> _button;
    GameState _switchState = GameState::Menu;
};

/// A tab that is lit while the game is in the state it leads to.
class MenuPanelButton final : public Component, public IScreenComponent {
public:
    static void Describe(Fields<MenuPanelButton>& fields);

    Event<MenuPanelButton&> OnSelected;

    void Initialize(const ScreenBaseShowInfo& info) override;
    void Show() override;
    void SwitchSelectionActivity(bool isActive);

private:
    Ref<SwitchableUiImage> _selectSwitchableUiImage;
    Ref<ChangeGameStateButton> _changeGameStateButton;

    bool _isSelected = false;
};

/// A bar of tabs, of which at most one is lit.
class MenuPanelPopupBase : public PopupBase {
public:
    static void Describe(Fields<MenuPanelPopupBase>& fields);

    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;
    void HideAllPanels();

private:
    void PanelButtonOnOnSelected(MenuPanelButton& button);

    std::vector<Ref<MenuPanelButton>> _menuPanelButtons;
};

}  // namespace knockabout
