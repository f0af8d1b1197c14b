/*
 * Declares the reward samples and a chest room that adds nothing to its base. The rewards are
 * references filled in through Describe, and the screens only pass them on to a panel or popup.
 */
#pragma once

#include "metagame/chests/room/chest_room_screen_base.h"
#include "metagame/samples/monetization_base_screen.h"

namespace knockabout {

class ChooseRewardPanelBase;

/// The chest room as it comes.
class ExampleChestRoomScreen final : public ChestRoomScreenBase {};

/// Hosts a choose-reward panel.
class ExampleChooseRewardScreen final : public MonetizationBaseScreen {
public:
    static void Describe(Fields<ExampleChooseRewardScreen>& fields);

    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;

private:
    Ref<ChooseRewardPanelBase> _chooseRewardPanelBase;
    // May stay empty; Describe does not require it.
    Ref<RewardSO> _defaultReward;
    Ref<RewardSO> _specialReward;
};

/// Opens each of the three reward popups.
class ExampleRewardUi final : public MonetizationBaseScreen {
public:
    static void Describe(Fields<ExampleRewardUi>& fields);

    void Create() override;

private:
    // Defined in the source file, so a new popup type has to be instantiated there.
    template <class Popup>
    void Offer();

    Ref<Button> _firstRewardButton;
    Ref<Button> _secondRewardButton;
    Ref<Button> _chooseRewardButton;
    Ref<RewardSO> _mainReward;
    Ref<RewardSO> _defaultReward;
};

}  // namespace knockabout
