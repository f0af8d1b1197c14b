/*
 * Implements two samples of giving rewards. One screen embeds a choose-reward panel, handing it
 * the rewards on Show and detaching its buttons on Hide. The other wires three buttons to the same
 * Offer routine, which differs only in the popup type it opens.
 */
#include "metagame/samples/example_reward_screens.h"

#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"
#include "framework/ui/screens/screens_manager.h"
#include "metagame/rewards/choose/choose_reward_panel.h"
#include "metagame/rewards/choose/reward_popups.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

void ExampleChooseRewardScreen::Describe(Fields<ExampleChooseRewardScreen>& fields) {
    fields.Inherit<MonetizationBaseScreen>();
    fields.Add("chooseRewardPanelBase", &ExampleChooseRewardScreen::_chooseRewardPanelBase).Required();
    // Not marked as required, unlike the special reward, so an empty reference has to be allowed
    // for.
    fields.Add("defaultReward", &ExampleChooseRewardScreen::_defaultReward);
    fields.Add("specialReward", &ExampleChooseRewardScreen::_specialReward).Required();
}

void ExampleChooseRewardScreen::Show() {
    MonetizationBaseScreen::Show();
    // The special reward is dereferenced and so must be set, while the default one is passed on as
    // the reference itself.
    _chooseRewardPanelBase->Show(*_specialReward, _defaultReward);
}

void ExampleChooseRewardScreen::Hide(const ScreenBaseHideInfo& data) {
    MonetizationBaseScreen::Hide(data);
    _chooseRewardPanelBase->UnSubscribeFromButtons(true);
}

void ExampleRewardUi::Describe(Fields<ExampleRewardUi>& fields) {
    fields.Inherit<MonetizationBaseScreen>();
    fields.Add("firstRewardButton", &ExampleRewardUi::_firstRewardButton).Required();
    fields.Add("secondRewardButton", &ExampleRewardUi::_secondRewardButton).Required();
    fields.Add("chooseRewardButton", &ExampleRewardUi::_chooseRewardButton).Required();
    fields.Add("mainReward", &ExampleRewardUi::_mainReward).Required();
    fields.Add("defaultReward", &ExampleRewardUi::_defaultReward);
}

// The body is in this source file, so Create below, which names the three popup types, is what
// instantiates it.
template <class Popup>
void ExampleRewardUi::Offer() {
    // The popups that offer no choice read only the main reward.
    RewardPopupChooseRewardInfo info;
    info.MainReward = _mainReward;
    info.DefaultReward = _defaultReward;
    ScreensManager::Instance().ShowPopup<Popup>(info);
}

void ExampleRewardUi::Create() {
    MonetizationBaseScreen::Create();
    // Subscribed in Create rather than Show, because this class has no Hide that would take the
    // handlers off again.
    _firstRewardButton->OnClick.Add(this, &ExampleRewardUi::Offer<RewardPopupBase>);
    _secondRewardButton->OnClick.Add(this, &ExampleRewardUi::Offer<RewardPopupTwoButtons>);
    _chooseRewardButton->OnClick.Add(this, &ExampleRewardUi::Offer<RewardPopupChooseReward>);
}

}  // namespace knockabout
