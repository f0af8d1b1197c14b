/*
 * Switches on the leading icons up to the count and the others off.
 */
#include "metagame/rewards/overlay/keys_row.h"

#include "framework/ui/screens/screens_manager.h"
#include "metagame/rewards/overlay/universal_screen.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

void KeysRow::SetKeysCount(int count, bool isAnimate) {
    auto* overlay = ScreensManager::Instance().GetUniversalScreen<CommonUniversalScreen>();
    for (int i = 0; i < CurrentCount(); ++i) {
        SwitchableUiElementBase& icon = *CreatedElements()[i];
        // A count of 2 bounces the icon at index 1; 0, or more than the row holds, bounces none.
        if (isAnimate && overlay && i + 1 == count) overlay->BounceCurrency(RewardTypes::Key, &icon.Owner());
        icon.SwitchActivity(i < count);
    }
}

}  // namespace knockabout
