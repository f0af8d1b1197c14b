/*
 * Decides whom a weapon may hurt and whether its hit may still be heard.
 */
#include "gameplay/weapons/weapon_utils.h"

#include "framework/audio/sound_manager.h"
#include "framework/core/utils/layer_utills.h"
#include "gameplay/characters/character_part_entity.h"
#include "gameplay/levels/common_level.h"
#include "gameplay/levels/common_levels_manager.h"

namespace knockabout::WeaponUtils {

// Null for an object without a part as well as for a teammate. With `CharacterTeam::None` as
// `team`, a part of any other team counts as opposing.
CharacterPartEntity* OpposingPart(const SceneObject& object, CharacterTeam team) {
    auto* part = LayerUtills::ComponentOnLayer<CharacterPartEntity>(object, LayersNames::Ragdoll);
    return part && part->Team() != team ? part : nullptr;
}

// Without a levels manager or a current level the answer is false, so sounds still play.
bool IsLevelFinished() {
    const CommonLevel* level =
        CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance().CurrentLevel() : nullptr;
    return level && level->IsLevelFinished();
}

void PlayHitSound(std::string_view sound) {
    if (!IsLevelFinished()) SoundManager::Instance().PlaySfx(sound);
}

}  // namespace knockabout::WeaponUtils
