#pragma once

#include <string>

#include "engine/core/layers.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"
#include "gameplay/characters/character_team.h"
#include "gameplay/characters/damage_info.h"

namespace knockabout {

class CharacterPartEntity;
class EffectSpawner;
struct RaycastHit;

/// Flies straight along its +Z and looks ahead with a ray. It hurts the other team, breaks props, and ends at the first
/// thing it meets or when its time is up. With a trigger collider it also hurts what it only brushes.
class BulletBase : public Component, public IFullInititable, public IContactListener {
public:
    static void Describe(Fields<BulletBase>& fields);

    /// The side that it does not hurt.
    CharacterTeam Team = CharacterTeam::None;

    /// Starts a copy of this template on its way.
    BulletBase& Launch(CharacterTeam team, Vector3 position, const Quaternion& rotation, SceneObject* parent) const;

    void Initialize() override;
    void Dispose() override { _isActive = false; }

    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;

protected:
    /// Plays the hit effect and removes the bullet, once.
    void DestroyBullet();

private:
    Routine Expire();
    void HandleRayHit(const RaycastHit& hit);
    void Damage(CharacterPartEntity& part, Vector3 point);

    DamageInfo _damageInfo;
    float _speed = 0;
    float _raycastDistance = 0;
    float _destroyDelay = 10;
    LayerMask _hitLayers;
    Ref<EffectSpawner> _hitEffect;
    std::string _hitSound;

    bool _isActive = false;
    bool _isDestroyed = false;
};

/// A shot that is gone at once and leaves a spread of pellets, of which the first flies true.
class BuckShot final : public BulletBase {
public:
    static void Describe(Fields<BuckShot>& fields);

    void Initialize() override;

private:
    float _buckEntityCount = 0;
    float _spreadRadius = 0;
    Ref<BulletBase> _buckEntityTemplate;
};

}  // namespace knockabout
