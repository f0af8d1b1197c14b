/*
 * Moves a point on the ground ahead of the player, half the fighters' gap away, and backs the
 * level's camera off as they part. Initialize takes the player's facing as the first direction and
 * turns the frame updates on. OnFrame then hands Follow a time step and a blend factor, and Follow
 * updates the distance, the direction, the position and last the offset. Frames before Initialize
 * or after Dispose do nothing.
 */
#include "gameplay/camera/camera_target_controller.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/time/game_time.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/levels/level.h"
#include "gameplay/ragdoll/character_ragdoll_controller.h"

namespace knockabout {
namespace {

const CharacterRagdollController& RagdollOf(const Level& level, CharacterTeam team) {
    return Ref(level.GetCharacter(team))->CharacterRagdoll();
}

// Height is dropped, so a fighter that falls or is lifted changes neither the measured gap nor the
// point's height.
Vector3 GroundPosition(const CharacterRagdollController& ragdoll) {
    return VectorUtills::SetY(ragdoll.Root().Position(), 0);
}

}  // namespace

void CameraTargetController::Describe(Fields<CameraTargetController>& fields) {
    using Self = CameraTargetController;
    fields.Add("level", &Self::_level).Required();                     // The one above it if left out.
    fields.Add("minDistance", &Self::_minDistance).AtLeast(0);         // Metres that it stays ahead of the player.
    fields.Add("cameraPositionOffset", &Self::_cameraPositionOffset);  // Metres backed off for each one beyond that.
    fields.Add("cameraPositionSpeed", &Self::_cameraPositionSpeed).AtLeast(0);      // Per second.
    fields.Add("startMovementDuration", &Self::_startMovementDuration).AtLeast(0);  // Seconds.
    fields.Add("forwardSpeed", &Self::_forwardSpeed).AtLeast(0);  // How fast it turns with the player, per second.
}

void CameraTargetController::FillDefaults() {
    if (!_level) _level = Owner().GetComponentInParent<Level>();
}

void CameraTargetController::Initialize() {
    _currentForward = RagdollOf(*_level, CharacterTeam::Player).ForwardDirection();
    _time = 0;
    _isFollowing = true;
    // With no start blend, a factor of 1 applies the whole offset at once. Refresh comes after it,
    // when the point and the offset are already in place.
    if (Approximately(_startMovementDuration, 0)) {
        Follow(1, 1);
        _level->GetCameraController()->Refresh();
    }
}

// The copy kept here is where the next blend starts, so while the point is following, a value set
// from outside drifts back toward TargetOffset.
void CameraTargetController::SetOffset(float offset) {
    _offset = offset;
    _level->GetCameraController()->SetAdditionalPositionOffset(offset);
}

void CameraTargetController::OnFrame() {
    if (!_isFollowing) return;
    const float delta = App().Time().Delta();
    // Read before the time advances, so the frame that reaches the end still blends by time. With
    // a duration of 1 s and frames of 0.25 s the factors are 0.25, 0.5, 0.75 and 1, which take an
    // offset from 0 to a steady target of 1 through 0.25, 0.625 and 0.906. A duration of zero
    // never gets to the division.
    const bool isStartActive = _time < _startMovementDuration;
    _time += delta;
    Follow(delta, isStartActive ? _time / _startMovementDuration : _cameraPositionSpeed * delta);
}

void CameraTargetController::Follow(float step, float factor) {
    const CharacterRagdollController& player = RagdollOf(*_level, CharacterTeam::Player);
    const Vector3 enemyPosition = GroundPosition(RagdollOf(*_level, CharacterTeam::Enemy));
    // With a minimum of 2, fighters 6 m apart give a distance of 3 and, at 0.1 per metre, a target
    // offset of 0.1. At 4 m or closer the distance stays 2 and the target offset is 0.
    _distance = std::max(glm::distance(GroundPosition(player), enemyPosition) / 2, _minDistance);
    // At the default speed of 0 the direction stays as Initialize took it.
    _currentForward = Lerp(_currentForward, player.ForwardDirection(), _forwardSpeed * step);
    Owner().SetPosition(VectorUtills::SetY(GroundPosition(player) + _currentForward * _distance, 0));
    // Has to come after the new distance is stored, since TargetOffset reads it.
    SetOffset(Lerp(_offset, TargetOffset(), factor));
}

}  // namespace knockabout
