/*
 * Three reward pop-ups, each built on the one before: one that pays its reward, one with a second
 * button that only closes, and one that hosts a panel with a choice of two rewards. `Initialize`
 * has to come before `Show`, since it stores the reward that `Show` draws. Buttons are hooked up
 * in `Show` and unhooked in `Hide`, and every override calls its base first.
 */
#include "metagame/rewards/choose/reward_popups.h"

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "engine/text/text_format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"
#include "metagame/rewards/choose/choose_reward_panel.h"
#include "metagame/rewards/reward_so.h"

namespace knockabout {

void RewardPopupBase::Describe(Fields<RewardPopupBase>& fields) {
    fields.Inherit<PopupBase>();
    fields.Add("mainClaimButton", &RewardPopupBase::_mainClaimButton).Required();
    fields.Add("mainRewardImage", &RewardPopupBase::_mainRewardImage).Required();
    fields.Add("mainRewardTexts", &RewardPopupBase::_mainRewardTexts);
    fields.Add("headerText", &RewardPopupBase::_headerText).Required();
    fields.Add("mainRewardText", &RewardPopupBase::_mainRewardText);  // "{0}" stands for the reward.
    fields.Add("shouldFormatMainRewardText", &RewardPopupBase::_shouldFormatMainRewardText);
}

void RewardPopupBase::Initialize(const ScreenBaseShowInfo& data) {
    PopupBase::Initialize(data);
    const auto* info = data.As<RewardPopupShowInfo>();
    // Show data of another type leaves the reward and the heading unchanged.
    if (!info) return;
    _mainReward = info->MainReward;
    if (!info->HeaderText.empty()) _headerText->SetText(Localized(info->HeaderText));
}

void RewardPopupBase::Show() {
    PopupBase::Show();
    // Matched by the removal in `Hide`, so that a pop-up which is shown again does not gather
    // handlers.
    _mainClaimButton->OnClick.Add(this, &RewardPopupBase::OnMainButtonClicked);
    // There must be a reward by now, as it is used without a test here, in the caption and on the
    // tap.
    _mainRewardImage->SetSprite(_mainReward->GetSprite());
    // If the localized text is "You won {0}" and the reward reads "50", the caption is "You won
    // 50". With formatting off, the text is shown as it stands.
    const std::string caption = _shouldFormatMainRewardText
                                    ? FormatText(Localized(_mainRewardText), _mainReward->ToString())
                                    : Localized(_mainRewardText);
    for (const auto& text : _mainRewardTexts) text->SetText(caption);
}

void RewardPopupBase::Hide(const ScreenBaseHideInfo& data) {
    PopupBase::Hide(data);
    _mainClaimButton->OnClick.Remove(this, &RewardPopupBase::OnMainButtonClicked);
}

void RewardPopupBase::OnMainButtonClicked() {
    _mainReward->Collect();
    ClosePopup();
}

void RewardPopupTwoButtons::Describe(Fields<RewardPopupTwoButtons>& fields) {
    fields.Inherit<RewardPopupBase>();
    fields.Add("additionalButton", &RewardPopupTwoButtons::_additionalButton).Required();
}

void RewardPopupTwoButtons::Show() {
    RewardPopupBase::Show();
    _additionalButton->OnClick.Add(this, &RewardPopupTwoButtons::OnAdditionalButtonClicked);
}

void RewardPopupTwoButtons::Hide(const ScreenBaseHideInfo& data) {
    RewardPopupBase::Hide(data);
    _additionalButton->OnClick.Remove(this, &RewardPopupTwoButtons::OnAdditionalButtonClicked);
}

void RewardPopupChooseReward::Describe(Fields<RewardPopupChooseReward>& fields) {
    fields.Inherit<RewardPopupTwoButtons>();
    fields.Add("chooseRewardPanelBase", &RewardPopupChooseReward::_chooseRewardPanelBase).Required();
}

void RewardPopupChooseReward::Initialize(const ScreenBaseShowInfo& data) {
    RewardPopupTwoButtons::Initialize(data);
    // The panel is started here and not in `Show`, so its buttons' delay counts from this moment.
    // It needs a main reward, while the default one may be empty. With plainer show data the panel
    // is not started at all.
    if (const auto* info = data.As<RewardPopupChooseRewardInfo>())
        _chooseRewardPanelBase->Show(*info->MainReward, info->DefaultReward);
}

void RewardPopupChooseReward::Hide(const ScreenBaseHideInfo& data) {
    RewardPopupTwoButtons::Hide(data);
    // Drops the callbacks added through `Initialize`, so the next offer starts with none. A video
    // still playing pays when it succeeds, provided the panel still exists.
    _chooseRewardPanelBase->UnSubscribeFromButtons(true);
}

}  // namespace knockabout
