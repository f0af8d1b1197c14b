/*
 * Joins a row's description to its copy on screen by storing the copy, writing the label and
 * listening for the apply event.
 */
#include "debugmenu/elements.h"

namespace knockabout::Marketing {

void ElementBase::SetUiElementBase(UiElementBase& row) {
    _uiElementBase = &row;
    row.SetLabel(_label);
    // TypedElementBase answers this event by reading the value through the stored row, so the row
    // is stored first. FieldElement sets its start value only after this call returns, because a
    // toggle raises the event at that moment and would otherwise go unheard.
    row.OnApplied.Add(this, &ElementBase::OnValueApplied);
}

void EnumElement::SetUiElementBase(UiElementBase& row) {
    ElementBase::SetUiElementBase(row);
    if (auto* list = dynamic_cast<EnumUiElement*>(&row)) list->SetValues(_values);
}

}  // namespace knockabout::Marketing
