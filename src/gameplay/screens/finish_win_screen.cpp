#include "gameplay/screens/finish_win_screen.h"

#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/finish/level_finish_controller.h"
#include "gameplay/levels/level.h"
#include "services/rate/rate_manager.h"

namespace knockabout {

void FinishWinScreen::Describe(Fields<FinishWinScreen>& fields) {
    fields.Inherit<FinishScreenBase>();
    fields.Add("fatalitySwitcher", &FinishWinScreen::_fatalitySwitcher);
}

void FinishWinScreen::Show() {
    FinishScreenBase::Show();
    RateManager::Instance().TryShowRatePopup();
    const auto* level = CommonLevelsManager::Instance().GetCurrentLevel<Level>();
    _fatalitySwitcher.SwitchActivity(level && level->GetLevelFinishController().IsFatalityCompleted());
}

}  // namespace knockabout
