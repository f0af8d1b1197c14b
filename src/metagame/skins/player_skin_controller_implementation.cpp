#include "metagame/skins/player_skin_controller_implementation.h"

#include "engine/fields/fields.h"
#include "metagame/rewards/reward_so.h"
#include "metagame/skins/skin_handlers.h"

namespace knockabout {

void PlayerSkinControllerImplementation::Describe(Fields<PlayerSkinControllerImplementation>& fields) {
    using Self = PlayerSkinControllerImplementation;
    fields.Add("shouldAlwaysUseDefaults", &Self::_shouldAlwaysUseDefaults);
    // What this robot wears instead of the default parts, or always if the above is set.
    fields.Add("legsDefault", &Self::_legsDefault);
    fields.Add("handsDefault", &Self::_handsDefault);
    fields.Add("isSubscribeOnSetsChange", &Self::_isSubscribeOnSetsChange);
}

void PlayerSkinControllerImplementation::Initialize() {
    for (SkinInventory* handler : FollowedHandlers())
        handler->OnChangeUsedSkin.Add(this, &PlayerSkinControllerImplementation::Wear);

    // The parts come last, to cover the set's own limbs.
    WearEquipped(SetsSkinResourceHandler::Instance(), nullptr);
    WearEquipped(LegsResourceHandler::Instance(), _legsDefault);
    WearEquipped(HandsResourceHandler::Instance(), _handsDefault);
}

void PlayerSkinControllerImplementation::Dispose() {
    for (SkinInventory* handler : FollowedHandlers()) handler->OnChangeUsedSkin.RemoveAll(this);
}

std::vector<SkinInventory*> PlayerSkinControllerImplementation::FollowedHandlers() const {
    std::vector<SkinInventory*> handlers{&LegsResourceHandler::Instance(), &HandsResourceHandler::Instance()};
    if (_isSubscribeOnSetsChange) handlers.push_back(&SetsSkinResourceHandler::Instance());
    return handlers;
}

void PlayerSkinControllerImplementation::WearEquipped(const SkinInventory& handler, RewardSO* inPlaceOfDefault) {
    ISkinReward& equipped = handler.UsedSkinReward();
    auto* substitute = dynamic_cast<ISkinReward*>(inPlaceOfDefault);
    Wear(substitute && (equipped.IsDefault() || _shouldAlwaysUseDefaults) ? *substitute : equipped);
}

void PlayerSkinControllerImplementation::Wear(ISkinReward& skin) {
    SkinController().SetSkin(skin.GetSkinInfo(), false);
}

}  // namespace knockabout
