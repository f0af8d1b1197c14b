#pragma once

#include <string_view>

#include "gameplay/characters/character_team.h"

namespace knockabout {

class CharacterPartEntity;
class SceneObject;

/// What guns, bullets and the knife all need to know of the fight around them.
namespace WeaponUtils {

/// The body part on this object, unless it is on `team`'s side.
CharacterPartEntity* OpposingPart(const SceneObject& object, CharacterTeam team);
/// Weapons are neither heard nor felt once the fight is decided.
bool IsLevelFinished();
void PlayHitSound(std::string_view sound);

}  // namespace WeaponUtils

}  // namespace knockabout
