#pragma once

#include <string>
#include <vector>

#include "framework/ui/screens/popup_base.h"

namespace knockabout {

class ChooseRewardPanelBase;
class Image;
class RewardSO;
class Text;

struct RewardPopupShowInfo : ScreenBaseShowInfo {
    Ref<RewardSO> MainReward;
    /// Empty keeps the heading that is there.
    std::string HeaderText;
};

struct RewardPopupChooseRewardInfo : RewardPopupShowInfo {
    Ref<RewardSO> DefaultReward;
};

/// Shows one reward, and pays it when its button is tapped.
class RewardPopupBase : public PopupBase {
public:
    static void Describe(Fields<RewardPopupBase>& fields);

    void Initialize(const ScreenBaseShowInfo& data) override;
    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;
    void RewardClaimed() { ClosePopup(); }

private:
    void OnMainButtonClicked();

    Ref<Button> _mainClaimButton;
    Ref<Image> _mainRewardImage;
    std::vector<Ref<Text>> _mainRewardTexts;
    Ref<Text> _headerText;
    std::string _mainRewardText = "{0}";
    bool _shouldFormatMainRewardText = true;

    Ref<RewardSO> _mainReward;
};

/// Can also be left without the reward.
class RewardPopupTwoButtons : public RewardPopupBase {
public:
    static void Describe(Fields<RewardPopupTwoButtons>& fields);

    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;

private:
    void OnAdditionalButtonClicked() { ClosePopup(); }

    Ref<Button> _additionalButton;
};

/// Offers its main reward for a video, beside a lesser one for nothing.
class RewardPopupChooseReward final : public RewardPopupTwoButtons {
public:
    static void Describe(Fields<RewardPopupChooseReward>& fields);

    void Initialize(const ScreenBaseShowInfo& data) override;
    void Hide(const ScreenBaseHideInfo& data) override;

private:
    Ref<ChooseRewardPanelBase> _chooseRewardPanelBase;
};

}  // namespace knockabout
