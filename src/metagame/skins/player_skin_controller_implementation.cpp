#include "metagame/skins/player_skin_controller_implementation.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "metagame/rewards/reward_so.h"
#include "metagame/skins/skin_handlers.h"

namespace knockabout {
namespace {

/// Worn over the set, in this order.
std::vector<SkinInventory*> Accessories() {
    return {&HairsSkinResourceHandler::Instance(), &GlovesSkinResourceHandler::Instance(),
            &CloakSkinResourceHandler::Instance()};
}

bool HoldsSomething(const ISkinReward* skin, SkinType slot) {
    const ObjectSkinInfo* objects = skin ? skin->GetSkinInfo().AttachedObjects() : nullptr;
    const ObjectSkinElement* held = objects ? objects->SkinByType(slot) : nullptr;
    return held && held->SkinTemplate;
}

}  // namespace

void PlayerSkinControllerImplementation::Describe(Fields<PlayerSkinControllerImplementation>& fields) {
    using Self = PlayerSkinControllerImplementation;
    fields.Add("shouldAlwaysUseDefaults", &Self::_shouldAlwaysUseDefaults);
    // What this robot wears instead of the default parts, or always if the above is set.
    fields.Add("legsDefault", &Self::_legsDefault);
    fields.Add("handsDefault", &Self::_handsDefault);
    // Off where something else puts on a new set, and with it what is worn over it.
    fields.Add("isSubscribeOnSetsChange", &Self::_isSubscribeOnSetsChange);
}

void PlayerSkinControllerImplementation::Initialize() {
    for (SkinInventory* handler : FollowedHandlers())
        handler->OnChangeUsedSkin.Add(this, [this, handler](ISkinReward& skin) {
            if (handler == &SetsSkinResourceHandler::Instance()) return WearOutfit();
            if (std::ranges::count(Accessories(), handler)) return WearAccessory(*handler);
            Wear(skin);
        });

    // The parts cover the set's own limbs, and the accessories go over both.
    WearEquipped(SetsSkinResourceHandler::Instance(), nullptr);
    WearEquipped(LegsResourceHandler::Instance(), _legsDefault);
    WearEquipped(HandsResourceHandler::Instance(), _handsDefault);
    for (const SkinInventory* accessories : Accessories()) WearAccessory(*accessories);
}

void PlayerSkinControllerImplementation::Dispose() {
    for (SkinInventory* handler : FollowedHandlers()) handler->OnChangeUsedSkin.RemoveAll(this);
}

void PlayerSkinControllerImplementation::WearOutfit() {
    Wear(SetsSkinResourceHandler::Instance().UsedSkinReward());
    for (const SkinInventory* accessories : Accessories()) WearAccessory(*accessories);
}

std::vector<SkinInventory*> PlayerSkinControllerImplementation::FollowedHandlers() const {
    std::vector<SkinInventory*> handlers{&LegsResourceHandler::Instance(), &HandsResourceHandler::Instance()};
    if (!_isSubscribeOnSetsChange) return handlers;
    handlers.push_back(&SetsSkinResourceHandler::Instance());
    for (SkinInventory* accessories : Accessories()) handlers.push_back(accessories);
    return handlers;
}

void PlayerSkinControllerImplementation::WearEquipped(const SkinInventory& handler, RewardSO* inPlaceOfDefault) {
    ISkinReward& equipped = handler.UsedSkinReward();
    auto* substitute = dynamic_cast<ISkinReward*>(inPlaceOfDefault);
    Wear(substitute && (equipped.IsDefault() || _shouldAlwaysUseDefaults) ? *substitute : equipped);
}

void PlayerSkinControllerImplementation::Wear(ISkinReward& skin) {
    SkinController().SetSkin(skin.GetSkinInfo(), false);
    if (skin.GetSkinType() != SkinTypes::Hands) return;
    // A hand part empties the glove slots, so the gloves go back on where it left the hands bare.
    _wornHands = &skin;
    WearAccessory(GlovesSkinResourceHandler::Instance());
}

// An accessory takes its slots over from the set, except the default one, which gives the set's own back: a bee with
// no hair of its own still has its feelers. Nothing is put on a hand that holds a weapon.
void PlayerSkinControllerImplementation::WearAccessory(const SkinInventory& accessories) {
    const ISkinReward& accessory = accessories.UsedSkinReward();
    const ObjectSkinInfo* objects = accessory.GetSkinInfo().AttachedObjects();
    if (!objects) return;
    const ObjectSkinInfo* set = SetsSkinResourceHandler::Instance().UsedSkinReward().GetSkinInfo().AttachedObjects();

    const bool isDefault = accessory.Id() == accessories.DefaultSkin().Id();
    ObjectSkinInfo look;
    for (const ObjectSkinElement& element : objects->SkinElements) {
        if (HoldsSomething(_wornHands, element.Type)) continue;
        const ObjectSkinElement* own = isDefault && set ? set->SkinByType(element.Type) : nullptr;
        look.SkinElements.push_back(own ? *own : element);
    }
    SkinController().SetSkin(look, false);
}

}  // namespace knockabout
