#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "gameplay/characters/character_component.h"

namespace knockabout {

class CharacterPartEntity;

/// Gathers the contacts of all of a fighter's parts, and sets off the level's triggers.
class CharacterCollisionController final : public CharacterComponent {
public:
    /// These two come with the fighter's own part.
    Event<Collider&, CharacterPartEntity&> OnCollide;
    Event<const Collision&, CharacterPartEntity&> OnCollision;
    /// Comes with the other fighter's part.
    Event<const Collision&, CharacterPartEntity&> OnCharacterCollide;

    void Initialize() override;
    void Dispose() override;

    /// False for the fighter's own parts.
    bool CanCollide(const SceneObject& target) const;

private:
    void HandleCollision(const Collision& collision, CharacterPartEntity& ownPart);
    void HandleTrigger(Collider& collider, CharacterPartEntity& ownPart);

    std::vector<Ref<CharacterPartEntity>> _characterCollisions;
};

}  // namespace knockabout
