/*
 * Edits a line of text from the frame's keystrokes while the control has the focus. Typing and
 * code both go through SetText, which filters, stores, redraws and then tells the listeners. A tap
 * turns typing on in the input state, and losing the focus turns it off.
 */
#include "engine/ui/controls/input_field.h"

#include <cmath>

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/input/input_state.h"
#include "engine/text/utf8.h"
#include "engine/time/game_time.h"
#include "engine/ui/text.h"

namespace knockabout {

void InputField::Describe(Fields<InputField>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("label", &InputField::_label).Required();
    fields.Add("placeholder", &InputField::_placeholder);
    fields.Add("text", &InputField::_text);
    fields.Add("characterLimit", &InputField::_characterLimit).Above(0);
}

void InputField::SetText(std::string_view text) {
    std::string accepted;
    // The limit counts characters, not bytes, and dropped ones do not use it up.
    for (int count = 0; !text.empty() && count < _characterLimit;) {
        const char32_t character = Utf8::PopFront(text);
        if (character < ' ' || character == 0x7F) continue;
        Utf8::Append(accepted, character);
        ++count;
    }
    if (accepted == _text) return;
    _text = accepted;
    RefreshLook();
    OnValueChanged.Raise(accepted);
}

void InputField::OnFrame() {
    if (!HasFocus()) return;
    for (const KeyStroke& stroke : App().Input().KeyStrokes()) {
        std::string text = _text;
        switch (stroke.Action) {
            case KeyStroke::Kind::Text: text += stroke.Text; break;
            case KeyStroke::Kind::Backspace: Utf8::PopBack(text); break;
            case KeyStroke::Kind::Clear: text.clear(); break;
            // Strokes after this one in the same frame are dropped.
            case KeyStroke::Kind::Submit: return SetHasFocus(false);
        }
        // Set before SetText, whose redraw reads it, so that the caret shows right after an edit.
        _lastEditTime = App().Time().RealNow();
        SetText(text);
    }
    RefreshLook();
}

void InputField::OnFocusLost() {
    App().Input().SetTyping(false);
    RefreshLook();
}

void InputField::OnTapped() {
    // Focus comes first: if another input field loses it by this, its OnFocusLost turns typing
    // off, which must not happen last.
    SetHasFocus(true);
    App().Input().SetTyping(true);
    _lastEditTime = App().Time().RealNow();
}

void InputField::RefreshLook() {
    _label->SetText(_text);
    // Visible for the first 0.55 s of each second: 2.3 s after an edit it shows, at 2.7 s it does
    // not.
    _label->SetShowsCaret(HasFocus() && std::fmod(App().Time().RealNow() - _lastEditTime, 1.0) < 0.55);
    if (_placeholder) _placeholder->SetActive(_text.empty() && !HasFocus());
}

}  // namespace knockabout
