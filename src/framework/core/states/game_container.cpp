/*
 * Names the shared settings for content, supplies default texts and notes at the start whether the
 * device counts as weak.
 */
#include "framework/core/states/game_container.h"

#include "engine/content/asset_library.h"
#include "framework/ui/texts_settings.h"
#include "services/statistics/level_records.h"

namespace knockabout {

void GameContainer::Describe(Fields<GameContainer>& fields) {
    fields.Add("textsSettings", &GameContainer::_textsSettings);
    fields.Add("deviceSpecificSettings", &GameContainer::_deviceSpecificSettings);
}

const TextsSettings& GameContainer::GetTextsSettings() {
    // Stored in the field, so later calls return the same object.
    if (!_textsSettings) _textsSettings = &App().Assets().Create<TextsSettings>();
    return *_textsSettings;
}

CurrentLevelAnalyticsInfo GameContainer::GetCurrentLevelAnalyticsInfo() const {
    return {};
}

void GameContainer::Initialize() {
    SceneSingleton::Initialize();
    // Without settings the flag stays as it was, which is false unless SetIsWeakDevice has been
    // called.
    if (DeviceSpecificSettings()) _isWeakDevice = DeviceSpecificSettings()->CurrentDeviceSpecific().ShouldConsiderWeak;
}

}  // namespace knockabout
