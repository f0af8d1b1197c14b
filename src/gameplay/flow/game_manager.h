#pragma once

#include <string>

#include "framework/audio/playback_settings.h"
#include "framework/core/singletons/scene_singleton.h"

namespace knockabout {

class CharacterCountrySettings;
class WinRewardSettings;
struct CharacterCountryInfo;
struct GameSettings;

/// Boots the game: it stands in the start scene, and its first frame wakes the other managers in their order.
class GameManager final : public SceneSingleton<GameManager> {
public:
    static void Describe(Fields<GameManager>& fields);

    const GameSettings& GetGameSettings() const { return *_gameSettings; }
    const WinRewardSettings& GetWinRewardSettings() const { return *_winRewardSettings; }
    CharacterCountryInfo RandomCountryInfo() const;

    void OnStart() override;

private:
    Ref<CharacterCountrySettings> _countrySettings;
    Ref<GameSettings> _gameSettings;
    Ref<WinRewardSettings> _winRewardSettings;
    std::string _musicName;
    PlaybackSettings _musicSettings;
};

}  // namespace knockabout
