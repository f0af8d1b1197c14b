#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "metagame/daily/base_daily_reward_screen.h"
#include "metagame/daily/daily_mission_manager.h"
#include "metagame/daily/daily_mission_settings.h"
#include "metagame/daily/daily_reward_game_data_so.h"
#include "metagame/daily/daily_reward_manager.h"
#include "metagame/daily/daily_reward_screen_element.h"
#include "metagame/idle/idle_card_ui.h"
#include "metagame/idle/idle_controller.h"
#include "metagame/idle/idle_pop_up.h"
#include "metagame/idle/idle_settings.h"
#include "metagame/idle/idle_ui.h"
#include "metagame/samples/daily_mission_example_ui.h"
#include "metagame/samples/daily_mission_example_ui_element.h"
#include "metagame/samples/idle_main_example_ui.h"

namespace knockabout {

void RegisterDailyTypes(TypeRegistry& types) {
    // By name.
    types.Add<BaseDailyRewardScreen>();
    types.Add<DailyMissionExampleUi>();
    types.Add<DailyMissionExampleUiElement>();
    types.Add<DailyMissionManager>();
    types.Add<DailyMissionSettings>();
    types.Add<DailyRewardGameDataSO>();
    types.Add<DailyRewardManager>();
    types.Add<DailyRewardScreenElement>();
    types.Add<IdleCardUi>();
    types.Add<IdleController>();
    types.Add<IdleMainExampleUi>();
    types.Add<IdlePopUp>();
    types.Add<IdleSettings>();
    types.Add<IdleUi>();
}

}  // namespace knockabout
