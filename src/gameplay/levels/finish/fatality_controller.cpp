/*
 * Plays a fatality timeline and calls back when it is over. The end comes either from the
 * receiver's event or from the check in OnLateFrame, and both lead to the same handler.
 * RefreshCharacters initialises the characters and that handler disposes them; Play itself does
 * not prepare them.
 */
#include "gameplay/levels/finish/fatality_controller.h"

#include <utility>

#include "engine/animation/timeline_player.h"
#include "engine/fields/fields.h"
#include "framework/audio/timeline_utils.h"
#include "gameplay/levels/finish/fatality_character.h"
#include "gameplay/levels/finish/fatality_end_receiver.h"
#include "metagame/skins/skin_handlers.h"
#include "metagame/skins/skin_rewards.h"

namespace knockabout {

void FatalityController::Describe(Fields<FatalityController>& fields) {
    fields.Add("playable", &FatalityController::_playable).Required();
    fields.Add("defaultTimelineAsset", &FatalityController::_defaultTimelineAsset);  // goes before the equipped one
    fields.Add("fatalityEndReceiver", &FatalityController::_fatalityEndReceiver).Required();
    fields.Add("characters", &FatalityController::_characters);
}

void FatalityController::FillDefaults() {
    if (!_playable) _playable = GetComponent<TimelinePlayer>();
    if (!_fatalityEndReceiver) _fatalityEndReceiver = GetComponent<FatalityEndReceiver>();
}

void FatalityController::Play(Callback callback) {
    _callback = std::move(callback);
    SetTimeline(ChooseTimeline());
    // A second Play before the end would otherwise leave two subscriptions.
    _fatalityEndReceiver->OnFatalityEnd.RemoveAll(this);
    _fatalityEndReceiver->OnFatalityEnd.Add(this, &FatalityController::FatalityEndReceiverOnOnFatalityEnd);
    TimelineUtils::SwitchEnablingLikeSfx(*_playable, true);
    _playable->Play();
}

void FatalityController::OnLateFrame() {
    // The stored callback doubles as the sign that an end is still awaited. This catches a
    // timeline that stops without the receiver's event; with an empty callback, only the event
    // ends the fatality.
    if (_callback && !_playable->IsPlaying()) FatalityEndReceiverOnOnFatalityEnd();
}

void FatalityController::RefreshCharacters() {
    for (const Ref<FatalityCharacter>& character : _characters) character->Initialize();
}

void FatalityController::SetTimeline(const Timeline* timeline) {
    _playable->SetTimeline(timeline);
}

const Timeline* FatalityController::ChooseTimeline() const {
    if (_defaultTimelineAsset) return _defaultTimelineAsset;
    const SkinInfo& equipped = FatalitySkinResourceHandler::Instance().UsedSkinReward().GetSkinInfo();
    const auto* fatality = dynamic_cast<const FatalitySkinInfo*>(&equipped);
    // Null when the equipped skin is not a fatality skin.
    return fatality ? fatality->Timeline.Get() : nullptr;
}

void FatalityController::FatalityEndReceiverOnOnFatalityEnd() {
    for (const Ref<FatalityCharacter>& character : _characters) character->Dispose();
    _playable->Pause();
    _fatalityEndReceiver->OnFatalityEnd.RemoveAll(this);
    // The member is emptied before the call, so the callback may start another Play without having
    // its new callback wiped, and OnLateFrame won't end this one twice.
    Invoke(std::exchange(_callback, {}));
}

}  // namespace knockabout
