#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "gameplay/characters/character_part_type.h"
#include "gameplay/characters/character_team.h"

namespace knockabout {

class CharacterBase;
class CharacterCollisionController;
class ConfigurableJoint;

/// One jointed body part of a fighter. It passes on what touches it.
class CharacterPartEntity final : public Component, public IContactListener {
public:
    static void Describe(Fields<CharacterPartEntity>& fields);
    void FillDefaults() override;

    /// Never with a part of the same fighter, and only while `CanSendCollisions`.
    Event<const Collision&, CharacterPartEntity&> OnCollision;
    /// A trigger was entered.
    Event<Collider&, CharacterPartEntity&> OnCollide;

    CharacterPartType PartType() const { return _partType; }
    CharacterCollisionController& CollisionController() const { return *_collisionController; }
    CharacterBase& Character() const;
    Rigidbody& GetRigidbody() const { return *_rigidbody; }
    ConfigurableJoint& GetConfigurableJoint() const { return *_configurableJoint; }
    SceneObject& PartObject() const { return *_partObject; }
    const std::vector<Ref<Collider>>& Colliders() const { return _colliders; }

    CharacterTeam Team() const { return _team; }
    void SetTeam(CharacterTeam team) { _team = team; }
    /// On for the parts that hit, while an attack's window is open.
    bool CanSendCollisions() const { return _canSendCollisions; }
    void SetCanSendCollisions(bool canSend) { _canSendCollisions = canSend; }

    void OnCollisionBegin(const Collision& collision) override;
    void OnTriggerBegin(Collider& other) override;

private:
    CharacterPartType _partType = CharacterPartType::None;
    Ref<CharacterCollisionController> _collisionController;
    Ref<Rigidbody> _rigidbody;
    Ref<ConfigurableJoint> _configurableJoint;
    Ref<SceneObject> _partObject;
    bool _canSendCollide = true;
    std::vector<Ref<Collider>> _colliders;
    CharacterTeam _team = CharacterTeam::None;
    bool _canSendCollisions = false;
};

}  // namespace knockabout
