/*
 * Listens to an input reader and turns its drag events into forces on the character's ragdoll. A
 * pointer-down event stores the point that the drags after it are measured from.
 */
#include "gameplay/input/player_input_controller.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/time/game_time.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/input/common_input_reader.h"
#include "gameplay/ragdoll/character_ragdoll_controller.h"

namespace knockabout {

void PlayerInputController::Describe(Fields<PlayerInputController>& fields) {
    fields.Inherit<CharacterComponent>();
    fields.Add("inputReader", &PlayerInputController::_inputReader).Required();
}

void PlayerInputController::FillDefaults() {
    CharacterComponent::FillDefaults();
    if (!_inputReader) _inputReader = GetComponent<CommonInputReader>();
}

void PlayerInputController::Initialize() {
    _inputReader->Initialize();
    _inputReader->OnDrag.Add(this, &PlayerInputController::HandleDrag);
    _inputReader->OnPointerDownEvent.Add(this, &PlayerInputController::HandleDown);
}

void PlayerInputController::Dispose() {
    // The handlers come off before the reader is disposed.
    _inputReader->OnDrag.RemoveAll(this);
    _inputReader->OnPointerDownEvent.RemoveAll(this);
    _inputReader->Dispose();
}

void PlayerInputController::HandleDrag(const NewInputInfo& drag) {
    CharacterRagdollController& ragdoll = Character().CharacterRagdoll();
    const Vector3 push = Axis::Forward * App().Time().FixedStep();
    // There is no neutral zone: with a start at x 300, a drag at 299 pushes back, while one at 300
    // already pushes forward.
    ragdoll.IdleForce(drag.MousePosition.x < _startDragPosition.x ? -push : push);
    // Height is tested on its own, so one drag can both push and lift.
    if (drag.MousePosition.y > _startDragPosition.y) ragdoll.StandUpForce(Axis::Up);
}

}  // namespace knockabout
