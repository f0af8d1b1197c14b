/*
 * Offers a skin on character models and passes the player's answer to the callbacks it was shown
 * with. Initialize keeps the info and dresses the models, Show connects the buttons, and Hide
 * releases the models and the reward. Both answers end in InvokeCallback, which closes the popup
 * and reports completion after a delay; taking the skin puts a video, the collect callback and a
 * further delay before that.
 */
#include "metagame/rewards/progress_skin/progress_skin_screen.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/core/time/delay_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "gameplay/characters/skins/character_skin_controller_base.h"
#include "metagame/skins/skin_reward_interface.h"
#include "services/ads/advertisement_manager.h"

namespace knockabout {

void CommonProgressSkinScreen::Describe(Fields<CommonProgressSkinScreen>& fields) {
    using Self = CommonProgressSkinScreen;
    fields.Inherit<PopupBase>();
    fields.Add("characterSkinControllers", &Self::_characterSkinControllers);
    fields.Add("getButton", &Self::_getButton).Required();
    fields.Add("skipButton", &Self::_skipButton).Required();
    fields.Add("addSkinAdPlacement", &Self::_addSkinAdPlacement);
    fields.Add("hideDelay", &Self::_hideDelay).AtLeast(0);      // Real seconds from the video to the close.
    fields.Add("invokeDelay", &Self::_invokeDelay).AtLeast(0);  // Real seconds from the close to the report.
    fields.Add("shouldDisableOtherSkins", &Self::_shouldDisableOtherSkins);
}

void CommonProgressSkinScreen::Initialize(const ScreenBaseShowInfo& data) {
    PopupBase::Initialize(data);
    const auto* info = data.As<CommonProgressSkinScreenInfo>();
    if (!info) return;
    _showInfo = *info;
    _reward = info->Reward;
    for (const auto& model : _characterSkinControllers) {
        // The old skin is cleared before the new one is set, since the same models serve one
        // showing after another.
        model->ClearSkin();
        model->Initialize();
        model->SetSkin(_reward->GetSkinInfo(), _shouldDisableOtherSkins);
    }
}

void CommonProgressSkinScreen::Show() {
    PopupBase::Show();
    _getButton->OnClick.Add(this, &CommonProgressSkinScreen::GetButtonClicked);
    _skipButton->OnClick.Add(this, &CommonProgressSkinScreen::SkipButtonClicked);
}

void CommonProgressSkinScreen::Hide(const ScreenBaseHideInfo& data) {
    PopupBase::Hide(data);
    for (const auto& model : _characterSkinControllers) model->Dispose();
    StopListening();
    // Only the reward is dropped. The info has to stay, because FinishCallback reads it after the
    // popup has closed.
    _reward = nullptr;
}

void CommonProgressSkinScreen::StopListening() {
    _getButton->OnClick.RemoveAll(this);
    _skipButton->OnClick.RemoveAll(this);
}

void CommonProgressSkinScreen::GetButtonClicked() {
    AdvertisementManager::Instance().ShowVideo(
        [self = Ref(this)](bool isWatched) {
            // The popup may no longer exist when the video ends, hence the check. A video that was
            // not watched changes nothing, and both buttons go on working.
            if (isWatched && self) self->TakeSkin();
        },
        _addSkinAdPlacement);
}

void CommonProgressSkinScreen::TakeSkin() {
    // The popup stays a moment longer, and must not sell the same skin again meanwhile.
    StopListening();
    CollectReward();
    // The two delays add up: with a hide delay of 1 and an invoke delay of 0.5, completion is
    // reported 1.5 seconds after the skin is taken.
    DelayManager::Instance().ExecuteInTimeUnscaled(this, _hideDelay, [this] { InvokeCallback(); });
}

void CommonProgressSkinScreen::SkipButtonClicked() {
    // Held by the popup until it reports, whatever closes meanwhile: its own close among them.
    ScreensManager::Instance().BlockUi(*this);
    Invoke(_showInfo.SkipCallback);
    InvokeCallback();
}

void CommonProgressSkinScreen::InvokeCallback() {
    PreFinishCallback();
    DelayManager::Instance().ExecuteInTimeUnscaled(this, _invokeDelay, [this] {
        // The block goes before the report, so that it does not cover what the callback may open.
        ScreensManager::Instance().UnBlockUi(*this);
        FinishCallback();
    });
}

void ProgressSkinScreen::Info::Describe(Fields<Info>& fields) {
    fields.Add("type", &Info::Type);
    fields.Add("sprite", &Info::Sprite);
}

void ProgressSkinScreen::Describe(Fields<ProgressSkinScreen>& fields) {
    fields.Inherit<CommonProgressSkinScreen>();
    fields.Add("skinImage", &ProgressSkinScreen::_skinImage).Required();
    fields.Add("infos", &ProgressSkinScreen::_infos);
}

void ProgressSkinScreen::Show() {
    CommonProgressSkinScreen::Show();
    // Initialize sets the reward, so it has to run before Show. Without a reward, or with a type
    // that has no entry, the image keeps the sprite it had.
    if (!Reward()) return;
    const auto badge = std::ranges::find(_infos, Reward()->GetSkinType(), &Info::Type);
    if (badge != _infos.end()) _skinImage->SetSprite(badge->Sprite);
}

}  // namespace knockabout
