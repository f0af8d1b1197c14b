/*
 * Starts the game in a fixed order: input and toasts, the skin handlers, the hook for analytics,
 * the state entities, and then the menu state and the music. Several steps only touch a singleton
 * through `DummyCall`, so that it is there before the later steps run.
 */
#include "gameplay/flow/game_manager.h"

#include "engine/input/input_state.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/toasts/toast_manager.h"
#include "gameplay/characters/info/character_country_settings.h"
#include "gameplay/levels/finish/fatality_game_state_entity.h"
#include "metagame/factory/menu_game_state_entity.h"
#include "metagame/rewards/win/win_reward_settings.h"
#include "metagame/skins/skin_handlers.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/analytics_manager.h"

namespace knockabout {

void GameManager::Describe(Fields<GameManager>& fields) {
    // The getters and `RandomCountryInfo` dereference these three without a check, so content has
    // to name them.
    fields.Add("countrySettings", &GameManager::_countrySettings).Required();
    fields.Add("gameSettings", &GameManager::_gameSettings).Required();
    fields.Add("winRewardSettings", &GameManager::_winRewardSettings).Required();
    fields.Add("musicName", &GameManager::_musicName);
    fields.Add("musicSettings", &GameManager::_musicSettings);
}

CharacterCountryInfo GameManager::RandomCountryInfo() const {
    return _countrySettings->RandomInfo();
}

void GameManager::OnStart() {
    App().Input().SetMultiTouchEnabled(false);
    // It tells the player when the saves are in trouble, from the first frame.
    ToastManager::Instance().DummyCall();

    StartSkinHandlers();

    // Analytics waits here for the ads to report that they are initialised, so it may not be up
    // yet when the menu state is set below.
    AdvertisementManager::Instance().OnInitialized.Add([] { AnalyticsManager::Instance().DummyCall(); });

    // The entities must be listening before the first change of state.
    MenuGameStateEntity::Instance().DummyCall();
    FatalityGameStateEntity::Instance().DummyCall();
    // With `LocalGameStateManager` as the state manager, this first change runs its `ToMenu`,
    // which also creates the first level.
    GameStateManager::Instance().SetGameState(GameState::Menu);

    SoundManager::Instance().PlayMainAudio(_musicName, _musicSettings);
}

}  // namespace knockabout
