/*
 * Binds an attack's tuning to field names and checks that its clip carries the events that open
 * and end the attack.
 */
#include "gameplay/characters/attacks/attack_settings.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/fields/fields.h"

namespace knockabout {

void AttackSettings::Describe(Fields<AttackSettings>& fields) {
    fields.Add("shouldLockRagdoll", &AttackSettings::ShouldLockRagdoll);
    fields.Add("clip", &AttackSettings::Clip).Required();
    fields.Add("speedAnimation", &AttackSettings::SpeedAnimation).Above(0);
    fields.Add("attackDistance", &AttackSettings::AttackDistance).Above(0);  // m from chest to chest
    fields.Add("attackPartType", &AttackSettings::AttackPartType);
    fields.Add("playerDamageInfo", &AttackSettings::PlayerDamageInfo);
    fields.Add("enemyDamageInfo", &AttackSettings::EnemyDamageInfo);
    fields.Add("percentageRandomForce", &AttackSettings::PercentageRandomForce).Between(0, 100);  // either way
}

// Without FinishAttack an undisturbed attack would never end, and CanAttack would stay false. Only
// the presence of each event is checked, not their order or number. The clip is dereferenced here,
// so this leans on the field being required.
void AttackSettings::Validate() const {
    for (const char* event : {"StartAttack", "FinishAttack"}) {
        if (std::ranges::count(Clip->Events(), event, &AnimationEvent::Name) == 0) {
            RefuseField("clip", std::string("has no event ") + event);
        }
    }
}

}  // namespace knockabout
