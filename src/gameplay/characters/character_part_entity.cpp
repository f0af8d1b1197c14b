/*
 * Turns the physics contacts of one body part into events, with a separate switch for each kind.
 * The collision controller above the part listens to these events, and the part in turn asks it
 * whether a contact is with the same fighter. The owning character is also reached through that
 * controller.
 */
#include "gameplay/characters/character_part_entity.h"

#include "engine/fields/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/characters/character_collision_controller.h"

namespace knockabout {

void CharacterPartEntity::Describe(Fields<CharacterPartEntity>& fields) {
    fields.Add("partType", &CharacterPartEntity::_partType);
    fields.Add("collisionController", &CharacterPartEntity::_collisionController).Required();
    fields.Add("rigidbody", &CharacterPartEntity::_rigidbody).Required();
    fields.Add("configurableJoint", &CharacterPartEntity::_configurableJoint).Required();
    fields.Add("partObject", &CharacterPartEntity::_partObject).Required();
    fields.Add("canSendCollide", &CharacterPartEntity::_canSendCollide);
    fields.Add("colliders", &CharacterPartEntity::_colliders);
}

void CharacterPartEntity::FillDefaults() {
    if (!_collisionController) _collisionController = Owner().GetComponentInParent<CharacterCollisionController>();
    if (!_rigidbody) _rigidbody = GetComponent<Rigidbody>();
    if (!_configurableJoint) _configurableJoint = GetComponent<ConfigurableJoint>();
    if (!_partObject) _partObject = &Owner();
    // Colliders listed in content are kept as they are. The object's own are gathered only when
    // the list is empty, so the two sources are never mixed.
    if (!_colliders.empty()) return;
    for (Collider* collider : Owner().GetComponents<Collider>()) _colliders.emplace_back(collider);
}

CharacterBase& CharacterPartEntity::Character() const {
    return _collisionController->Character();
}

void CharacterPartEntity::OnCollisionBegin(const Collision& collision) {
    // The switch is tested first, which spares the search through the fighter's parts while this
    // part is not hitting. It starts false, so nothing is passed on until
    // SetCanSendCollisions(true).
    if (_canSendCollisions && _collisionController->CanCollide(collision.OtherObject)) {
        OnCollision.Raise(collision, *this);
    }
}

void CharacterPartEntity::OnTriggerBegin(Collider& other) {
    // This switch comes from content and starts true; opening or closing an attack's window does
    // not affect it.
    if (_canSendCollide) OnCollide.Raise(other, *this);
}

}  // namespace knockabout
