/*
 * Pays by calling Collect on its one reward; the field is described as required, so it is used
 * without a null check.
 */
#include "metagame/rewards/progress_reward_element.h"

#include "engine/fields/fields.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

void ProgressRewardElement::Describe(Fields<ProgressRewardElement>& fields) {
    fields.Inherit<ProgressRewardElementBase>();
    fields.Add("reward", &ProgressRewardElement::_reward).Required();
}

void ProgressRewardElement::GetReward() {
    _reward->Collect();
}

}  // namespace knockabout
