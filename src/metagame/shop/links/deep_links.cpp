/*
 * Turns the text of an opening link into a reward. HandleDeepLink finds the asset with that key
 * and calls its Apply, which for a gift checks a saved flag, collects the reward and then sets the
 * flag, so the same link gives nothing the second time. ShopSection reads that flag too, to decide
 * whether the gift gets a tile.
 */
#include "metagame/shop/links/deep_links.h"

#include "engine/storage/save_store.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

void DeepLinkImplementation::Describe(Fields<DeepLinkImplementation>& fields) {
    fields.Add("key", &DeepLinkImplementation::_key).Required();
}

void ResourceDeepLinkImplementation::Describe(Fields<ResourceDeepLinkImplementation>& fields) {
    using Self = ResourceDeepLinkImplementation;
    fields.Inherit<DeepLinkImplementation>();
    fields.Add("reward", &Self::_reward).Required();
    fields.Add("shouldUse", &Self::_shouldUse);  // Whether a skin is put on straight away.
    fields.Add("saveKey", &Self::_saveKey);      // Made from the key when empty.
}

bool ResourceDeepLinkImplementation::IsResourceCollected() const {
    // With key "gift" and an empty saveKey the flag lives under "gift_deeplink_collected", so
    // changing either field on a released asset makes the gift count as not yet collected.
    return App().Saves().Load(SaveKey(), false);
}

void ResourceDeepLinkImplementation::SetIsResourceCollected(bool isCollected) {
    App().Saves().Save(SaveKey(), isCollected);
}

void ResourceDeepLinkImplementation::Apply() {
    if (!IsResourceCollected()) {
        _reward->Collect();
        if (_shouldUse) _reward->Use();
    }
    SetIsResourceCollected(true);
}

void DeepLinkHandler::Describe(Fields<DeepLinkHandler>& fields) {
    fields.Add("implementations", &DeepLinkHandler::_implementations);
}

void DeepLinkHandler::HandleDeepLink(std::string_view value) const {
    if (DeepLinkImplementation* implementation = GetImplementation(value)) implementation->Apply();
}

DeepLinkImplementation* DeepLinkHandler::GetImplementation(std::string_view key) const {
    for (const auto& implementation : _implementations) {
        if (implementation->Key() == key) return implementation;
    }
    return nullptr;
}

}  // namespace knockabout
