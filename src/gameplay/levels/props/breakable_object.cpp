/*
 * Turns a prop into loose physics pieces, once. Collisions and trigger contacts are filtered
 * first, and those that pass end in `TriggerBreak`, which can also be called directly. It removes
 * the intact child and the prop's own body, then `Break` spawns the pieces, pushes them, plays the
 * effects and starts the timed clean-up. The list of piece bodies is filled during the break, so
 * the force and kinematic methods have nothing to act on before it.
 */
#include "gameplay/levels/props/breakable_object.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/time/delay_manager.h"
#include "framework/core/utils/list_utills.h"
#include "framework/haptics/taptic_manager.h"

namespace knockabout {
namespace {

constexpr char IntactName[] = "object";
constexpr char FragmentsName[] = "fragments";

// Each axis is drawn on its own, so both the direction and the length of the result vary.
Vector3 RandomVector(float min, float max) {
    Vector3 vector;
    for (int axis = 0; axis < 3; ++axis) vector[axis] = App().Random().Range(min, max);
    return vector;
}

}  // namespace

void BreakableObject::Describe(Fields<BreakableObject>& fields) {
    using Self = BreakableObject;
    fields.Add("fragments", &Self::_fragments).Required();  // A template whose child "fragments" holds the pieces.
    // Seconds of game time after the break; 0 or less for never.
    fields.Add("waitForRemoveCollider", &Self::_waitForRemoveCollider);
    fields.Add("waitForRemoveRigid", &Self::_waitForRemoveRigid);
    fields.Add("waitForDestroy", &Self::_waitForDestroy);
    fields.Add("explosiveForce", &Self::_explosiveForce);     // Newtons along each axis, for one physics step.
    fields.Add("durability", &Self::_durability).AtLeast(0);  // The fastest collision it survives, in m/s.
    fields.Add("breakParticles", &Self::_breakParticles);     // Removed after its `duration`.
    fields.Add("adaptiveScale", &Self::_adaptiveScale);
    fields.Add("breakMulticallInfo", &Self::_breakMulticallInfo);
    fields.Add("breakSounds", &Self::_breakSounds);
    fields.Add("breakImpact", &Self::_breakImpact);
    fields.Add("ignoredCollisionLayers", &Self::_ignoredCollisionLayers);
    fields.Add("ignoredTriggerLayers", &Self::_ignoredTriggerLayers);
    fields.Add("ignoreCollisionStartDelay", &Self::_ignoreCollisionStartDelay);  // Seconds.
    fields.Add("ignoreCollisionStartFrames", &Self::_ignoreCollisionStartFrames);
}

void BreakableObject::Validate() const {
    const SceneObject* pieces = _fragments->FindChild(FragmentsName);
    const auto isBody = [](const SceneObject* piece) {
        return piece->GetComponent<Rigidbody>() && piece->GetComponent<Collider>();
    };
    // `CreateFragments` and `RemoveColliders` use the child, the bodies and the colliders without
    // checking, so they rely on this. A "fragments" child with no children passes.
    if (!pieces || !std::ranges::all_of(pieces->Children(), isBody)) {
        RefuseField("fragments", "needs a child \"fragments\" whose children each have a body and a collider");
    }
}

void BreakableObject::OnCreate() {
    _breakableCollider = GetComponent<Collider>();
    DelayManager& delays = DelayManager::Instance();
    // Contacts count only after both waits have ended, the one in seconds and the one in frames. A
    // direct `TriggerBreak` does not wait for them.
    delays.WaitAll(this,
                   {delays.ExecuteInTime(this, _ignoreCollisionStartDelay, {}),
                    delays.ExecuteInNFrames(this, _ignoreCollisionStartFrames, {})},
                   [this] { _canCollision = true; });
}

void BreakableObject::OnCollisionBegin(const Collision& collision) {
    if (!_canCollision || _ignoredCollisionLayers.Contains(collision.OtherObject.Layer())) return;
    // The comparison is strict: with a durability of 5, a hit at exactly 5 m/s leaves the prop
    // whole.
    if (glm::length(collision.RelativeVelocity) > _durability) TriggerBreak();
}

void BreakableObject::OnTriggerBegin(Collider& other) {
    if (!_canCollision || _ignoredTriggerLayers.Contains(other.Owner().Layer())) return;
    // Speed plays no part here. A prop with a solid collider ignores triggers that touch it and
    // breaks only by collision or a direct call.
    if (_breakableCollider && _breakableCollider->IsTrigger()) TriggerBreak();
}

void BreakableObject::TriggerBreak() {
    if (_isTriggered || !IsActiveAndEnabled()) return;
    // Set before the event, so that a handler which calls `TriggerBreak` again returns at the
    // check above. A call refused because the prop is inactive does not set it, and the prop can
    // still break later.
    _isTriggered = true;
    OnBeforeBreak.Raise();
    // Without an intact child there are no pieces, effects or clean-up, yet both events are raised
    // and the prop counts as broken.
    if (SceneObject* intact = Owner().FindChild(IntactName)) {
        // These would linger until the end of the frame, with the pieces inside them.
        intact->SetActive(false);
        Destroy(intact);
        for (Component* part : std::initializer_list<Component*>{_breakableCollider.Get(), GetComponent<Rigidbody>()}) {
            if (part) part->SetEnabled(false);
            Destroy(part);
        }
        Break();
    }
    OnBreak.Raise();
}

void BreakableObject::TriggerBreak(Vector3 directionForce, float force, float percentRandom) {
    // On a prop that is already broken this returns early, but the loop below still runs and
    // throws the existing pieces again.
    TriggerBreak();
    // A force of 200 with 25 percent gives a range from 150 to 250.
    const float min = (100 - percentRandom) / 100 * force;
    const float max = (100 + percentRandom) / 100 * force;
    for (const Ref<Rigidbody>& body : _fragmentsRigidbodies) {
        // The product is taken axis by axis, so a direction of (0, 0, 1) keeps only the z part of
        // the random vector.
        body->AddForce(RandomVector(min, max) * directionForce);
        body->AddTorque(RandomVector(-min, max));
    }
}

void BreakableObject::AddForce(float force, int startIndex) {
    // A start index at or past the end touches no piece.
    for (std::size_t i = startIndex; i < _fragmentsRigidbodies.size(); ++i) {
        _fragmentsRigidbodies[i]->AddForce(RandomVector(-force, force));
        _fragmentsRigidbodies[i]->AddTorque(RandomVector(-force, force));
    }
}

void BreakableObject::SwitchRigidbodyKinematic(bool isActive, int startIndex) {
    for (std::size_t i = startIndex; i < _fragmentsRigidbodies.size(); ++i) {
        SwitchRigidbodyKinematic(_fragmentsRigidbodies[i].Get(), isActive);
    }
}

void BreakableObject::SwitchRigidbodyKinematic(Rigidbody* body, bool isActive) {
    if (body) body->SetIsKinematic(isActive);
}

void BreakableObject::Break() {
    if (_breakParticles) {
        Destroy(&Instantiate(_breakParticles->Owner(), Owner().Position(), Owner().Rotation()),
                _breakParticles->Duration());
    }
    // Must come before `AddForce`, which pushes the bodies that this call collects.
    CreateFragments();
    if (_explosiveForce > 0) AddForce(_explosiveForce);

    // The locker gates only the sound and the haptics; the pieces fly either way.
    if (MulticallLockerUtils::TryPlay(_breakMulticallInfo)) {
        SoundManager::Instance().PlaySfx(ListUtills::GetRandomElement(_breakSounds));
        TapticManager::Instance().Impact(_breakImpact);
    }

    if (_waitForRemoveCollider > 0) StartRoutine(RemoveColliders());
    // Freezing is skipped when the prop would be gone first: with 10 s to freeze and 2 s to
    // destroy, the routine never starts.
    if (_waitForRemoveRigid > 0 && _waitForRemoveRigid < _waitForDestroy) StartRoutine(FreezeFragments());
    if (_waitForDestroy > 0) StartRoutine(Vanish());
}

void BreakableObject::CreateFragments() {
    const Vector3 scale = Owner().LocalScale();
    for (SceneObject* piece : Instantiate(*_fragments, &Owner()).FindChild(FragmentsName)->Children()) {
        _fragmentsRigidbodies.emplace_back(piece->GetComponent<Rigidbody>());
        if (!_adaptiveScale) continue;
        // The prop's scale is moved into the pieces. At a prop scale of 2, a piece of scale 1 at x
        // 0.5 becomes 1.9 large at x 1: the correction shrinks the size but not the spacing.
        piece->SetLocalScale(piece->LocalScale() * scale * AdaptiveScaleCorrectionFactor);
        piece->SetLocalPosition(piece->LocalPosition() * scale);
    }
    // Reset only after the loop, as the pieces now carry the scale themselves and would otherwise
    // be stretched twice.
    if (_adaptiveScale) Owner().SetLocalScale(Vector3(1));
}

Routine BreakableObject::RemoveColliders() {
    co_await Seconds{_waitForRemoveCollider};
    for (const Ref<Rigidbody>& body : _fragmentsRigidbodies) body->GetComponent<Collider>()->SetEnabled(false);
}

Routine BreakableObject::FreezeFragments() {
    co_await Seconds{_waitForRemoveRigid};
    SwitchRigidbodyKinematic(true);
}

Routine BreakableObject::Vanish() {
    co_await Seconds{_waitForDestroy};
    // The pieces were created under the prop, so they go with it.
    Destroy(&Owner());
}

}  // namespace knockabout
