/*
 * Launches a bullet from a template and carries it until it hits something or its time runs out.
 * `Launch` copies the template, sets its side and calls `Initialize`, after which `OnFrame` casts
 * a ray ahead before each move. Hits found by the ray and touches reported by a trigger both end
 * in `Damage` or in a broken prop, but only the ray's hits and the timer remove the bullet.
 * `BuckShot` replaces the flight with a spread of launched pellets.
 */
#include "gameplay/weapons/bullet_base.h"

#include "engine/application.h"
#include "engine/core/random_source.h"
#include "engine/fields/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/game_time.h"
#include "framework/core/utils/layer_utills.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/character_part_entity.h"
#include "gameplay/characters/health_component.h"
#include "gameplay/effects/effects_utils.h"
#include "gameplay/levels/props/breakable_object.h"
#include "gameplay/weapons/weapon_utils.h"

namespace knockabout {
namespace {

BreakableObject* BreakableOn(const SceneObject& object) {
    return LayerUtills::ComponentOnLayer<BreakableObject>(object, LayersNames::Breakable);
}

}  // namespace

void BulletBase::Describe(Fields<BulletBase>& fields) {
    fields.Add("damageInfo", &BulletBase::_damageInfo);
    fields.Add("speed", &BulletBase::_speed).AtLeast(0);  // Metres a second.
    // Metres. Shorter than the way it flies in a slow frame, and it passes through things.
    fields.Add("raycastDistance", &BulletBase::_raycastDistance).AtLeast(0);
    fields.Add("destroyDelay", &BulletBase::_destroyDelay).AtLeast(0);  // Seconds of game time.
    fields.Add("hitLayers", &BulletBase::_hitLayers);
    fields.Add("hitEffect", &BulletBase::_hitEffect);
    fields.Add("hitSound", &BulletBase::_hitSound);
}

// `Team` must be set before `Initialize`, because `BuckShot::Initialize` hands it on to its
// pellets. A `BuckShot` has already been through `DestroyBullet` when this returns, so don't count
// on the reference for it.
BulletBase& BulletBase::Launch(CharacterTeam team, Vector3 position, const Quaternion& rotation,
                               SceneObject* parent) const {
    BulletBase& bullet = Instantiate(*this, position, rotation, parent);
    bullet.Team = team;
    bullet.Initialize();
    return bullet;
}

void BulletBase::Initialize() {
    _isActive = true;
    StartRoutine(Expire());
}

void BulletBase::OnFrame() {
    if (!_isActive) return;
    const Ray ray{Owner().Position(), Owner().Forward()};
    if (const auto hit = App().Physics().Raycast(ray, _raycastDistance, _hitLayers)) HandleRayHit(*hit);
    // The step starts from the origin that the ray used. At a speed of 40 and a frame of 0.05
    // seconds it is 2 metres, so `_raycastDistance` has to be at least 2 to cover it.
    Owner().SetPosition(ray.Origin + ray.Direction * _speed * App().Time().Delta());
}

// The ray's layer mask does not filter trigger contacts, hence the test here. The bullet flies on
// afterwards, so it can hurt or break several things that it brushes.
void BulletBase::OnTriggerBegin(Collider& other) {
    const SceneObject& object = other.Owner();
    if (!_hitLayers.Contains(object.Layer())) return;
    if (CharacterPartEntity* part = WeaponUtils::OpposingPart(object, Team)) {
        Damage(*part, other.ClosestPoint(Owner().Position()));
        WeaponUtils::PlayHitSound(_hitSound);
    } else if (BreakableObject* prop = BreakableOn(object)) {
        prop->TriggerBreak();
        WeaponUtils::PlayHitSound(_hitSound);
    }
}

// The flag is raised before anything else, so when a hit and the timer both get here the second
// call does nothing. `Dispose` stops `OnFrame` from casting again.
void BulletBase::DestroyBullet() {
    if (std::exchange(_isDestroyed, true)) return;
    if (_hitEffect) EffectsUtils::Spawn(*_hitEffect);
    Dispose();
    Destroy(&Owner());
}

// A bullet that meets nothing ends in the same way as one that hits, with its effect but without
// the sound.
Routine BulletBase::Expire() {
    co_await Seconds{_destroyDelay};
    DestroyBullet();
}

void BulletBase::HandleRayHit(const RaycastHit& hit) {
    const SceneObject& object = hit.HitCollider->Owner();
    if (object.Layer() == LayerUtills::GetLayer(LayersNames::Ragdoll)) {
        CharacterPartEntity* part = WeaponUtils::OpposingPart(object, Team);
        // A part of the bullet's own side does not stop it: no damage, no sound, and the flight
        // goes on.
        if (!part) return;
        Damage(*part, hit.Point);
    } else if (BreakableObject* prop = BreakableOn(object)) {
        prop->TriggerBreak();
    }
    // Reached for an opponent, a prop and plain scenery alike, so a wall also ends the bullet with
    // a sound.
    WeaponUtils::PlayHitSound(_hitSound);
    DestroyBullet();
}

// Fills in the three values that depend on this hit; the rest of `_damageInfo` is not touched
// here.
void BulletBase::Damage(CharacterPartEntity& part, Vector3 point) {
    _damageInfo.ForceDirection = Owner().Forward();
    _damageInfo.HitPoint = point;
    _damageInfo.DamagedRigidbody = &part.GetRigidbody();
    part.Character().GetHealthComponent().TryDamage(_damageInfo);
}

void BuckShot::Describe(Fields<BuckShot>& fields) {
    fields.Inherit<BulletBase>();
    fields.Add("buckEntityCount", &BuckShot::_buckEntityCount).Between(0, 100);
    fields.Add("spreadRadius", &BuckShot::_spreadRadius).AtLeast(0);  // Metres aside for each metre of flight.
    fields.Add("buckEntityTemplate", &BuckShot::_buckEntityTemplate).Required();
}

// Does not call the base version, so the shot itself neither flies nor starts a timer.
void BuckShot::Initialize() {
    // The count is a float, and a fraction adds a whole pellet: 2.5 lets 0, 1 and 2 through, which
    // makes three.
    for (int pellet = 0; static_cast<float>(pellet) < _buckEntityCount; ++pellet) {
        const Vector2 offset = App().Random().InsideUnitCircle() * (pellet == 0 ? 0 : _spreadRadius);
        _buckEntityTemplate->Launch(Team, Owner().Position(), LookRotation(Owner().Forward() + Vector3(offset, 0)),
                                    Owner().Parent());
    }
    DestroyBullet();
}

}  // namespace knockabout
