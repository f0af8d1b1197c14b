#include "metagame/rewards/reward_so.h"

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"

namespace knockabout {

void RewardSO::Describe(Fields<RewardSO>& fields) {
    fields.Add("sprite", &RewardSO::_sprite);
}

}  // namespace knockabout
