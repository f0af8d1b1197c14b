/*
 * Declares the row whose press, besides the usual selection, invokes the callback held in its
 * setup info.
 */
#pragma once

#include "engine/animation/animator_id.h"
#include "metagame/factory/panel/panel_item.h"

namespace knockabout {

class Animator;

/// The last row: one big button that starts the fight.
class PlayPanelItem final : public PanelItem {
public:
    static constexpr AnimatorId ActivateTriggerName{"Activate"};

    static void Describe(Fields<PlayPanelItem>& fields);

    void Setup(FactoryPanelItemSetupInfoBase& info) override;
    void Initialize() override;
    void Activate() override;

private:
    void ElementOnSelected(PanelItemElement& element) override;

    Ref<Animator> _panelAnimator;
    Ref<PanelItemElement> _panelItemElement;

    // The same object as the base's info, kept in its own type to reach `PlayCallback`.
    Ref<PlayFactoryPanelItemSetupInfo> _setupInfo;
};

}  // namespace knockabout
