#pragma once

#include <memory>

#include "engine/animation/animator_id.h"
#include "engine/time/tween.h"
#include "metagame/chests/room/chest_room_element_base.h"

namespace knockabout {

class Animator;
class EffectSpawner;
class SpawnedEffect;

/// A chest of the chest room that is a model: it pops up in its turn, pays its reward at the tap and shows it once the
/// lid is open.
class ChestRoomElement3d final : public ChestRoomElementBase {
public:
    static constexpr AnimatorId ShowAnimatorParameter{"Show"};
    static constexpr AnimatorId OpenAnimatorParameter{"Open"};

    static void Describe(Fields<ChestRoomElement3d>& fields);

    void ApplyRewarded(RewardSO& reward, const RewardTypeInfo& info) override;
    void SetClosed() override;

private:
    Ref<Animator> _animator;
    float _delayToHideAnimator = 0;
    Ref<EffectSpawner> _openEffect;
    float _showDelay = 0;

    std::shared_ptr<SpawnedEffect> _spawnedEffect;
    RoutineHandle _showRoutine;
    Tween _opening;
};

}  // namespace knockabout
