/*
 * Pairs each kind of row with its template and finds one by searching the list in order;
 * validation runs the same search, so a kind counts as present only if that yields a template.
 */
#include "debugmenu/ui_elements_container.h"

#include <algorithm>

#include "debugmenu/ui_elements.h"
#include "engine/core/enums.h"
#include "engine/fields/fields.h"

namespace knockabout::Marketing {

void UiElementsContainer::UiElementInfo::Describe(Fields<UiElementInfo>& fields) {
    fields.Add("type", &UiElementInfo::Type);
    fields.Add("uiElement", &UiElementInfo::UiElement).Required();
}

void UiElementsContainer::Describe(Fields<UiElementsContainer>& fields) {
    fields.Add("elementInfos", &UiElementsContainer::_elementInfos);
}

void UiElementsContainer::Validate() const {
    // Switches, numbers and lists: what the rows of the menu are made of.
    for (const FeatureType kind : {FeatureType::Toggle, FeatureType::IntField, FeatureType::Enum}) {
        if (!ElementByType(kind)) RefuseField("elementInfos", "has no row for " + std::string(EnumName(kind)));
    }
}

const UiElementBase* UiElementsContainer::ElementByType(FeatureType type) const {
    // The first entry of a kind wins, so a second one for the same kind is never reached.
    const auto found = std::ranges::find(_elementInfos, type, &UiElementInfo::Type);
    return found == _elementInfos.end() ? nullptr : found->UiElement.Get();
}

}  // namespace knockabout::Marketing
