/*
 * Listens to both contact events of each body part under the fighter and raises them again as its
 * own, so that others can subscribe in one place. Solid contacts pass through HandleCollision,
 * which raises a second event when the other object is a ragdoll part. Trigger contacts pass
 * through HandleTrigger, which also calls the level trigger. The part list built by Initialize is
 * used to unsubscribe in Dispose, and to tell the fighter's own parts from others.
 */
#include "gameplay/characters/character_collision_controller.h"

#include <algorithm>

#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "framework/core/utils/layer_utills.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/character_part_entity.h"
#include "gameplay/levels/props/trigger_base.h"

namespace knockabout {

void CharacterCollisionController::Initialize() {
    _characterCollisions.clear();
    for (CharacterPartEntity* part : Character().Owner().GetComponentsInChildren<CharacterPartEntity>()) {
        _characterCollisions.emplace_back(part);
        // The team is handed over once, here; a later change of the character's team is not passed
        // on by this class.
        part->SetTeam(Character().GetCharacterTeam());
        part->OnCollision.Add(this, &CharacterCollisionController::HandleCollision);
        part->OnCollide.Add(this, &CharacterCollisionController::HandleTrigger);
    }
}

void CharacterCollisionController::Dispose() {
    for (const Ref<CharacterPartEntity>& part : _characterCollisions) {
        part->OnCollision.RemoveAll(this);
        part->OnCollide.RemoveAll(this);
    }
}

bool CharacterCollisionController::CanCollide(const SceneObject& target) const {
    // Compares object addresses, so only the exact PartObject of a listed part is refused. While
    // the list is empty, every target passes.
    return std::ranges::none_of(_characterCollisions, [&](const auto& part) { return &part->PartObject() == &target; });
}

void CharacterCollisionController::HandleCollision(const Collision& collision, CharacterPartEntity& ownPart) {
    OnCollision.Raise(collision, ownPart);
    if (auto* otherPart =
            LayerUtills::ComponentOnLayer<CharacterPartEntity>(collision.OtherObject, LayersNames::Ragdoll)) {
        OnCharacterCollide.Raise(collision, *otherPart);
    }
}

void CharacterCollisionController::HandleTrigger(Collider& collider, CharacterPartEntity& ownPart) {
    OnCollide.Raise(collider, ownPart);
    auto* trigger = LayerUtills::ComponentOnLayer<TriggerBase>(collider.Owner(), LayersNames::Trigger);
    if (!trigger) return;

    CharacterBase& character = Character();
    // An enemy sets off this call and then the enemy one; a character whose team is None sets off
    // this one alone.
    trigger->AnyCharacterTrigger(character);
    if (character.GetCharacterTeam() == CharacterTeam::Enemy) trigger->EnemyCharacterTrigger(character);
    if (character.GetCharacterTeam() == CharacterTeam::Player) trigger->PlayerCharacterTrigger(character);
}

}  // namespace knockabout
