#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "framework/ui/screens/screen_base.h"
#include "gameplay/levels/finish/successful_action_settings.h"

namespace knockabout {

class Button;
class SuccessfulActionUiController;
class Text;

/// The timing meter over a beaten boss, and the button that stops it.
class FatalityStartScreen final : public ScreenBase {
public:
    /// What a result is called, and in which colour.
    struct SuccessActionTextInfo {
        static void Describe(Fields<SuccessActionTextInfo>& fields);

        SuccessfulActionType Type = SuccessfulActionType::None;
        std::string Text;
        knockabout::Color Color{0, 0, 0, 0};
    };

    static void Describe(Fields<FatalityStartScreen>& fields);

    /// Cleared once it has been raised.
    Event<const SuccessfulActionInfo&> OnSuccessfulAction;

    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;

private:
    void OnStoped();

    Ref<SuccessfulActionUiController> _successfulAction;
    std::vector<SuccessActionTextInfo> _successActionTextInfos;
    Ref<Button> _stopButton;
    Ref<Text> _actionText;
    ObjectsSwitcher _completeActionSwitcher;
};

}  // namespace knockabout
