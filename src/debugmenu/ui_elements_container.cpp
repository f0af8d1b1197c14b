#include "debugmenu/ui_elements_container.h"

#include <algorithm>

#include "debugmenu/ui_elements.h"
#include "engine/fields/fields.h"

namespace knockabout::Marketing {

void UiElementsContainer::UiElementInfo::Describe(Fields<UiElementInfo>& fields) {
    fields.Add("type", &UiElementInfo::Type);
    fields.Add("uiElement", &UiElementInfo::UiElement).Required();
}

void UiElementsContainer::Describe(Fields<UiElementsContainer>& fields) {
    fields.Add("elementInfos", &UiElementsContainer::_elementInfos);
}

const UiElementBase* UiElementsContainer::ElementByType(FeatureType type) const {
    const auto found = std::ranges::find(_elementInfos, type, &UiElementInfo::Type);
    return found == _elementInfos.end() ? nullptr : found->UiElement.Get();
}

}  // namespace knockabout::Marketing
