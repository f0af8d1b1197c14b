#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/values/objects_switcher.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

class Button;
class Image;
class RewardSO;
class Sprite;
class SwitchableUiElementBase;
class Text;

/// What happens between a chest's opening and the paying of its reward. Here, nothing.
class ChestRoomElementImplementationBase : public Component {
public:
    /// `callback` pays the reward.
    virtual void CollectCurrencyReward(RewardSO& /*reward*/, Callback callback) { Invoke(callback); }
    void CollectReward(bool isCurrency, RewardSO& reward, Callback callback);
};

/// One chest of the chest room, as a picture that turns into its reward.
class ChestRoomElementBase : public Component, public IScreenComponent {
public:
    struct RewardTypeInfo {
        static void Describe(Fields<RewardTypeInfo>& fields);

        std::string RewardType;
        std::string OpenSound;
    };

    static void Describe(Fields<ChestRoomElementBase>& fields);

    Event<ChestRoomElementBase&> OnButtonDownEvent;

    /// Its place in the screen's list.
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

    void Create() override;
    void Show() override { SetClosed(); }
    virtual void SetRewarded(RewardSO& reward);
    /// Shows the reward and pays it.
    virtual void ApplyRewarded(RewardSO& reward, const RewardTypeInfo& info);
    virtual void SetClosed();

protected:
    /// The opened look with the reward in it, and its sound.
    void ShowRewarded(const RewardSO& reward, const RewardTypeInfo& info);
    /// Through the implementation, for a currency, when there is one.
    void PayReward(RewardSO& reward);

private:
    static bool IsCurrency(const RewardSO& reward);
    void SwitchOpened(bool isOpened);
    void ShowSprite(Sprite* sprite);

    Ref<Button> _button;
    Ref<Text> _text;
    std::vector<Ref<Image>> _images;
    ObjectsSwitcher _openedElementsSwitcher;
    ObjectsSwitcher _currencyRewardSwitcher;
    Ref<ChestRoomElementImplementationBase> _implementation;
    Ref<SwitchableUiElementBase> _openedSwitcherElement;
    Ref<SwitchableUiElementBase> _currencySwitcherElement;
    std::vector<RewardTypeInfo> _rewardTypeInfos;
    std::string _openSound;

    int _index = 0;
};

}  // namespace knockabout
