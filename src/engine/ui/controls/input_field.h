#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/selectable.h"

namespace knockabout {

class Text;

/// One line of text that the player types, from a tap on it until Enter or a touch elsewhere.
class InputField final : public Selectable {
public:
    static void Describe(Fields<InputField>& fields);

    /// On every change, by typing or by code.
    Event<const std::string&> OnValueChanged;

    const std::string& GetText() const { return _text; }
    /// Drops control characters and what lies beyond the limit.
    void SetText(std::string_view text);

    void OnEnable() override { RefreshLook(); }
    void OnFrame() override;
    void OnFocusLost() override;

private:
    void OnTapped() override;
    void RefreshLook();

    Ref<Text> _label;
    Ref<SceneObject> _placeholder;
    std::string _text;
    int _characterLimit = 32;
    /// In real time; the caret blinks from then.
    double _lastEditTime = 0;
};

}  // namespace knockabout
