/*
 * Binds the temperament values to their content names and limits.
 */
#include "gameplay/bots/enemy_settings.h"

#include "engine/fields/fields.h"

namespace knockabout {

void EnemySettings::Describe(Fields<EnemySettings>& fields) {
    fields.Add("maxDistanceToEnemyForAttack", &EnemySettings::_maxDistanceToEnemyForAttack).AtLeast(0);  // m
    fields.Add("movingSpeed", &EnemySettings::_movingSpeed).AtLeast(0);                    // N on the main body
    fields.Add("refreshDirectionDelay", &EnemySettings::_refreshDirectionDelay).Above(0);  // s
    fields.Add("probabilityBackDirection", &EnemySettings::_probabilityBackDirection).Between(0, 100);
    // Each percentage is limited alone, not their sum: back 70 with idle 60 leaves rolls 70 to 99
    // standing and none advancing.
    fields.Add("probabilityIdle", &EnemySettings::_probabilityIdle).Between(0, 100);
}

}  // namespace knockabout
