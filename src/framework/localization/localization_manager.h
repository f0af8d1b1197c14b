#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/device/system_language.h"
#include "engine/scene/component.h"
#include "framework/localization/localization_table.h"

namespace knockabout {

enum class CaseType : std::int16_t { Original = 0, Upper = 1, Lower = 2 };

/// One language's table.
struct LocalizationData {
    static void Describe(Fields<LocalizationData>& fields);

    SystemLanguage Language = SystemLanguage::English;
    Ref<TextAsset> CommonAsset;
};

struct LocalizationDataContainer {
    static void Describe(Fields<LocalizationDataContainer>& fields);

    /// The table of that language, else the English one if there is exactly one, else none.
    const LocalizationData* Choose(SystemLanguage language) const;

    std::vector<LocalizationData> Localizations;
};

/// Holds the interface's texts in the device's language, which does not change while the game runs.
class LocalizationManager final : public Component {
public:
    static void Describe(Fields<LocalizationManager>& fields);
    void Validate() const override;

    /// The first manager created. If the scene has brought none yet, one is made from its template.
    static LocalizationManager& I();
    static void SetI(LocalizationManager* manager);

    static LocalizationTable GetLocalizationDictionary(std::string_view text) { return SplitTsvToDictionary(text); }

    Event<> LocalizationUpdated;

    /// Refuses the table when it lacks a text whose key it is given. Anything else that is no key of the table, such
    /// as "#{0}", comes back as it is, as does every key when there is no table.
    std::string GetString(std::string_view localizationKey, CaseType caseType = CaseType::Original) const;

    /// From now on the table is refused as it is chosen when it lacks a text that any content file names by its key,
    /// so that no screen shown late in a session ends it. Every text of content that is shaped like a key is one. The
    /// game asks for it as it starts; it reads every content file.
    static void CheckTextsOfContent();

    void OnCreate() override;

private:
    void RefuseWithoutTextsOfContent() const;

    LocalizationDataContainer _dataContainer;
    Ref<TextAsset> _table;
    LocalizationTable _commonLocalization;
};

/// A text that content gives as a key, such as a format in the settings, in the device's language.
inline std::string Localized(std::string_view localizationKey) {
    return LocalizationManager::I().GetString(localizationKey);
}

}  // namespace knockabout
