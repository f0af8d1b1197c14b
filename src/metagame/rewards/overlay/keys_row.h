#pragma once

#include "framework/ui/switchable/switchable_ui_elements.h"
#include "framework/ui/widgets/elements_creator.h"

namespace knockabout {

/// The keys on the overlay: a row of icons, of which as many are lit as the player has.
class KeysRow final : public ElementsCreator<SwitchableUiElementBase> {
public:
    /// When animated, the last lit icon bounces.
    void SetKeysCount(int count, bool isAnimate);
};

}  // namespace knockabout
