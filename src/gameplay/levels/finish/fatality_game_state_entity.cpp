/*
 * Loops the equipped fatality while it is shown: the callback given to each run starts the next
 * one, and a change of the equipped skin starts it again at once.
 */
#include "gameplay/levels/finish/fatality_game_state_entity.h"

#include "gameplay/levels/finish/fatality_controller.h"
#include "metagame/skins/skin_handlers.h"

namespace knockabout {

void FatalityGameStateEntity::Describe(Fields<FatalityGameStateEntity>& fields) {
    fields.Inherit<GameStateEntity>();
    fields.Add("fatalityController", &FatalityGameStateEntity::_fatalityController).Required();
}

void FatalityGameStateEntity::Show() {
    GameStateEntity::Show();
    Event<ISkinReward&>& onEquipped = FatalitySkinResourceHandler::Instance().OnChangeUsedSkin;
    // Show may be called twice with no Hide between; without this, one change of skin would then
    // restart the preview twice.
    onEquipped.RemoveAll(this);
    onEquipped.Add(this, [this](ISkinReward&) { Play(); });
    _fatalityController->RefreshCharacters();
    Play();
}

void FatalityGameStateEntity::Hide() {
    GameStateEntity::Hide();
    FatalitySkinResourceHandler::Instance().OnChangeUsedSkin.RemoveAll(this);
}

void FatalityGameStateEntity::Play() {
    _fatalityController->Play([this] { Play(); });
}

}  // namespace knockabout
