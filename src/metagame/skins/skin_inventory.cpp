/*
 * Holds the state of one kind of skin and saves it under keys that begin with the kind's prefix.
 * `Load` has to come before `CheckDefaultPurchased`, which hands out the defaults and settles what
 * is worn. Rewards come in through `AddResource`, which either counts progress or hands the skin
 * over, and `Use` changes what is worn and tells the listeners of `OnChangeUsedSkin`. Kinds send
 * one another back to their defaults through shared connectors. Gaining the skin that is being
 * filled draws the next one.
 */
#include "metagame/skins/skin_inventory.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/fields/fields.h"
#include "engine/storage/save_store.h"
#include "engine/text/unicode.h"
#include "framework/core/singletons/saved_value.h"
#include "framework/core/utils/list_utills.h"
#include "metagame/resources/saturate.h"
#include "metagame/skins/skin_reward_so.h"
#include "services/analytics/analytics_keys.h"
#include "services/analytics/analytics_manager.h"

namespace knockabout {
namespace {

// These follow `Prefix()`, so gloves keep their progress under "gloves_skins_progress_key".
// Changing a suffix or a prefix makes existing saves read as empty.
constexpr char ProgressKey[] = "_skins_progress_key";
constexpr char PurchasedKey[] = "_purchased_skins_key";
constexpr char UsedKey[] = "_used_skins_key";
constexpr char LastProgressKey[] = "_last_progress_skin_key";

/// The first reward of that id, searching the lists in order.
template <class... Lists>
RewardSO* Find(const std::string& id, const Lists&... lists) {
    for (const SkinInventory::Rewards* list : {&lists...}) {
        for (RewardSO* reward : *list) {
            if (reward->Id() == id) return reward;
        }
    }
    return nullptr;
}

// Takes the list by value, so that the erasing leaves the authored list whole.
SkinInventory::Rewards NotOwned(SkinInventory::Rewards rewards) {
    std::erase_if(rewards, [](const RewardSO* reward) { return !reward->CanCollect(); });
    return rewards;
}

void RefuseGaps(const std::string& field, const SkinInventory::Rewards& rewards) {
    if (std::ranges::any_of(rewards, std::logical_not())) RefuseField(field, "has an empty entry");
}

// An unlisted way and a listed target of 0 are both refused: 0 gathered would already meet a
// target of 0, and there would be nothing to fill.
void RefuseUnfillable(const std::string& field, const SkinInventory::Rewards& rewards) {
    RefuseGaps(field, rewards);
    for (const Ref<RewardSO>& reward : rewards) {
        const ISkinReward* skin = reward.As<ISkinReward>();
        if (!skin || skin->GetSkinInfo(SkinGetType::PercentProgress).Value <= 0)
            RefuseField(field, "No setup progress info in progress skin " + reward->Name());
    }
}

}  // namespace

void SkinInventory::Describe(Fields<SkinInventory>& fields) {
    // Owned from the start. The first is what is worn when nothing else is.
    fields.Add("defaultSkins", &SkinInventory::_defaultSkins).Required();
    fields.Add("availableSkins", &SkinInventory::_availableSkins);
    fields.Add("firstPriorityProgressSkins", &SkinInventory::_firstPriorityProgressSkins);
    fields.Add("availableProgressSkins", &SkinInventory::_availableProgressSkins);
    fields.Add("mainConnector", &SkinInventory::_mainConnector);
    // The kinds that go back to their defaults when a skin of this one is put on.
    fields.Add("incompatibleConnectors", &SkinInventory::_incompatibleConnectors);
}

void SkinInventory::ValidateLists() const {
    // `DefaultSkin` casts this entry by reference and would throw on anything else. Later entries
    // may be other rewards, which `CheckDefaultPurchased` collects without treating them as skins.
    if (!_defaultSkins.front().As<ISkinReward>()) RefuseField("defaultSkins", "must begin with a skin");
    RefuseGaps("availableSkins", _availableSkins);
    RefuseUnfillable("firstPriorityProgressSkins", _firstPriorityProgressSkins);
    RefuseUnfillable("availableProgressSkins", _availableProgressSkins);
}

void SkinInventory::Load() {
    _progressSkins = LoadSaved(DefaultSaveFile, Prefix() + ProgressKey, decltype(_progressSkins)());
    _purchasedSkins = LoadSaved(DefaultSaveFile, Prefix() + PurchasedKey, decltype(_purchasedSkins)());
    _usedSkin = LoadSaved(DefaultSaveFile, Prefix() + UsedKey, std::string());
    _lastProgressRewardId = LoadSaved(DefaultSaveFile, Prefix() + LastProgressKey, std::string());
    // Read again after the saves were deleted under the running game: the defaults go out anew, as on a first start.
    if (_hasHandedOutDefaults) CheckDefaultPurchased();
}

void SkinInventory::Connect(const Object& owner) {
    // A kind without a main connector can't be sent back to its default by another kind.
    if (!_mainConnector) return;
    _mainConnector->OnReset.Add(&owner,
                                [this](bool shouldResetIncompatible) { ResetToDefault(shouldResetIncompatible); });
}

ISkinReward& SkinInventory::DefaultSkin() const {
    return dynamic_cast<ISkinReward&>(*_defaultSkins.at(0));
}

ISkinReward& SkinInventory::UsedSkinReward() const {
    // Looks among the available skins alone. An empty id, or one since dropped from that list,
    // gives the default skin.
    ISkinReward* used = SkinForId(_usedSkin);
    return used ? *used : DefaultSkin();
}

SkinInventory::Rewards SkinInventory::NotPurchasedSkins() const {
    return NotOwned(_availableSkins);
}

ISkinReward* SkinInventory::SkinForId(const std::string& id) const {
    return dynamic_cast<ISkinReward*>(Find(id, _availableSkins));
}

void SkinInventory::CheckDefaultPurchased() {
    _hasHandedOutDefaults = true;
    // Read before the loop below, because collecting the defaults can fill the list that this test
    // looks at.
    const bool isFirstStart = _purchasedSkins.empty();
    const bool isOwned = HasResource(SkinValue(_usedSkin)) || Find(_usedSkin, _defaultSkins);
    // A worn skin that is neither owned nor a default is dropped, unless this kind lends skins.
    // `_usedSkin` is cleared after the report, which still names it.
    if (!isFirstStart && !_usedSkin.empty() && !isOwned && !LendsSkins()) {
        ReportSetAside(DefaultSaveFile, Prefix() + UsedKey,
                       {fmt::format("'{}' is not owned, and '{}' is worn instead", _usedSkin, DefaultSkin().Id())});
        _usedSkin.clear();
    }
    // On a first start the id is emptied so that `Use` below sees a change, and so resets the
    // incompatible kinds and saves. Otherwise it becomes the id of a skin that exists: a saved id
    // missing from the available skins turns into the default's.
    _usedSkin = isFirstStart ? "" : UsedSkinReward().Id();

    for (const Ref<RewardSO>& reward : _defaultSkins) {
        ISkinReward* skin = reward.As<ISkinReward>();
        // Set before collecting, so that the skin already carries this unlock type when it is
        // collected.
        if (skin) skin->SetUnlockType(AnalyticsKeys::Skins::UnlockSkinTypes::Default);
        reward->Collect();
        if (!skin) continue;
        skin->SetIsDefault(true);
        if (isFirstStart && &reward == &_defaultSkins.front()) Use(skin->Id(), true);
        skin->SetIsNew(false);
    }
}

void SkinInventory::AddResource(const SkinValue& addData) {
    // Zero means the whole skin and not "no progress", so a caller with nothing to add must not
    // call this.
    if (addData.Progress.Value == 0) return AddSkin(addData);

    std::vector<SkinProgressInfo>& ways = _progressSkins[addData.SkinId];
    bool isKnownWay = false;
    for (SkinProgressInfo& way : ways) {
        if (way.Type != addData.Progress.Type) continue;
        // Added as `long long` and then saturated, so that a large sum doesn't overflow. With 30
        // gathered, adding 20 stores 50.
        way.Value = Saturate(static_cast<long long>(way.Value) + addData.Progress.Value);
        isKnownWay = true;
    }
    if (!isKnownWay) ways.push_back(addData.Progress);
    App().Saves().Save(Prefix() + ProgressKey, _progressSkins);
}

void SkinInventory::AddSkin(const SkinValue& skin) {
    // Giving an owned skin again changes nothing: no second entry, no event and no "new" mark.
    if (HasResource(skin)) return;

    // A skin that is in both the default and the available lists counts as a default, so it is
    // neither marked as new nor reported.
    const bool isDefault = Find(skin.SkinId, _defaultSkins) != nullptr;
    auto* asset = dynamic_cast<SkinRewardSO*>(
        Find(skin.SkinId, _availableSkins, _firstPriorityProgressSkins, _availableProgressSkins));
    if (!isDefault && !asset)
        return Log::Error("Can't give the skin '{}': it is not among the {}", skin.SkinId, Prefix());

    // The skin must be among the purchased before its progress is removed. That removal may draw
    // the next skin to fill, and the draw passes over owned skins by asking `HasResource`.
    _purchasedSkins.push_back(skin.SkinId);
    RemoveSkinFromProgress(skin.SkinId);
    // `asset` may be null for a default skin, so it is used in this branch alone.
    if (!isDefault) {
        SkinCollected(*asset);
        ReportUnlock(*asset, skin.UnlockType);
    }
    App().Saves().Save(Prefix() + PurchasedKey, _purchasedSkins);
}

void SkinInventory::ReportUnlock(const SkinRewardSO& skin, const std::string& unlockType) const {
    namespace Keys = AnalyticsKeys::Skins;
    // A skin given without an unlock type is reported as "debug".
    AnalyticsManager::Instance().SendEvent(Keys::SkinUnlock,
                                           {{Keys::SkinType, ToLower(skin.RewardType())},
                                            {Keys::SkinName, ToLower(skin.Id())},
                                            {Keys::SkinRarity, skin.GetSkinRarity()},
                                            {Keys::UnlockType, unlockType.empty() ? "debug" : unlockType}},
                                           AnalyticsType::CustomEvents);
}

void SkinInventory::RemoveResource(const SkinValue& removeData) {
    // Saves when something was erased. The progress goes either way, so this also resets a skin
    // that was never owned.
    if (std::erase(_purchasedSkins, removeData.SkinId) > 0)
        App().Saves().Save(Prefix() + PurchasedKey, _purchasedSkins);
    RemoveSkinFromProgress(removeData.SkinId);
}

void SkinInventory::RemoveSkinFromProgress(const std::string& id) {
    _progressSkins.erase(id);
    // The saved id must not go on pointing at a skin whose progress was just wiped, so another is
    // drawn. The same one may come back if it is still unowned and no other is left.
    if (_lastProgressRewardId == id) RefreshProgressSkin();
    App().Saves().Save(Prefix() + ProgressKey, _progressSkins);
}

bool SkinInventory::HasResource(const SkinValue& data) const {
    // Compares ids alone; the progress and unlock type in `data` play no part.
    return std::ranges::find(_purchasedSkins, data.SkinId) != _purchasedSkins.end();
}

SkinProgressInfo SkinInventory::GetSkinProgressInfo(const SkinValue& skin) const {
    const auto ways = _progressSkins.find(skin.SkinId);
    // A skin or a way with nothing gathered gives an empty info, so callers need no separate test
    // for it.
    if (ways == _progressSkins.end()) return {};
    const auto way = std::ranges::find(ways->second, skin.Progress.Type, &SkinProgressInfo::Type);
    return way != ways->second.end() ? *way : SkinProgressInfo();
}

void SkinInventory::Use(const std::string& skinId, bool shouldResetIncompatible) {
    // Putting on the worn skin again tells the listeners but neither resets the other kinds nor
    // saves.
    if (skinId == _usedSkin) return OnChangeUsedSkin.Raise(UsedSkinReward());

    _usedSkin = skinId;
    if (shouldResetIncompatible) {
        // Passes false so that the reset stops at those kinds. With true, two kinds that exclude
        // each other would answer in turn, and the skin just chosen would be taken off again.
        for (const auto& connector : _incompatibleConnectors) connector->ResetToDefault(false);
    }
    // `_usedSkin` is already set here, so listeners that ask the inventory see the new skin. An id
    // that is not among the available skins arrives as the default one.
    OnChangeUsedSkin.Raise(UsedSkinReward());
    App().Saves().Save(Prefix() + UsedKey, _usedSkin);
}

void SkinInventory::UnlockRandom() {
    if (RewardSO* skin = ListUtills::GetRandomElement(NotPurchasedSkins())) skin->Collect();
}

void SkinInventory::UnlockAll() {
    for (RewardSO* skin : _availableSkins) skin->Collect();
}

RewardSO* SkinInventory::GetProgressSkin() {
    // Ownership isn't tested here, because `AddSkin` already draws anew when the current skin is
    // gained. An empty or unknown id leads to a draw.
    RewardSO* current = Find(_lastProgressRewardId, _firstPriorityProgressSkins, _availableProgressSkins);
    return current ? current : RefreshProgressSkin();
}

RewardSO* SkinInventory::RefreshProgressSkin() {
    // With A in the first list, B in the others and A current, A is erased, the first list is
    // empty and B is drawn. With A alone, both lists end up empty and `pick` stays A. With
    // everything owned, `pick` is null and an empty id is saved.
    Rewards first = NotOwned(_firstPriorityProgressSkins);
    Rewards others = NotOwned(_availableProgressSkins);
    // The current skin is only drawn again when it is the last one left.
    RewardSO* pick = Find(_lastProgressRewardId, first, others);
    const auto isCurrent = [this](const RewardSO* skin) { return skin->Id() == _lastProgressRewardId; };
    std::erase_if(first, isCurrent);
    std::erase_if(others, isCurrent);
    if (const Rewards& pool = first.empty() ? others : first; !pool.empty()) pick = ListUtills::GetRandomElement(pool);

    _lastProgressRewardId = pick ? pick->Id() : "";
    App().Saves().Save(Prefix() + LastProgressKey, _lastProgressRewardId);
    return pick;
}

void SkinInventory::CheckSkinsList() const {
    std::vector<std::string> problems;
    for (std::size_t index = 0; index < _availableSkins.size(); ++index) {
        const Ref<RewardSO>& skin = _availableSkins[index];
        // The first entry with an id is never reported, later ones are. `Find` returns the first
        // holder of the id, which exposes two assets sharing it. One asset listed twice is its own
        // first holder, so the entries before this one are counted too: in A, B, A the count at
        // index 2 is 1.
        if (!skin.As<ISkinReward>()) {
            problems.push_back(fmt::format("{0} in index {1} in not SkinRewardSO", skin->Name(), index));
        } else if (const RewardSO* first = Find(skin->Id(), _availableSkins);
                   first != skin || std::count(&_availableSkins[0], &skin, skin) > 0) {
            problems.push_back(
                fmt::format("Duplicate id: {} in '{}' and '{}'", skin->Id(), first->Name(), skin->Name()));
        }
    }
    for (const std::string& problem : problems) Log::Error("{}", problem);
    if (problems.empty()) Log::Info("All right!");
}

}  // namespace knockabout
