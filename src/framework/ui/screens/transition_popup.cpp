#include "framework/ui/screens/transition_popup.h"

#include "engine/fields/fields.h"
#include "engine/render/renderer.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/events/event_keys.h"
#include "framework/ui/screens/screens_manager.h"

namespace knockabout {

void CommonTransitionPopup::Describe(Fields<CommonTransitionPopup>& fields) {
    fields.Inherit<PopupBase>();
    fields.Add("showSound", &CommonTransitionPopup::_showSound).Required();
    fields.Add("hideSound", &CommonTransitionPopup::_hideSound).Required();
}

void CommonTransitionPopup::Initialize(const ScreenBaseShowInfo& data) {
    PopupBase::Initialize(data);
    const auto* info = data.As<CommonTransitionPopupShowInfo>();
    _showCallback = info ? info->ShowCallback : nullptr;
}

void CommonTransitionPopup::Show() {
    PopupBase::Show();
    ScreensManager::Instance().BlockUi(*this);
    SoundManager::Instance().PlaySfx(_showSound);
    EventsManager::Instance().Subscribe(AnimationEventKeys::CommonTransitionAnimationShowed, this);
}

void CommonTransitionPopup::Hide(const ScreenBaseHideInfo& data) {
    PopupBase::Hide(data);
    if (!data.IsCreationHide) SoundManager::Instance().PlaySfx(_hideSound);
    EventsManager::Instance().Unsubscribe(AnimationEventKeys::CommonTransitionAnimationShowed, this);
    // The swap behind it is done, and the new screen may be touched while it opens; a hide told to keep input
    // blocked gives it back once the curtain is open. Only its own block: what others hold, they lift.
    if (data.ShouldUnBlockUiOnHide) ScreensManager::Instance().UnBlockUi(*this);
    OnHide.Add(this, [this] { ScreensManager::Instance().UnBlockUi(*this); });
}

void CommonTransitionPopup::OnEvent(const std::string& eventKey, const EventParameters& /*pars*/) {
    if (eventKey == AnimationEventKeys::CommonTransitionAnimationShowed) InvokeShow();
}

void CommonTransitionPopup::InvokeShow() {
    // The time to compile shaders is now, not at the first hit.
    App().Rendering().RequestWarmUp();
    // A copy, since the callback may start the next transition.
    Invoke(Callback(_showCallback));
}

}  // namespace knockabout
