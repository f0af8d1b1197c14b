/*
 * Registers the sprite and the widget template that every reward carries; neither field is marked
 * as required here.
 */
#include "metagame/rewards/reward_so.h"

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "metagame/rewards/elements/reward_ui_element_base.h"

namespace knockabout {

void RewardSO::Describe(Fields<RewardSO>& fields) {
    fields.Add("sprite", &RewardSO::_sprite);
    fields.Add("uiElement", &RewardSO::_uiElement);
}

}  // namespace knockabout
