/*
 * Fires the fighter's attack in a frame when none is running and the opponent is closer than the
 * drawn attack's reach.
 */
#include "gameplay/characters/attacks/auto_damage_controller.h"

#include "gameplay/characters/attacks/attack_settings.h"
#include "gameplay/characters/attacks/character_attack_controller.h"
#include "gameplay/characters/character_base.h"

namespace knockabout {

void AutoDamageController::Punch() {
    Character().Attack();
}

void AutoDamageController::OnFrame() {
    if (!_isActive) return;
    const CharacterAttackController& attacks = Character().AttackController();
    const float distance = Character().GetMoveController().OffsetToTarget();
    // Attack would restart a running attack, so CanAttack has to be asked first. The reach belongs
    // to the attack already drawn and can change with each draw.
    if (attacks.CanAttack() && distance < attacks.CurrentAttack().AttackDistance) Character().Attack();
}

}  // namespace knockabout
