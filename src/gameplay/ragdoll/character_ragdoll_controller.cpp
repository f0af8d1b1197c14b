#include "gameplay/ragdoll/character_ragdoll_controller.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/game_time.h"
#include "framework/core/time/delay_manager.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/character_part_entity.h"
#include "gameplay/characters/health_component.h"

namespace knockabout {
namespace {

constexpr JointDrive Spring0{0};
constexpr JointDrive Spring100{100};
constexpr JointDrive Spring300{300, 100};
constexpr JointDrive Spring320{320};
constexpr JointDrive Spring1000{1000};
constexpr JointDrive KilledDrive{25};

/// The target x that bends the chest forward, against a backward stagger.
constexpr float CounterLean = -0.1f;
/// Falling backward takes this much more than falling forward, in metres.
constexpr float BackFallMargin = 0.2f;
/// The fighter is down once its chest is no more than this above its pelvis, in metres.
constexpr float UprightHeight = 0.2f;
/// Steps are this many times larger while the fighter is falling.
constexpr float StumbleHeight = 5;

/// What one physics step of a stride adds to the target x of each joint.
struct Stride {
    float Thigh;
    float Shin;
    float OtherThigh;
};
constexpr Stride ForwardStride{0.07f, -0.08f, -0.01f};
constexpr Stride BackwardStride{0, -0.12f, 0.01f};
// How fast a leg that is not stepping returns to rest, per second.
constexpr float ThighReturnRate = 8;
constexpr float ShinReturnRate = 17;

// The arm that is swung to get up: its target x changes by this much a frame, as far as the limit.
constexpr float ArmSwingForward = 0.07f;
constexpr float ArmSwingBack = -0.09f;
constexpr float ArmSwingLimit = 1.7f;

}  // namespace

PartSavedInfo PartSavedInfo::Of(const ConfigurableJoint& joint) {
    return {joint.TargetRotation(), joint.AngularXDrive(), joint.AngularYZDrive()};
}

void PartSavedInfo::ApplyTo(ConfigurableJoint& joint) const {
    joint.SetTargetRotation(TargetRotation);
    joint.SetAngularXDrive(AngularXDrive);
    joint.SetAngularYZDrive(AngularYZDrive);
}

void CharacterRagdollController::Describe(Fields<CharacterRagdollController>& fields) {
    using Self = CharacterRagdollController;
    fields.Inherit<CharacterComponent>();
    fields.Add("yDownVelocity", &Self::_yDownVelocity).AtLeast(0);  // m/s: the main body sinks at exactly this
    fields.Add("comPoint", &Self::_comPoint).Required();
    fields.Add("jointParts", &Self::_jointParts).Required();
    fields.Add("rifleParts", &Self::_rifleParts);           // upper arm, forearm
    fields.Add("timeStep", &Self::_timeStep).Above(0);      // s of one stride
    fields.Add("fallFactor", &Self::_fallFactor).Above(0);  // m that the weight may pass both feet
    fields.Add("speedOfRotateToNormal", &Self::_speedOfRotateToNormal).AtLeast(0);
    fields.Add("idleForce", &Self::_idleForce).AtLeast(0);        // N of a drag
    fields.Add("standUpForce", &Self::_standUpForce).AtLeast(0);  // N·s of each push up
    fields.Add("fallDuration", &Self::_fallDuration).AtLeast(0);  // s of being limp after a strong hit
    fields.Add("mainBody", &Self::_mainBody);                     // the chest if left out
    // The pelvis's raw target y, for facing +Z and -Z.
    fields.Add("forwardYRotation", &Self::_forwardYRotation);
    fields.Add("backwardYRotation", &Self::_backwardYRotation);
}

void CharacterRagdollController::Validate() const {
    if (_jointParts.size() != RoleCount) RefuseField("jointParts", "needs exactly twelve parts");
    if (!Part(ThighR).GetComponent<Collider>() || !Part(ThighL).GetComponent<Collider>()) {
        RefuseField("jointParts", "each thigh needs a collider");
    }
    if (!_rifleParts.empty() && _rifleParts.size() != _rifleSavedInfos.size()) {
        RefuseField("rifleParts", "needs two parts, or none");
    }
}

void CharacterRagdollController::Initialize() {
    _isLookForward = true;
    for (const auto& [forearm, thigh] : {std::pair(ForearmR, ThighR), std::pair(ForearmL, ThighL)}) {
        for (const Ref<Collider>& collider : Part(forearm).Colliders()) {
            App().Physics().IgnoreCollision(*collider, *Part(thigh).Colliders().front());
        }
    }
    for (Leg* leg : {&_legR, &_legL}) {
        leg->ThighRest = Joint(leg->Thigh).TargetRotation();
        leg->ShinRest = Joint(leg->Shin).TargetRotation();
    }
    if (!_mainBody) _mainBody = &Part(Chest).GetRigidbody();
    Character().GetHealthComponent().OnDamage.Add(this, &CharacterRagdollController::HandleDamage);
    SwitchAvailability(false, true);

    _canMoving = false;
    SetKinematic(true);
    _releaseCall = DelayManager::Instance().ExecuteInOneFrame(this, [this] { SetKinematic(false); });
}

void CharacterRagdollController::Dispose() {
    Character().GetHealthComponent().OnDamage.Remove(this, &CharacterRagdollController::HandleDamage);
    // A survivor knocked down by the last exchange still gets up: only the dead stay down, which `Kill` sees to.
    DelayManager::Instance().StopExecuter(_releaseCall);
}

void CharacterRagdollController::Kill() {
    DelayManager::Instance().StopExecuter(_standUpCall);
    Part(Pelvis).GetRigidbody().SetConstraints(RigidbodyConstraints::None);
    SetActiveRagdoll(true, false);
    // Limp is not enough for the dead. The pelvis is sprung to the world's axes, and the legs to the standing pose
    // they died in: a body left still on its feet, or leaning on the winner, would stay up on them.
    for (const Role role : {Pelvis, ThighR, ShinR, FootR, ThighL, ShinL, FootL}) SetDrives(role, Spring0, Spring0);
    SetEnabled(false);
}

void CharacterRagdollController::StandUpForce(Vector3 direction) {
    if (_fall) AddForce(direction * _standUpForce);
}

void CharacterRagdollController::AddForce(Rigidbody& body, Vector3 force) {
    body.AddImpulse(force);
}

void CharacterRagdollController::SetKinematic(bool isKinematic) {
    for (const auto& part : _jointParts) part->GetRigidbody().SetIsKinematic(isKinematic);
}

void CharacterRagdollController::SwitchPartsAvailability(CharacterPartType type, bool isAvailable) {
    for (const auto& part : _jointParts) {
        if (HasFlag(type, part->PartType())) part->SetCanSendCollisions(isAvailable);
    }
}

void CharacterRagdollController::SwitchAvailability(bool isAvailable, bool shouldChangeEnabling) {
    if (shouldChangeEnabling) _isEnabled = isAvailable;
    if (isAvailable) {
        // A limp body gets its pose back when it gets up, and not a moment before.
        if (!_isRagdollActive) RestorePose();
        return;
    }
    for (int role = 0; role < RoleCount; ++role) _partSavedInfos[role] = PartSavedInfo::Of(Joint(Role(role)));
}

void CharacterRagdollController::SwitchRifleActivity(bool isRifle) {
    constexpr std::array<std::pair<Role, float>, 2> RiflePose{{{UpperArmR, 0.5f}, {ForearmR, 0.2f}}};
    for (std::size_t index = 0; index < _rifleParts.size(); ++index) {
        ConfigurableJoint& joint = _rifleParts[index]->GetConfigurableJoint();
        if (!isRifle) {
            _rifleSavedInfos[index].ApplyTo(joint);
            continue;
        }
        const auto [role, targetX] = RiflePose[index];
        _rifleSavedInfos[index] = PartSavedInfo::Of(joint);
        _partSavedInfos[role] = {joint.TargetRotation(), Spring100, Spring100};
        _partSavedInfos[role].TargetRotation.x = targetX;
        _partSavedInfos[role].ApplyTo(joint);
    }
}

SceneObject& CharacterRagdollController::Root() const {
    return Part(Chest).PartObject();
}

void CharacterRagdollController::OnFrame() {
    // Nothing runs before `Initialize`, which leaves a main body.
    if (!_mainBody) return;
    UpdateCenterOfMass();
    if (_isRagdollActive) return;

    Balance();
    FaceTarget();
    if (!_walkF && !_walkB) StopWalking();

    // Sinking slowly gives the legs the time to get under the body.
    const Vector3 velocity = _mainBody->Velocity();
    if (velocity.y < 0) _mainBody->SetVelocity({velocity.x, -_yDownVelocity, velocity.z});
}

void CharacterRagdollController::OnPhysicsStep() {
    // Once a step, as a finger dragging up pushes, so that it gets up as fast at any frame rate.
    if (_getsUpByItself && !_isRagdollActive) StandUpForce(Axis::Up);
    if (!_canMoving) return;
    StartStepping();
    MoveLeg(_legR, _legL);
    MoveLeg(_legL, _legR);
}

void CharacterRagdollController::UpdateCenterOfMass() {
    Vector3 moment{0};
    float mass = 0;
    for (const auto& part : _jointParts) {
        moment += part->PartObject().Position() * part->GetRigidbody().Mass();
        mass += part->GetRigidbody().Mass();
    }
    _comPoint->SetPosition(moment / mass);
}

void CharacterRagdollController::Balance() {
    const float com = _comPoint->LocalPosition().z;
    const auto [rearFoot, frontFoot] = std::minmax({LocalPosition(FootR).z, LocalPosition(FootL).z});
    _walkB = com < rearFoot;
    _walkF = com > frontFoot;
    if (_walkB) Lean(CounterLean);
    if (_walkF) Lean(0);

    const bool isFalling = com > frontFoot + _fallFactor || com < rearFoot - (_fallFactor + BackFallMargin);
    _legsHeight = isFalling ? StumbleHeight : 1;
    _fall = LocalPosition(Pelvis).y >= LocalPosition(Chest).y - UprightHeight;
    if (isFalling || _fall) {
        SetDrives(Pelvis, Spring0, Spring0);
    } else {
        SetDrives(Pelvis, Spring1000, Spring300);
    }
    if (_fall) StandUp();
}

void CharacterRagdollController::StandUp() {
    if (!_walkF && !_walkB) return;
    SetDrives(UpperArmL, Spring320, Spring320);
    const float swing = Joint(UpperArmL).TargetRotation().x;
    if (_walkF) Lean(CounterLean);
    if (_walkF && swing < ArmSwingLimit) AddToTargetX(UpperArmL, ArmSwingForward);
    if (_walkB && swing > -ArmSwingLimit) AddToTargetX(UpperArmL, ArmSwingBack);
}

void CharacterRagdollController::FaceTarget() {
    if (!_lookTarget) return;
    _isLookForward = _lookTarget->Position().z - Root().Position().z > 0;
    Quaternion target = Joint(Pelvis).TargetRotation();
    target.y = _isLookForward ? _forwardYRotation : _backwardYRotation;
    Joint(Pelvis).SetTargetRotation(target);
}

void CharacterRagdollController::StopWalking() {
    _hasStartedStepping = false;
    for (Leg* leg : {&_legR, &_legL}) {
        leg->IsStepping = false;
        leg->StepTime = 0;
    }
    Lean(0);
}

void CharacterRagdollController::StartStepping() {
    if (_hasStartedStepping || (!_walkF && !_walkB)) return;
    // The foot that trails the way the body is tipping goes first.
    const float rightLead = (LocalPosition(FootR).z - LocalPosition(FootL).z) * (_walkF ? 1.0f : -1.0f);
    if (rightLead == 0) return;
    (rightLead < 0 ? _legR : _legL).IsStepping = true;
    _hasStartedStepping = true;
}

void CharacterRagdollController::MoveLeg(Leg& leg, Leg& other) {
    if (!leg.IsStepping) {
        EaseTarget(leg.Thigh, leg.ThighRest, ThighReturnRate);
        EaseTarget(leg.Shin, leg.ShinRest, ShinReturnRate);
        return;
    }

    const bool isWalking = _walkF || _walkB;
    if (isWalking) {
        const Stride& stride = _walkF ? ForwardStride : BackwardStride;
        AddToTargetX(leg.Thigh, _legsHeight * stride.Thigh);
        AddToTargetX(leg.Shin, _legsHeight * stride.Shin);
        AddToTargetX(other.Thigh, _legsHeight * stride.OtherThigh);
    }
    leg.StepTime += App().Time().FixedStep();
    if (leg.StepTime <= _timeStep) return;
    leg.IsStepping = false;
    leg.StepTime = 0;
    if (isWalking) other.IsStepping = true;
}

void CharacterRagdollController::HandleDamage(const DamageInfo& info) {
    if (IsStrongHit(info)) SetActiveRagdoll(true, true);
}

void CharacterRagdollController::SetActiveRagdoll(bool isActive, bool isStandUp) {
    _isRagdollActive = isActive;
    if (!isActive) return RestorePose();

    for (int role = 0; role < RoleCount; ++role) SetDrives(Role(role), KilledDrive, KilledDrive);
    if (!isStandUp) return;
    DelayManager& delays = DelayManager::Instance();
    delays.StopExecuter(_standUpCall);
    _standUpCall = delays.ExecuteInTime(this, _fallDuration, [this] { SetActiveRagdoll(false, false); });
}

void CharacterRagdollController::RestorePose() {
    for (int role = 0; role < RoleCount; ++role) _partSavedInfos[role].ApplyTo(Joint(Role(role)));
}

ConfigurableJoint& CharacterRagdollController::Joint(Role role) const {
    return Part(role).GetConfigurableJoint();
}

Vector3 CharacterRagdollController::LocalPosition(Role role) const {
    return Part(role).PartObject().LocalPosition();
}

void CharacterRagdollController::SetDrives(Role role, const JointDrive& x, const JointDrive& yz) {
    Joint(role).SetAngularXDrive(x);
    Joint(role).SetAngularYZDrive(yz);
}

void CharacterRagdollController::AddToTargetX(Role role, float amount) {
    Quaternion target = Joint(role).TargetRotation();
    target.x += amount;
    Joint(role).SetTargetRotation(target);
}

// The physics step is the unit of time here also for what runs every frame.
void CharacterRagdollController::EaseTarget(Role role, const Quaternion& goal, float rate) {
    Joint(role).SetTargetRotation(Lerp(Joint(role).TargetRotation(), goal, rate * App().Time().FixedStep()));
}

void CharacterRagdollController::Lean(float targetX) {
    Quaternion goal = Joint(Chest).TargetRotation();
    goal.x = targetX;
    EaseTarget(Chest, goal, _speedOfRotateToNormal);
}

}  // namespace knockabout
