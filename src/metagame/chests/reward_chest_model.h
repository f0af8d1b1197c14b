#pragma once

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_id.h"
#include "engine/scene/component.h"

namespace knockabout {

class Animator;

/// A chest to look at: it drops in when it is made, opens and closes. Its opening clip sends the event "ChestOpened".
class RewardChestModel final : public Component, public IAnimationEventReceiver {
public:
    static constexpr AnimatorId OpenParameter{"Open"};
    static constexpr AnimatorId CloseParameter{"Close"};

    static void Describe(Fields<RewardChestModel>& fields);

    Event<> OnChestOpened;

    SceneObject& RewardsSpawnPoint() const { return *_rewardsSpawnPoint; }

    void Open();
    void Close();
    void ChestOpened() { OnChestOpened.Raise(); }

    void OnCreate() override { PlayLater(_dropChestSound, _dropChestDelay); }
    void OnAnimationEvent(std::string_view name) override;

private:
    void PlayLater(const std::string& sound, float delay);

    Ref<Animator> _animator;
    Ref<SceneObject> _rewardsSpawnPoint;
    float _dropChestDelay = 0;
    float _openChestDelay = 0;
    float _closeChestDelay = 0;
    std::string _dropChestSound;
    std::string _openChestSound;
    std::string _closeChestSound;
};

}  // namespace knockabout
