/*
 * Describes an enemy's level data, picks its hands and legs from the lists on offer, and puts the
 * whole outfit on a skin controller.
 */
#include "gameplay/bots/enemy_level_info.h"

#include "engine/fields/fields.h"
#include "framework/core/utils/list_utills.h"
#include "gameplay/characters/skins/character_skin_controller_base.h"
#include "metagame/skins/skin_rewards.h"

namespace knockabout {

void EnemyLevelInfo::Describe(Fields<EnemyLevelInfo>& fields) {
    fields.Add("startHealth", &EnemyLevelInfo::StartHealth).Above(0);
    fields.Add("set", &EnemyLevelInfo::Set).Required();
    fields.Add("availableLegs", &EnemyLevelInfo::AvailableLegs).Required();
    fields.Add("availableHands", &EnemyLevelInfo::AvailableHands).Required();
    fields.Add("objectSkinInfo", &EnemyLevelInfo::ObjectSkinInfo);
}

// The picks are stored, so dressing again repeats the same look until the next draw.
void EnemyLevelInfo::DrawParts() {
    SetHands = ListUtills::GetRandomElement(AvailableHands);
    SetLegs = ListUtills::GetRandomElement(AvailableLegs);
}

// Needs an earlier draw, since the hands and legs are dereferenced here.
void EnemyLevelInfo::Dress(CharacterSkinControllerBase& skins) const {
    skins.SetSkin(Set->GetSkinInfo(), false);
    skins.SetSkin(SetHands->GetSkinInfo(), false);
    skins.SetSkin(SetLegs->GetSkinInfo(), false);
    skins.SetSkin(ObjectSkinInfo, false);
}

}  // namespace knockabout
