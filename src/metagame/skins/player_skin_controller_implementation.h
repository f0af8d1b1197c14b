#pragma once

#include "gameplay/characters/skins/character_skin_controller_base.h"

namespace knockabout {

class ISkinReward;
class RewardSO;
class SkinInventory;

/// Dresses a robot in what the player has equipped, and keeps it so between `Initialize` and `Dispose`.
class PlayerSkinControllerImplementation final : public CharacterSkinControllerImplementationBase {
public:
    static void Describe(Fields<PlayerSkinControllerImplementation>& fields);

    void Initialize() override;
    void Dispose() override;

    /// Puts on the equipped set and whatever is worn over it.
    void WearOutfit();

private:
    std::vector<SkinInventory*> FollowedHandlers() const;
    void WearEquipped(const SkinInventory& handler, RewardSO* inPlaceOfDefault);
    void Wear(ISkinReward& skin);
    void WearAccessory(const SkinInventory& accessories);

    bool _shouldAlwaysUseDefaults = false;
    Ref<RewardSO> _legsDefault;
    Ref<RewardSO> _handsDefault;
    bool _isSubscribeOnSetsChange = true;

    /// The hand part last put on, whose weapons keep gloves off the hands that hold them.
    const ISkinReward* _wornHands = nullptr;
};

}  // namespace knockabout
