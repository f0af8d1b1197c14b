#pragma once

#include <string>
#include <vector>

#include "framework/ui/screens/popup_base.h"

namespace knockabout {

class ChestRoomElementBase;
class DelayedShowUiElement;
class Image;
class KeysRow;
class RewardSO;
class Text;

/// The chest room's popup. Showing it starts a visit and spends the keys; the way out appears with the last opening.
class ChestRoomScreenBase : public PopupBase {
public:
    static void Describe(Fields<ChestRoomScreenBase>& fields);

    /// When the player leaves. Cleared when it is raised.
    Event<> OnComplete;

    void Create() override;
    void Show() override;
    void InvokeHideCallback() override;

private:
    void ElementPushed(ChestRoomElementBase& element);
    void SlotOpened(RewardSO& reward);
    void BaseSlotsAreOver();
    void AdditionalSlotsAreOver();
    void SlotsAdded();
    void ShowBestReward();
    void RefreshKeys(bool shouldRebuild);
    void Close();

    Ref<Image> _bestRewardImage;
    bool _shouldSetNativeSizeOfBestImage = false;
    Ref<Button> _rewardedKeysButton;
    Ref<Button> _noThanksButton;
    Ref<Button> _continueButton;
    Ref<DelayedShowUiElement> _noThanksShowUiElement;
    std::vector<Ref<ChestRoomElementBase>> _chestRoomElements;
    ObjectsSwitcher _hasRewardContinueElementsSwitcher;
    ObjectsSwitcher _noRewardContinueElementsSwitcher;
    ObjectsSwitcher _canSpendKeysSwitcher;
    Ref<Text> _addKeysText;
    std::string _addKeysTextFormat = "+{0}";
    Ref<KeysRow> _keys;
    bool _shouldHideAfterComplete = true;

    Ref<ChestRoomElementBase> _lastPushedElement;
};

}  // namespace knockabout
