/*
 * Connects menu buttons to two separate states: MenuStateButton changes the menu's own state,
 * ChangeGameStateButton that of the whole game. A panel button keeps a selected flag that its
 * image reads through a callback, and the popup listens to its tabs to keep a single one lit.
 * Listeners are added in Show and removed in Hide, so the two have to come in pairs.
 */
#include "metagame/factory/menu_buttons.h"

#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"
#include "framework/core/states/game_state_manager.h"
#include "framework/ui/switchable/switchable_ui_image.h"
#include "metagame/factory/menu_game_state_entity.h"

namespace knockabout {

void MenuStateButton::Describe(Fields<MenuStateButton>& fields) {
    fields.Inherit<ButtonBase>();
    fields.Add("targetState", &MenuStateButton::_targetState);
}

void MenuStateButton::Click() {
    ButtonBase::Click();
    MenuGameStateEntity::Instance().SetCurrentState(_targetState);
}

void ChangeGameStateButton::Describe(Fields<ChangeGameStateButton>& fields) {
    fields.Add("button", &ChangeGameStateButton::_button).Required();
    fields.Add("switchState", &ChangeGameStateButton::_switchState);
}

void ChangeGameStateButton::FillDefaults() {
    // Fills the field only when it is empty, so a button that was assigned explicitly is kept.
    if (!_button) _button = GetComponent<Button>();
}

void ChangeGameStateButton::Show() {
    _button->OnClick.Add(this, &ChangeGameStateButton::OnButtonClicked);
}

void ChangeGameStateButton::Hide() {
    _button->OnClick.RemoveAll(this);
}

void ChangeGameStateButton::OnButtonClicked() {
    GameStateManager::Instance().SetGameState(_switchState);
}

void MenuPanelButton::Describe(Fields<MenuPanelButton>& fields) {
    fields.Add("selectSwitchableUiImage", &MenuPanelButton::_selectSwitchableUiImage).Required();
    fields.Add("changeGameStateButton", &MenuPanelButton::_changeGameStateButton).Required();
}

void MenuPanelButton::Initialize(const ScreenBaseShowInfo&) {
    // Captured by value, because the callbacks run after this call has returned.
    const Ref self(this);
    _selectSwitchableUiImage->Initialize(
        [self] {
            self->SwitchSelectionActivity(true);
            self->OnSelected.Raise(*self);
        },
        [self] { return self->_isSelected; });
}

void MenuPanelButton::Show() {
    // Taken from the game's state rather than the last click, so a reopened bar lights the tab of
    // the current state, or none.
    SwitchSelectionActivity(GameStateManager::Instance().GetGameState() == _changeGameStateButton->SwitchState());
}

void MenuPanelButton::SwitchSelectionActivity(bool isActive) {
    _isSelected = isActive;
    // The image asks for the flag through the callback from Initialize, so the flag has to change
    // first.
    _selectSwitchableUiImage->Refresh();
}

void MenuPanelPopupBase::Describe(Fields<MenuPanelPopupBase>& fields) {
    fields.Inherit<PopupBase>();
    fields.Add("menuPanelButtons", &MenuPanelPopupBase::_menuPanelButtons).Required();
}

void MenuPanelPopupBase::Show() {
    PopupBase::Show();
    // Registered under this, which is how RemoveAll in Hide finds the lambda. States other than
    // Menu leave the selection alone.
    GameStateManager::Instance().OnGameStateChanged.Add(this, [this](GameState state) {
        if (state == GameState::Menu) HideAllPanels();
    });
    for (const auto& button : _menuPanelButtons)
        button->OnSelected.Add(this, &MenuPanelPopupBase::PanelButtonOnOnSelected);
}

void MenuPanelPopupBase::Hide(const ScreenBaseHideInfo& data) {
    PopupBase::Hide(data);
    GameStateManager::Instance().OnGameStateChanged.RemoveAll(this);
    for (const auto& button : _menuPanelButtons) button->OnSelected.RemoveAll(this);
}

void MenuPanelPopupBase::HideAllPanels() {
    for (const auto& button : _menuPanelButtons) button->SwitchSelectionActivity(false);
}

void MenuPanelPopupBase::PanelButtonOnOnSelected(MenuPanelButton& button) {
    // Clearing comes first; the other way round, the picked tab would go dark with the rest.
    HideAllPanels();
    button.SwitchSelectionActivity(true);
}

}  // namespace knockabout
