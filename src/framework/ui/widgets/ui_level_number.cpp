/*
 * Writes the completed level count plus an offset into a text each time the screen is shown. The
 * format, custom or from the shared settings, is localized either way. A subclass that overrides
 * `Index` replaces the count, and the offset is still added.
 */
#include "framework/ui/widgets/ui_level_number.h"

#include "engine/fields/fields.h"
#include "engine/text/text_format.h"
#include "engine/ui/text.h"
#include "framework/core/states/game_container.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/texts_settings.h"
#include "services/statistics/statistics_manager.h"

namespace knockabout {

void UiLevelNumber::Describe(Fields<UiLevelNumber>& fields) {
    fields.Add("levelText", &UiLevelNumber::_levelText).Required();
    fields.Add("offset", &UiLevelNumber::_offset);  // Added to the count of completed levels.
    fields.Add("shouldUseCustomFormat", &UiLevelNumber::_shouldUseCustomFormat);
    fields.Add("customFormat", &UiLevelNumber::_customFormat);
}

void UiLevelNumber::FillDefaults() {
    if (!_levelText) _levelText = GetComponent<Text>();
}

void UiLevelNumber::Show() {
    const std::string& format =
        Localized(_shouldUseCustomFormat ? _customFormat : GameContainer::Instance().GetTextsSettings().LevelFormat);
    // Widened before the addition so that a large count can't overflow an `int`. With 4 levels
    // completed and the default offset of 1, the text gets 5.
    _levelText->SetText(FormatText(format, std::int64_t{Index()} + _offset));
}

int UiLevelNumber::Index() const {
    return StatisticsManager::Instance().CompletedLevelsCount();
}

}  // namespace knockabout
