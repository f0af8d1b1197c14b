/*
 * Keeps a selected index, its caption and a list of toggles in step. Holding the focus means that
 * the list is open: a tap takes or gives up the focus, and OnFocusLost closes the list. Toggles
 * are copied from a template at the first opening that needs them and kept for later ones, which
 * works because AddOptions only appends.
 */
#include "engine/ui/controls/dropdown.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"

namespace knockabout {

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("caption", &Dropdown::_caption).Required();
    fields.Add("list", &Dropdown::_list).Required();
    fields.Add("item", &Dropdown::_item).Required();
    fields.Add("options", &Dropdown::_options);
}

void Dropdown::Validate() const {
    Selectable::Validate();
    if (!_list->Owner().IsWithin(Owner())) RefuseField("list", "must lie inside the drop-down");
    if (!_item->Owner().IsWithin(_list->Owner())) RefuseField("item", "must lie inside the list");
    if (!_item->Owner().GetComponentInChildren<Text>()) RefuseField("item", "needs a Text");
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    // Clamps the index again and refreshes the caption, which was empty if these are the first
    // options.
    SetValue(_value);
}

void Dropdown::SetValue(int index) {
    // The lower bound is applied last: without options the upper one is -1, and the result must be
    // 0.
    _value = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    _caption->SetText(SelectedText());
    // Silently, because OnValueChanged would lead back here through the handler set in AddItem.
    for (int item = 0; Toggle * toggle : _items) toggle->SetIsOnSilently(item++ == _value);
}

std::string Dropdown::SelectedText() const {
    return _options.empty() ? std::string() : _options[_value];
}

void Dropdown::OnFocusLost() {
    _list->Owner().SetActive(false);
    _list->SetAnchoredPosition(_list->AnchoredPosition() - Vector2(0, _listLift));
    // Reset so that a second call does not lower the list again.
    _listLift = 0;
}

void Dropdown::OnTapped() {
    SetHasFocus(!HasFocus() && !_options.empty());
    if (!HasFocus()) return;

    while (_items.size() < _options.size()) AddItem();
    SetValue(_value);
    _list->Owner().SetActive(true);
    // Both steps below read positions, so new items must be laid out first.
    Layout::RebuildNow(*_list);
    KeepListOnScreen();
    auto* scrollView = _list->Owner().GetComponentInChildren<ScrollView>();
    if (scrollView) scrollView->CenterOn(_items[_value]->GetRectTransform());
}

void Dropdown::AddItem() {
    const int index = static_cast<int>(_items.size());
    Toggle& item = Instantiate(*_item, _item->Owner().Parent());
    item.Owner().SetName(_options[index]);
    item.Owner().GetComponentInChildren<Text>()->SetText(_options[index]);
    item.Owner().SetActive(true);
    // The new state is ignored: tapping the selected item turns it off, and SetValue turns it on
    // again.
    item.OnValueChanged.Add(this, [this, index](bool) {
        SetValue(index);
        SetHasFocus(false);
    });
    _items.emplace_back(&item);
}

void Dropdown::KeepListOnScreen() {
    const Canvas& root = Owner().GetComponentInParent<Canvas>()->Root();
    const Vector3 bottom = _list->Owner().TransformPoint({_list->GetRect().Position, 0});
    const float screenBottom = root.GetRectTransform().GetRect().Position.y;
    // With the screen's bottom at -1000 and the list's at -1150 the lift is 150; a list that fits
    // gets 0.
    _listLift = std::max(screenBottom - root.Owner().InverseTransformPoint(bottom).y, 0.0f);
    _list->SetAnchoredPosition(_list->AnchoredPosition() + Vector2(0, _listLift));
}

}  // namespace knockabout
