/*
 * Turns named animation events into the start and end of one attacher's work. Select sets the busy
 * flag and fires the trigger; "Attach" then travels through the handler component to OnAttach, and
 * "FinishAttach" clears the flag and reaches OnFinishAttach.
 */
#include "metagame/factory/machine/factory_attacher.h"

#include "engine/animation/animator.h"
#include "engine/fields/fields.h"
#include "framework/audio/sound_manager.h"

namespace knockabout {

void FactoryAttacherAnimationHandler::OnAnimationEvent(std::string_view name) {
    // Other names are ignored and the match is exact, so a clip without "FinishAttach" would leave
    // its attacher busy.
    if (name == "Attach") Attach();
    if (name == "FinishAttach") FinishAttach();
}

void FactoryAttacher::Describe(Fields<FactoryAttacher>& fields) {
    fields.Add("animator", &FactoryAttacher::_animator).Required();
    fields.Add("animatorHandler", &FactoryAttacher::_animatorHandler).Required();
    fields.Add("attacherMulticallInfo", &FactoryAttacher::_attacherMulticallInfo);
    fields.Add("startAttachSound", &FactoryAttacher::_startAttachSound).Required();
    fields.Add("finishAttachSound", &FactoryAttacher::_finishAttachSound).Required();
}

void FactoryAttacher::Initialize() {
    _isAttaching = false;  // The menu may have been left in the middle of a swing.
    _animator->ClearOverrides();
    _animatorHandler->OnAttach.Add(this, &FactoryAttacher::AnimatorHandlerOnAttach);
    _animatorHandler->OnFinishAttach.Add(this, &FactoryAttacher::AnimatorHandlerOnFinishAttach);
}

void FactoryAttacher::Dispose() {
    _animatorHandler->OnAttach.RemoveAll(this);
    _animatorHandler->OnFinishAttach.RemoveAll(this);
}

void FactoryAttacher::Select() {
    // Set at once rather than at the first animation event, so that Factory::TrySetClip already
    // holds back a new clip.
    _isAttaching = true;
    _animator->SetTrigger(SelectTriggerName);
    PlayThrottled(_startAttachSound);
}

void FactoryAttacher::SetClip(AnimatorId animationName, const AnimationClip* clip) {
    _animator->OverrideClip(animationName, clip);
}

void FactoryAttacher::PlayThrottled(const std::string& sound) const {
    // Start and finish sounds share one throttle; a refused sound is dropped, not queued.
    if (MulticallLockerUtils::TryPlay(_attacherMulticallInfo)) SoundManager::Instance().PlaySfx(sound);
}

void FactoryAttacher::AnimatorHandlerOnAttach() {
    PlayThrottled(_finishAttachSound);
    OnAttach.Raise();
}

void FactoryAttacher::AnimatorHandlerOnFinishAttach() {
    // Cleared before the event goes out, because Factory answers it by asking every attacher
    // whether it is busy.
    _isAttaching = false;
    OnFinishAttach.Raise();
}

}  // namespace knockabout
