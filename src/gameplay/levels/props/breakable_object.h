#pragma once

#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "framework/core/time/multicall_locker.h"
#include "framework/haptics/impact_feedback.h"

namespace knockabout {

class ParticleSystem;

/// A prop that bursts into loose pieces when it is hit hard enough, entered or shot. Its intact look is a child named
/// "object".
class BreakableObject final : public Component, public IContactListener {
public:
    /// Pieces that are stretched to a scaled prop shrink a little, so that they do not start inside each other.
    static constexpr float AdaptiveScaleCorrectionFactor = 0.95f;

    static void Describe(Fields<BreakableObject>& fields);
    void Validate() const override;

    Event<> OnBeforeBreak;
    Event<> OnBreak;

    /// Only the first call does anything.
    void TriggerBreak();
    /// Also throws the pieces that way, each with a force up to `percentRandom` percent off.
    void TriggerBreak(Vector3 directionForce, float force, float percentRandom);

    const std::vector<Ref<Rigidbody>>& FragmentsRigidbodies() const { return _fragmentsRigidbodies; }
    /// Shoves and spins the pieces from that one on, each its own way.
    void AddForce(float force, int startIndex = 0);
    void SwitchRigidbodyKinematic(bool isActive, int startIndex = 0);
    static void SwitchRigidbodyKinematic(Rigidbody* body, bool isActive);

    void OnCreate() override;
    void OnCollisionBegin(const Collision& collision) override;
    void OnTriggerBegin(Collider& other) override;

private:
    void Break();
    void CreateFragments();
    Routine RemoveColliders();
    Routine FreezeFragments();
    Routine Vanish();

    Ref<SceneObject> _fragments;
    float _waitForRemoveCollider = 1;
    float _waitForRemoveRigid = 10;
    float _waitForDestroy = 2;
    float _explosiveForce = 350;
    float _durability = 5;
    Ref<ParticleSystem> _breakParticles;
    bool _adaptiveScale = false;
    MulticallInfo _breakMulticallInfo;
    std::vector<std::string> _breakSounds;
    ImpactFeedback _breakImpact = ImpactFeedback::None;
    LayerMask _ignoredCollisionLayers;
    LayerMask _ignoredTriggerLayers;
    float _ignoreCollisionStartDelay = -1;
    int _ignoreCollisionStartFrames = -1;

    bool _isTriggered = false;
    bool _canCollision = false;
    Ref<Collider> _breakableCollider;
    std::vector<Ref<Rigidbody>> _fragmentsRigidbodies;
};

}  // namespace knockabout
