/*
 * Builds the debug menu's rows and swaps its floating button with its panel. A builder passes in
 * an element; the manager finds the template for its kind, copies it under the root, binds the two
 * and keeps the element. Clicks on the button and on the panel's close control come back as events
 * and end in SwitchSettingsActivity.
 */
#include "debugmenu/marketing_manager.h"

#include "debugmenu/marketing_builder.h"
#include "debugmenu/marketing_menu_element.h"
#include "debugmenu/marketing_settings_element.h"
#include "engine/core/log.h"

namespace knockabout::Marketing {

void MarketingManager::Describe(Fields<MarketingManager>& fields) {
    fields.Add("marketingSettingsElement", &MarketingManager::_marketingSettingsElement).Required();
    fields.Add("elementsRoot", &MarketingManager::_elementsRoot).Required();
    fields.Add("uiElementsContainer", &MarketingManager::_uiElementsContainer).Required();
    fields.Add("marketingMenuElement", &MarketingManager::_marketingMenuElement).Required();
    fields.Add("builder", &MarketingManager::_builder);
}

void MarketingManager::Initialize() {
    SwitchSettingsActivity(false);
    _marketingSettingsElement->OnClose.Add(this, [this] { SwitchSettingsActivity(false); });
    _marketingMenuElement->OnClicked.Add(this, [this] { SwitchSettingsActivity(true); });
}

void MarketingManager::AddElement(std::unique_ptr<ElementBase> element) {
    const UiElementBase* row = _uiElementsContainer->ElementByType(element->GetFeatureType());
    // The element is destroyed on this return, so a kind without a template costs one row and the
    // rest of the menu still gets built.
    if (!row) return Log::Error("The debug menu has no template for the row \"{}\"", element->Label());
    UiElementBase& copy = Instantiate(*row, _elementsRoot.Get());
    copy.Create();
    element->SetUiElementBase(copy);
    // The row's event calls into this element, so it must stay alive and in place. Holding it by
    // unique_ptr keeps its address when the vector grows.
    _elements.push_back(std::move(element));
}

// One flag drives both with opposite values, so button and panel are never switched on together.
void MarketingManager::SwitchSettingsActivity(bool isActive) {
    _marketingSettingsElement->SwitchActivity(isActive);
    _marketingMenuElement->SwitchActivity(!isActive);
}

}  // namespace knockabout::Marketing
