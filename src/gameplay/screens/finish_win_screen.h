#pragma once

#include "gameplay/screens/finish_screen_base.h"
#include "gameplay/screens/ui_progress_skin_info.h"

namespace knockabout {

class ProgressSkinUiController;
class WinScreenRewardController;

struct FinishWinScreenInfo : ScreenBaseShowInfo, IUiProgressSkinInfo {};

/// After a won fight, with a badge if it ended in a fatality. It leads on by its button, or once a filled skin has been
/// taken or turned down. It is also where the game asks for a rating.
class FinishWinScreen final : public FinishScreenBase {
public:
    static void Describe(Fields<FinishWinScreen>& fields);

    /// Pays the win that was just decided, its coins and its step of the prize skin, so that a game that ends before
    /// the screen has them all the same. The screen then only counts them up.
    void PayForWin();
    /// How to show the win that was paid last.
    FinishWinScreenInfo PaidWinInfo() const;

    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;

private:
    ObjectsSwitcher _fatalitySwitcher;
    Ref<ProgressSkinUiController> _progressSkinUiController;
    Ref<WinScreenRewardController> _winRewardController;
    Ref<ISkinReward> _prize;
};

}  // namespace knockabout
