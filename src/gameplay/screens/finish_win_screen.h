#pragma once

#include "gameplay/screens/finish_screen_base.h"
#include "gameplay/screens/ui_progress_skin_info.h"

namespace knockabout {

class ProgressSkinUiController;

struct FinishWinScreenInfo : ScreenBaseShowInfo, IUiProgressSkinInfo {};

/// After a won fight, with a badge if it ended in a fatality. It leads on by its button, or once a filled skin has been
/// taken or turned down. It is also where the game asks for a rating.
class FinishWinScreen final : public FinishScreenBase {
public:
    static void Describe(Fields<FinishWinScreen>& fields);

    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;

private:
    ObjectsSwitcher _fatalitySwitcher;
    Ref<ProgressSkinUiController> _progressSkinUiController;
};

}  // namespace knockabout
