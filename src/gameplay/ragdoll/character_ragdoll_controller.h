#pragma once

#include <array>
#include <vector>

#include "engine/physics/joint_drive.h"
#include "gameplay/characters/character_component.h"
#include "gameplay/characters/character_part_type.h"

namespace knockabout {

class CharacterPartEntity;
class ConfigurableJoint;
class Rigidbody;
struct DamageInfo;

/// What a joint was set to, to be put back later.
struct PartSavedInfo {
    static PartSavedInfo Of(const ConfigurableJoint& joint);
    void ApplyTo(ConfigurableJoint& joint) const;

    Quaternion TargetRotation = NoRotation;
    JointDrive AngularXDrive;
    JointDrive AngularYZDrive;
};

/// The balancer. It keeps twelve jointed bodies upright, facing the opponent and stepping under their own weight, only
/// by writing joint targets and drives: a fighter walks because it has been shoved and is trying not to fall.
///
/// It compares local positions, so the parts and the centre-of-mass marker must share a parent that turns with the
/// fighter (see `FacingFrame`).
class CharacterRagdollController final : public CharacterComponent {
public:
    /// The order of `jointParts`.
    enum Role {
        Chest,
        Pelvis,
        UpperArmR,
        UpperArmL,
        ThighR,
        ShinR,
        FootR,
        ThighL,
        ShinL,
        FootL,
        ForearmR,
        ForearmL,
        RoleCount,
    };

    static void Describe(Fields<CharacterRagdollController>& fields);
    void Validate() const override;

    /// The body is held still until the next frame, and does not step before `StartMatch`.
    void Initialize() override;
    /// It goes on balancing, but no hit knocks it down any more.
    void Dispose() override;
    void StartMatch() { _canMoving = true; }
    /// Goes limp, with `isStandUp` only for the fall's duration, or takes its saved pose again.
    void SetActiveRagdoll(bool isActive, bool isStandUp);
    /// Limp for good, with nothing left to hold it on its feet.
    void Kill();

    // All of these are impulses.
    void IdleForce(Vector3 direction) { AddForce(direction * _idleForce); }
    /// Only while the fighter is down.
    void StandUpForce(Vector3 direction);
    /// From now on it pushes itself up whenever it is down, as the enemy's brain does while it moves.
    void GetUpByItself() { _getsUpByItself = true; }
    void AddForce(Vector3 force) { AddForce(*_mainBody, force); }
    void AddForce(Rigidbody& body, Vector3 force);

    void SetKinematic(bool isKinematic);
    /// Lets the parts of the mask report their collisions, or stops them.
    void SwitchPartsAvailability(CharacterPartType type, bool isAvailable);
    /// False saves every joint's target and drives; true puts them back, unless the body is limp.
    void SwitchAvailability(bool isAvailable, bool shouldChangeEnabling);
    /// Raises the right arm as if it held a rifle, or lowers it again.
    void SwitchRifleActivity(bool isRifle);

    CharacterPartEntity& Part(Role role) const { return *_jointParts[role]; }
    /// The chest.
    SceneObject& Root() const;
    /// The chest is hardly higher than the pelvis. It is not judged while the body is limp.
    bool IsFall() const { return _fall; }
    /// Limp, after a strong hit or death.
    bool IsRagdollActive() const { return _isRagdollActive; }
    bool IsLookForward() const { return _isLookForward; }
    Vector3 ForwardDirection() const { return _isLookForward ? Axis::Forward : -Axis::Forward; }
    SceneObject* LookTarget() const { return _lookTarget; }
    void SetLookTarget(SceneObject* target) { _lookTarget = target; }

    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    struct Leg {
        Role Thigh;
        Role Shin;
        Quaternion ThighRest = NoRotation;
        Quaternion ShinRest = NoRotation;
        bool IsStepping = false;
        float StepTime = 0;
    };

    ConfigurableJoint& Joint(Role role) const;
    Vector3 LocalPosition(Role role) const;
    void SetDrives(Role role, const JointDrive& x, const JointDrive& yz);
    void AddToTargetX(Role role, float amount);
    void EaseTarget(Role role, const Quaternion& goal, float rate);
    void Lean(float targetX);

    void UpdateCenterOfMass();
    void Balance();
    void StandUp();
    void FaceTarget();
    void StopWalking();
    void StartStepping();
    void MoveLeg(Leg& leg, Leg& other);

    void HandleDamage(const DamageInfo& info);
    void RestorePose();

    bool _getsUpByItself = false;
    float _yDownVelocity = 0;
    Ref<SceneObject> _comPoint;
    std::vector<Ref<CharacterPartEntity>> _jointParts;
    std::vector<Ref<CharacterPartEntity>> _rifleParts;
    float _timeStep = 0;
    float _fallFactor = 0;
    float _speedOfRotateToNormal = 6;
    float _idleForce = 0;
    float _standUpForce = 0;
    float _fallDuration = 1;
    Ref<Rigidbody> _mainBody;
    float _forwardYRotation = 0;
    float _backwardYRotation = -180;

    Leg _legR{ThighR, ShinR};
    Leg _legL{ThighL, ShinL};
    float _legsHeight = 1;
    /// The centre of mass is ahead of, or behind, both feet.
    bool _walkF = false;
    bool _walkB = false;
    /// The first step has been taken; from then on each leg hands over to the other.
    bool _hasStartedStepping = false;
    bool _fall = false;
    bool _isRagdollActive = false;
    bool _canMoving = false;
    bool _isLookForward = true;
    bool _isEnabled = true;
    Ref<SceneObject> _lookTarget;
    std::array<PartSavedInfo, RoleCount> _partSavedInfos;
    std::array<PartSavedInfo, 2> _rifleSavedInfos;
    RoutineHandle _standUpCall;
    RoutineHandle _releaseCall;
};

}  // namespace knockabout
