#include "app/types/game_types.h"

#include "debugmenu/local_marketing_builder.h"
#include "debugmenu/marketing_menu_element.h"
#include "debugmenu/marketing_settings_element.h"
#include "engine/fields/fields.h"

namespace knockabout {

void RegisterDebugMenuTypes(TypeRegistry& types) {
    using namespace Marketing;
    types.Add<EnumUiElement>();
    types.Add<FieldUiElement>();
    types.Add<LocalMarketingBuilder>();
    types.Add<MarketingBuilder>();
    types.Add<MarketingManager>();
    types.Add<MarketingMenuElement>();
    types.Add<MarketingSettingsElement>();
    types.Add<ToggleUiElement>();
    types.Add<UiElementsContainer>();
}

}  // namespace knockabout
