/*
 * Loads the stored name into the field when the screen is shown and stores each edit until it is
 * hidden. The default name and an empty field are translated into each other in both directions,
 * by `Show` and `Save`.
 */
#include "framework/ui/widgets/player_name_saver.h"

#include "engine/fields/fields.h"
#include "engine/ui/controls/input_field.h"
#include "framework/core/states/game_container.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/texts_settings.h"
#include "services/statistics/statistics_manager.h"

namespace knockabout {
namespace {

std::string DefaultName() {
    return Localized(GameContainer::Instance().GetTextsSettings().PlayerDefaultName);
}

}  // namespace

void PlayerNameSaver::Describe(Fields<PlayerNameSaver>& fields) {
    fields.Add("inputField", &PlayerNameSaver::_inputField).Required();
}

void PlayerNameSaver::FillDefaults() {
    if (!_inputField) _inputField = GetComponent<InputField>();
}

void PlayerNameSaver::Show() {
    _inputField->OnValueChanged.Add(this, &PlayerNameSaver::Save);
    const std::string name = StatisticsManager::Instance().PlayerName();
    // `Save` is already subscribed here. Should setting the text raise the event, it stores the
    // same name again, since empty turns back into the default.
    _inputField->SetText(name == DefaultName() ? "" : name);
}

void PlayerNameSaver::Hide() {
    _inputField->OnValueChanged.Remove(this, &PlayerNameSaver::Save);
}

void PlayerNameSaver::Save(const std::string& text) {
    StatisticsManager::Instance().SetPlayerName(text.empty() ? DefaultName() : text);
}

}  // namespace knockabout
