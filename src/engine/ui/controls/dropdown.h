#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/selectable.h"

namespace knockabout {

class Text;
class Toggle;

/// Shows one of its options; a tap opens the list of them all.
class Dropdown final : public Selectable {
public:
    static void Describe(Fields<Dropdown>& fields);

    const std::vector<std::string>& Options() const { return _options; }
    void AddOptions(const std::vector<std::string>& options);
    /// The index of the selected option.
    int Value() const { return _value; }
    void SetValue(int index);
    /// Empty when there are no options.
    std::string SelectedText() const;

    void Validate() const override;
    void OnEnable() override { SetValue(_value); }
    void OnFocusLost() override;

private:
    void OnTapped() override;
    void AddItem();
    void KeepListOnScreen();

    Ref<Text> _caption;
    Ref<RectTransform> _list;
    Ref<Toggle> _item;
    std::vector<std::string> _options;
    int _value = 0;

    std::vector<Ref<Toggle>> _items;
    /// How far the open list was moved up from where it is laid out.
    float _listLift = 0;
};

}  // namespace knockabout
