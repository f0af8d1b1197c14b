#include "framework/localization/localization_manager.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/content/asset_library.h"
#include "engine/device/device.h"
#include "engine/fields/fields.h"
#include "engine/scene/scene.h"
#include "engine/text/unicode.h"
#include "engine/ui/font/font.h"
#include "engine/ui/ui_system.h"

namespace knockabout {
namespace {

Ref<LocalizationManager>& FirstManager() {
    return App().Local<Ref<LocalizationManager>>();
}

}  // namespace

void LocalizationData::Describe(Fields<LocalizationData>& fields) {
    fields.Add("language", &LocalizationData::Language);
    fields.Add("commonAsset", &LocalizationData::CommonAsset).Required();
}

void LocalizationDataContainer::Describe(Fields<LocalizationDataContainer>& fields) {
    fields.Add("localizations", &LocalizationDataContainer::Localizations);
}

const LocalizationData* LocalizationDataContainer::Choose(SystemLanguage language) const {
    const auto own = std::ranges::find(Localizations, language, &LocalizationData::Language);
    if (own != Localizations.end()) return &*own;
    const auto englishTables = std::ranges::count(Localizations, SystemLanguage::English, &LocalizationData::Language);
    return englishTables == 1 ? Choose(SystemLanguage::English) : nullptr;
}

void LocalizationManager::Describe(Fields<LocalizationManager>& fields) {
    fields.Add("dataContainer", &LocalizationManager::_dataContainer);
}

LocalizationManager& LocalizationManager::I() {
    if (!FirstManager()) {
        const auto* original = App().Assets().Load<LocalizationManager>("Templates/LocalizationManager");
        LocalizationManager& manager =
            original ? Instantiate(*original) : CreateObject("LocalizationManager").AddComponent<LocalizationManager>();
        App().GetScene().KeepAcrossLoads(manager.Owner());
    }
    return *FirstManager();
}

void LocalizationManager::SetI(LocalizationManager* manager) {
    FirstManager() = manager;
}

std::string LocalizationManager::GetString(std::string_view localizationKey, CaseType caseType) const {
    if (const auto found = _commonLocalization.find(localizationKey); found != _commonLocalization.end()) {
        switch (caseType) {
            case CaseType::Original: return UnescapeText(found->second);
            case CaseType::Upper: return ToUpper(UnescapeText(found->second));
            case CaseType::Lower: return ToLower(UnescapeText(found->second));
        }
    }
    return std::string(localizationKey);
}

void LocalizationManager::OnCreate() {
    if (!FirstManager()) SetI(this);
    if (const LocalizationData* data = _dataContainer.Choose(App().GetDevice().Language())) {
        // With the digits, which numbers bring into texts.
        App().Ui().GetFont().DrawAhead(data->CommonAsset->Text() + "0123456789");
        _commonLocalization = SplitTsvToDictionary(data->CommonAsset->Text());
    }
    LocalizationUpdated.Raise();
}

}  // namespace knockabout
