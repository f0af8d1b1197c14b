/*
 * Holds the read-only numbers that the bot states consult for reach, push, timing and odds.
 */
#pragma once

#include "engine/content/asset.h"

namespace knockabout {

/// An enemy's temperament.
class EnemySettings final : public Asset {
public:
    static void Describe(Fields<EnemySettings>& fields);

    float MaxDistanceToEnemyForAttack() const { return _maxDistanceToEnemyForAttack; }
    float MovingSpeed() const { return _movingSpeed; }
    float RefreshDirectionDelay() const { return _refreshDirectionDelay; }
    int ProbabilityBackDirection() const { return _probabilityBackDirection; }
    int ProbabilityIdle() const { return _probabilityIdle; }

private:
    float _maxDistanceToEnemyForAttack = 0;
    float _movingSpeed = 0;
    // Starts at one, as the described limit excludes zero.
    float _refreshDirectionDelay = 1;
    int _probabilityBackDirection = 0;
    // With both odds at zero, roll 0 still stands and the other 99 advance.
    int _probabilityIdle = 0;
};

}  // namespace knockabout
