/*
 * Runs two animators, one for the room and one for the capsule, and waits for their animation
 * events before taking the next step. A change of room hides the old state first and applies the
 * new one when the hide clip reports its end. A capsule run blocks input, changes the robot's skin
 * on "Complete" and gives input back on "Opened". Listeners are added for one run and remove
 * themselves when their moment comes.
 */
#include "metagame/factory/machine/factory_environment.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/fields/fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "gameplay/characters/skins/characters_combo_skin_controller.h"
#include "gameplay/characters/skins/player_character_visual.h"
#include "metagame/skins/player_skin_controller_implementation.h"
#include "metagame/skins/skin_handlers.h"

namespace knockabout {

void FactoryEnvironmentAnimatorHandler::OnAnimationEvent(std::string_view name) {
    if (name == "OnStateHidden") OnStateHidden();
}

void CapsuleEnvironmentAnimatorHandler::OnAnimationEvent(std::string_view name) {
    if (name == "Complete") Complete();
    if (name == "Opened") Opened();
}

void FactoryEnvironment::Describe(Fields<FactoryEnvironment>& fields) {
    using Self = FactoryEnvironment;
    fields.Add("environmentAnimator", &Self::_environmentAnimator).Required();
    fields.Add("environmentAnimatorHandler", &Self::_environmentAnimatorHandler).Required();
    fields.Add("capsuleAnimator", &Self::_capsuleAnimator).Required();
    fields.Add("capsuleEnvironmentAnimatorHandler", &Self::_capsuleEnvironmentAnimatorHandler).Required();
    fields.Add("playerCharacterVisual", &Self::_playerCharacterVisual).Required();
    fields.Add("capsuleStartSound", &Self::_capsuleStartSound).Required();
    fields.Add("capsuleChangeSkinSound", &Self::_capsuleChangeSkinSound).Required();
}

void FactoryEnvironment::Dispose() {
    _environmentAnimatorHandler->OnStateHiddenEvent.RemoveAll(this);
    _capsuleEnvironmentAnimatorHandler->OnComplete.RemoveAll(this);
    _capsuleEnvironmentAnimatorHandler->OnOpened.RemoveAll(this);
    // Closing in the middle of a run means "Opened" may not be heard any more, so the block is
    // lifted here. After a finished run this does nothing.
    GiveInputBack();
}

void FactoryEnvironment::SetState(MenuState state, MenuState prevState) {
    _state = state;
    // With no earlier state there is nothing to hide, so the room takes its state at once.
    if (prevState == MenuState::None) return ApplyCurrentState();
    // Only moves into or out of the sets shop change the room. Going from Factory to FatalityShop
    // stores the new state but leaves the animator alone.
    if (state != MenuState::SetsShop && prevState != MenuState::SetsShop) return;

    // The new value waits in _state until the hide clip ends, and the handler reads it only then.
    _environmentAnimatorHandler->OnStateHiddenEvent.Add(
        this, &FactoryEnvironment::EnvironmentAnimatorHandlerOnStateHiddenEvent);
    _environmentAnimator->SetTrigger(HideStateAnimatorParameter);
}

void FactoryEnvironment::ApplyCurrentState() {
    // The animator receives the enum's number, so renumbering MenuState would change what its
    // parameter means.
    _environmentAnimator->SetInteger(StateAnimatorParameter, static_cast<int>(_state));
}

void FactoryEnvironment::SelectSkin() {
    if (_state != MenuState::SetsShop) return;
    // Held by the room for the capsule's whole run, so that nothing else that ends meanwhile, such as a toast, gives
    // input back. One run at a time holds it, and listens for its moments.
    if (!std::exchange(_isHoldingInput, true)) {
        // The first call finds the flag false and gets here. A second call before "Opened" finds
        // it true and skips the block and the listeners, but still fires the trigger and the sound
        // below.
        ScreensManager::Instance().BlockUi(*this);
        _capsuleEnvironmentAnimatorHandler->OnComplete.Add(
            this, &FactoryEnvironment::CapsuleEnvironmentAnimatorHandlerOnComplete);
        _capsuleEnvironmentAnimatorHandler->OnOpened.Add(
            this, &FactoryEnvironment::CapsuleEnvironmentAnimatorHandlerOnOpened);
    }
    _capsuleAnimator->SetTrigger(SelectSkinAnimatorParameter);
    SoundManager::Instance().PlaySfx(_capsuleStartSound);
}

void FactoryEnvironment::EnvironmentAnimatorHandlerOnStateHiddenEvent() {
    _environmentAnimatorHandler->OnStateHiddenEvent.RemoveAll(this);
    // The number is set before the trigger, so that the transition finds the new state.
    ApplyCurrentState();
    _environmentAnimator->SetTrigger(StateChangeAnimatorParameter);
}

void FactoryEnvironment::CapsuleEnvironmentAnimatorHandlerOnComplete() {
    _capsuleEnvironmentAnimatorHandler->OnComplete.RemoveAll(this);
    // The set is looked up at this moment, not when the run began, so the one equipped by now is
    // the one worn.
    WearEquippedSet();
    SoundManager::Instance().PlaySfx(_capsuleChangeSkinSound);
}

void FactoryEnvironment::CapsuleEnvironmentAnimatorHandlerOnOpened() {
    _capsuleEnvironmentAnimatorHandler->OnOpened.RemoveAll(this);
    GiveInputBack();
}

void FactoryEnvironment::GiveInputBack() {
    if (std::exchange(_isHoldingInput, false)) ScreensManager::Instance().UnBlockUi(*this);
}

void FactoryEnvironment::WearEquippedSet() {
    // With what is worn over it, which the set's own hat or cloak would otherwise cover.
    if (auto* dresser = _playerCharacterVisual->GetComponent<PlayerSkinControllerImplementation>()) {
        dresser->WearOutfit();
    } else {
        const ISkinReward& set = SetsSkinResourceHandler::Instance().UsedSkinReward();
        _playerCharacterVisual->ComboSkinController().SetSkin(set.GetSkinInfo(), false);
    }
}

}  // namespace knockabout
