/*
 * Declares the menu screen, which holds only references to its buttons and overrides Create to
 * wire them up.
 */
#pragma once

#include "framework/ui/screens/screen_base.h"

namespace knockabout {

// Enough for the references below; the source file includes the full type.
class Button;

/// The samples' menu: one button for each feature.
class MonetizationUiScreen final : public ScreenBase {
public:
    static void Describe(Fields<MonetizationUiScreen>& fields);

    void Create() override;

private:
    Ref<Button> _idleButton;
    Ref<Button> _dailyMissionsButton;
    Ref<Button> _chestRoomButton;
    Ref<Button> _chooseRewardButton;
    Ref<Button> _progressButton;
    Ref<Button> _rewardsButton;
    Ref<Button> _policyButton;
};

}  // namespace knockabout
