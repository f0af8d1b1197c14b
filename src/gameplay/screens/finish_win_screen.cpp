/*
 * Splits a win into payment and display. PayForWin claims the reward, advances the prize skin and
 * keeps the prize that PaidWinInfo later passes on. Show sets the fatality badge and listens to
 * the skin progress, whose completion ends in the same Finish as the button.
 */
#include "gameplay/screens/finish_win_screen.h"

#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/finish/level_finish_controller.h"
#include "gameplay/levels/level.h"
#include "metagame/rewards/progress_skin/progress_skin_ui_controller.h"
#include "metagame/rewards/reward_so.h"
#include "metagame/rewards/win/win_screen_reward_controller.h"
#include "metagame/skins/skin_handlers.h"
#include "services/rate/rate_manager.h"

namespace knockabout {

void FinishWinScreen::Describe(Fields<FinishWinScreen>& fields) {
    fields.Inherit<FinishScreenBase>();
    fields.Add("fatalitySwitcher", &FinishWinScreen::_fatalitySwitcher);
    fields.Add("progressSkinUiController", &FinishWinScreen::_progressSkinUiController).Required();
    fields.Add("winRewardController", &FinishWinScreen::_winRewardController).Required();
}

void FinishWinScreen::PayForWin() {
    // Null if there is no progress skin or it is not an ISkinReward; that null goes on to
    // AddWinProgress and PaidWinInfo. Each call claims and advances again, so call it once for
    // each win.
    _prize = dynamic_cast<ISkinReward*>(SetsSkinResourceHandler::Instance().GetProgressSkin());
    _winRewardController->ClaimReward();
    _progressSkinUiController->AddWinProgress(_prize);
}

FinishWinScreenInfo FinishWinScreen::PaidWinInfo() const {
    FinishWinScreenInfo info;
    info.Reward = _prize;
    return info;
}

void FinishWinScreen::Show() {
    FinishScreenBase::Show();
    // The rating popup is tried only when the next fill is not the final one.
    if (!_progressSkinUiController->IsNextFillIsFinal()) RateManager::Instance().TryShowRatePopup();
    const auto* level = CommonLevelsManager::Instance().GetCurrentLevel<Level>();
    // A null level counts as a win without a fatality, so the badge is switched off.
    _fatalitySwitcher.SwitchActivity(level && level->GetLevelFinishController().IsFatalityCompleted());
    _progressSkinUiController->OnShowProgressScreen.Add(this, [this] { HideControlElements(); });
    // Finish ignores repeated calls, so a click on the button and this event together still lead
    // on only once.
    _progressSkinUiController->OnProgressScreenCompleted.Add(this, &FinishWinScreen::Finish);
}

void FinishWinScreen::Hide(const ScreenBaseHideInfo& data) {
    FinishScreenBase::Hide(data);
    // This also removes the lambda added in Show, because it was registered under this object.
    _progressSkinUiController->OnShowProgressScreen.RemoveAll(this);
    _progressSkinUiController->OnProgressScreenCompleted.RemoveAll(this);
}

}  // namespace knockabout
