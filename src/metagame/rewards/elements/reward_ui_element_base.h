#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/core/values/objects_switcher.h"

namespace knockabout {

class Image;
class RewardSO;
class ScreenControlElementBase;
class Sprite;
class Text;

/// Shows one reward with its icon and text, and collects it. Make it from the reward's `UiElement`, initialise it,
/// listen to `OnCollected`, call `Collect(true)`, and destroy it afterwards.
class RewardUIElementBase : public Component {
public:
    static void Describe(Fields<RewardUIElementBase>& fields);

    Event<RewardUIElementBase&> OnCollected;

    RewardSO* Reward() const { return _reward; }
    SceneObject& ImageTransform() const;
    Sprite* GetSprite() const;
    ScreenControlElementBase* ControlElementBase() const { return _controlElementBase; }

    /// May be called again, to show another reward.
    virtual void Initialize(RewardSO& reward);
    virtual void Dispose() { _reward = nullptr; }
    virtual void Collect(bool shouldCollectReward) { CompleteCollect(shouldCollectReward); }
    virtual void Refresh();
    virtual void TryShowControl();

    void CompleteCollect(bool shouldCollectReward);

protected:
    /// Puts up a reward's text and icon.
    void Display(const RewardSO& reward);

private:
    Ref<Text> _rewardText;
    Ref<Image> _rewardImage;
    ObjectsSwitcher _collectSwitcher;
    Ref<ScreenControlElementBase> _controlElementBase;
    float _spawnSoundDelay = 0;
    std::string _spawnSound;

    Ref<RewardSO> _reward;
};

}  // namespace knockabout
