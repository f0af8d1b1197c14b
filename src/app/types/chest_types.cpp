#include "app/types/game_types.h"

#include "engine/fields/fields.h"
#include "metagame/chests/chest_best_reward_ui_element.h"
#include "metagame/chests/chest_popup_common.h"
#include "metagame/chests/chest_popup_rewards_animator.h"
#include "metagame/chests/chest_reward.h"
#include "metagame/chests/reward_chest_model.h"
#include "metagame/chests/room/chest_room_element_3d.h"
#include "metagame/chests/room/chest_room_manager.h"
#include "metagame/chests/room/chest_room_screen_base.h"
#include "metagame/chests/room/chest_room_settings.h"

namespace knockabout {

void RegisterChestTypes(TypeRegistry& types) {
    // By name.
    types.Add<ChestBestRewardUIElement>();
    types.Add<ChestPopupCommon>();
    types.Add<ChestPopupElementCommon>();
    types.Add<ChestPopupRewardsAnimator>();
    types.Add<ChestPopupRewardsAnimatorDefault>();
    types.Add<ChestReward>();
    types.Add<ChestRoomElement3d>();
    types.Add<ChestRoomElementBase>();
    types.Add<ChestRoomElementImplementationBase>();
    types.Add<ChestRoomManager>();
    types.Add<ChestRoomScreenBase>();
    types.Add<ChestRoomSettings>();
    types.Add<RewardChestModel>();
}

}  // namespace knockabout
