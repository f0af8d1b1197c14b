#include "framework/localization/localization_manager.h"

#include <algorithm>
#include <set>

#include "engine/application.h"
#include "engine/content/asset_library.h"
#include "engine/device/device.h"
#include "engine/fields/content_node.h"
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

struct TextsOfContent {
    bool AreChecked = false;
};

/// Tables are read from .tsv files alone, and named by their path within the assets as every refused file is.
ContentError RefusedTable(const TextAsset& table, const std::string& problem) {
    return ContentError({std::make_shared<std::string>(fmt::format("Resources/{}.tsv", table.ResourcePath()))}, "",
                        problem);
}

// Walks the whole tree below the node. The set drops duplicates, so a key used in many places is
// checked once.
void GatherKeys(const ContentNode& node, std::set<std::string, std::less<>>& keys) {
    if (node.Form == ContentNode::Kind::Scalar && LooksLikeKey(node.Text)) keys.insert(node.Text);
    for (const ContentNode& child : node.Children) GatherKeys(child, keys);
}

}  // namespace

void LocalizationData::Describe(Fields<LocalizationData>& fields) {
    fields.Add("language", &LocalizationData::Language);
    fields.Add("commonAsset", &LocalizationData::CommonAsset).Required();
}

void LocalizationDataContainer::Describe(Fields<LocalizationDataContainer>& fields) {
    fields.Add("localizations", &LocalizationDataContainer::Localizations);
}

// With tables for English and French, German gets the English one. The count guards the recursion:
// with exactly one English table the second call is bound to find it, while with none or several
// the answer is null instead of a further call.
const LocalizationData* LocalizationDataContainer::Choose(SystemLanguage language) const {
    const auto own = std::ranges::find(Localizations, language, &LocalizationData::Language);
    if (own != Localizations.end()) return &*own;
    const auto englishTables = std::ranges::count(Localizations, SystemLanguage::English, &LocalizationData::Language);
    return englishTables == 1 ? Choose(SystemLanguage::English) : nullptr;
}

void LocalizationManager::Describe(Fields<LocalizationManager>& fields) {
    fields.Add("dataContainer", &LocalizationManager::_dataContainer);
}

void LocalizationManager::Validate() const {
    if (std::ranges::count(_dataContainer.Localizations, SystemLanguage::English, &LocalizationData::Language) != 1)
        RefuseField("dataContainer.localizations", "needs one English table, for the languages that have none");
}

// The return relies on OnCreate having registered the new manager by then, because nothing here
// stores it.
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
    const auto found = _commonLocalization.find(localizationKey);
    // A string that is not shaped like a key falls through and is returned unchanged, as is any
    // missing key while no table is chosen.
    if (found == _commonLocalization.end()) {
        // Shown as it is, the key would be all that the player reads.
        if (_table && LooksLikeKey(localizationKey))
            throw RefusedTable(*_table, fmt::format("has no text for {}", localizationKey));
        return std::string(localizationKey);
    }
    // Escapes are resolved before the case changes. The other way round, "\n" would turn into
    // "\N", which UnescapeText does not know and would leave in the text.
    switch (caseType) {
        case CaseType::Original: return UnescapeText(found->second);
        case CaseType::Upper: return ToUpper(UnescapeText(found->second));
        case CaseType::Lower: return ToLower(UnescapeText(found->second));
    }
    // Reached when the case type holds a number outside the enum.
    return std::string(localizationKey);
}

// The flag covers managers created later, which check themselves in OnCreate. One that already
// exists has passed that point, so it is checked here.
void LocalizationManager::CheckTextsOfContent() {
    App().Local<TextsOfContent>().AreChecked = true;
    if (FirstManager()) FirstManager()->RefuseWithoutTextsOfContent();
}

void LocalizationManager::RefuseWithoutTextsOfContent() const {
    if (!_table) return;
    std::set<std::string, std::less<>> keys;
    App().Assets().ReadEveryContentFile([&](const ContentNode& root) { GatherKeys(root, keys); });
    // The set is sorted, so of several missing keys the alphabetically first is the one reported.
    for (const std::string& key : keys) {
        if (!_commonLocalization.contains(key)) throw RefusedTable(*_table, fmt::format("has no text for {}", key));
    }
}

void LocalizationManager::OnCreate() {
    // A later manager leaves the first one in place, though it still loads a table of its own.
    if (!FirstManager()) SetI(this);
    // If no table is chosen, _table stays null, and that is what makes GetString hand keys back
    // and the content check return early.
    if (const LocalizationData* data = _dataContainer.Choose(App().GetDevice().Language())) {
        _table = data->CommonAsset;
        _commonLocalization = SplitTsvToDictionary(_table->Text());
        if (_commonLocalization.empty()) throw RefusedTable(*_table, "holds no texts");
        // With the digits, which numbers bring into texts.
        App().Ui().GetFont().DrawAhead(_table->Text() + "0123456789");
        if (App().Local<TextsOfContent>().AreChecked) RefuseWithoutTextsOfContent();
    }
    LocalizationUpdated.Raise();
}

}  // namespace knockabout
