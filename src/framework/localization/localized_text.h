#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_format.h"
#include "framework/localization/localization_manager.h"

namespace knockabout {

class Text;

/// Writes the text of a key into a label.
class LocalizedText final : public Component {
public:
    static void Describe(Fields<LocalizedText>& fields);
    void FillDefaults() override;

    void UpdateLocalization();
    /// Sets what fills the text's numbered placeholders.
    void AddValues(std::vector<FormatArgument> values);

    void OnCreate() override { UpdateLocalization(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Text> _text;
    std::string _localizationKey;
    CaseType _caseType = CaseType::Original;
    std::optional<std::vector<FormatArgument>> _values;
    Ref<LocalizationManager> _source;
};

}  // namespace knockabout
