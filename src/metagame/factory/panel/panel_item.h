/*
 * Declares the base of the conveyor's rows, which stands between the panel and the tappable
 * elements. Derived rows register their elements, usually in `Initialize`, and can extend `Setup`,
 * `Activate` and `ElementOnSelected`, calling the base versions to keep the feedback and events.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"
#include "framework/core/values/objects_switcher.h"
#include "framework/haptics/impact_feedback.h"
#include "metagame/factory/panel/panel_item_setup_info.h"

namespace knockabout {

class PanelItemElement;

/// One row of the conveyor. It passes on what happens to its elements.
class PanelItem : public Component, public IFullInititable {
public:
    static void Describe(Fields<PanelItem>& fields);

    Event<FactoryPanelItemSetupInfoBase&> OnPanelActivated;
    Event<PanelItem&, PanelItemElement&> OnSelected;
    Event<> OnPreSelect;
    Event<> OnFinishSelect;

    // Valid from `Setup` on, and still after `Dispose`.
    FactoryPanelItemSetupInfoBase& Info() const { return *_info; }

    virtual void Setup(FactoryPanelItemSetupInfoBase& info);
    void Initialize() override {}
    void Dispose() override;
    /// It has arrived in front of the player.
    virtual void Activate();
    /// Withdraws its epic offer.
    virtual void ReplaceOnReserve() {}

    void RegisterElement(PanelItemElement& element);
    // Pass false for `shouldRemove` while looping over the elements; the caller then has to clear
    // the list itself.
    void UnRegisterElement(PanelItemElement& element, bool shouldRemove);

protected:
    const std::vector<Ref<PanelItemElement>>& Elements() const { return _elements; }
    // The base call ends with the row disposed by the panel, so an override should read `Elements`
    // before it.
    virtual void ElementOnSelected(PanelItemElement& element);

private:
    void ElementOnPreSelect() { OnPreSelect.Raise(); }
    void ElementOnFinishSelect() { OnFinishSelect.Raise(); }

    ObjectsSwitcher _activateSwitcher;
    ImpactFeedback _selectImpact = ImpactFeedback::Medium;
    ImpactFeedback _activateImpact = ImpactFeedback::Light;
    std::string _selectSound;
    std::string _activateSound;

    std::vector<Ref<PanelItemElement>> _elements;
    Ref<FactoryPanelItemSetupInfoBase> _info;
};

}  // namespace knockabout
