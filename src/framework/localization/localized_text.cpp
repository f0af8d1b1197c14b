/*
 * Looks its key up through the manager, fills in values if it has been given some, and sets the
 * label. This happens on creation, when new values arrive, and on LocalizationUpdated while
 * enabled.
 */
#include "framework/localization/localized_text.h"

#include "engine/fields/fields.h"
#include "engine/ui/text.h"

namespace knockabout {

void LocalizedText::Describe(Fields<LocalizedText>& fields) {
    fields.Add("text", &LocalizedText::_text).Required();  // The one on its own object unless named.
    fields.Add("localizationKey", &LocalizedText::_localizationKey);
    fields.Add("caseType", &LocalizedText::_caseType);
}

void LocalizedText::FillDefaults() {
    if (!_text) _text = GetComponent<Text>();
}

void LocalizedText::UpdateLocalization() {
    const std::string text = LocalizationManager::I().GetString(_localizationKey, _caseType);
    // Without values the text skips formatting, so its placeholders stay visible. Values are kept,
    // so a later update fills them in again.
    _text->SetText(_values ? FormatTextWith(text, *_values) : text);
}

void LocalizedText::AddValues(std::vector<FormatArgument> values) {
    _values = std::move(values);
    UpdateLocalization();
}

void LocalizedText::OnEnable() {
    _source = &LocalizationManager::I();
    _source->LocalizationUpdated.Add(this, &LocalizedText::UpdateLocalization);
}

void LocalizedText::OnDisable() {
    if (_source) _source->LocalizationUpdated.Remove(this, &LocalizedText::UpdateLocalization);
}

}  // namespace knockabout
