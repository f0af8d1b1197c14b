#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/fields/described.h"

namespace knockabout {

class PanelItem;
class PlayerCharacterVisual;

/// Describes one row of the conveyor.
struct FactoryPanelItemSetupInfoBase : Object {
    static void Describe(Fields<FactoryPanelItemSetupInfoBase>& fields);

    /// Something in the row has been picked.
    virtual void Select() {}
    /// The machine has fitted it.
    virtual void Attach() {}

    std::string Name;
    Ref<PanelItem> ItemTemplate;
    Ref<knockabout::PlayerCharacterVisual> PlayerCharacterVisual;
};

/// The last row.
struct PlayFactoryPanelItemSetupInfo final : FactoryPanelItemSetupInfoBase {
    Callback PlayCallback;
};

}  // namespace knockabout
