#pragma once

#include <vector>

#include "framework/ui/screens/popup_base.h"
#include "metagame/chests/chest_popup_element_common.h"

namespace knockabout {

class ChestPopupRewardsAnimator;
class ChestReward;
class RewardChestModel;
class RewardUIElementBase;

struct ChestPopupShowInfo : ScreenBaseShowInfo {
    /// At least one; the same chest may come several times.
    std::vector<Ref<ChestReward>> ChestRewards;
    /// Runs when the popup is done. Hiding it is up to this.
    knockabout::Callback Callback;
};

/// Opens chests one after another, until the best reward has come out, none is left, or the player skips the rest.
class ChestPopupCommon : public PopupBase {
public:
    static void Describe(Fields<ChestPopupCommon>& fields);

    void Initialize(const ScreenBaseShowInfo& data) override;
    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;
    virtual void BestRewardCollected();
    virtual void FinishCollect();

    ChestPopupState GetChestPopupState() const { return _chestPopupState; }
    void SetChestPopupState(ChestPopupState state);

    void CreateChest();
    /// Nothing, unless a closed chest is standing there.
    void OpenChest();
    void OpenForAdButtonClicked();
    void SkipButtonClicked();

private:
    /// None once the popup is on its way out.
    ChestReward* CurrentChestReward() const;
    bool CanOpen() const;
    void ChestOpened();
    void RewardsCollected(ChestReward& chest, bool hasBest);
    void DestroyChest();
    void DestroyRewards();

    ObjectsSwitcher _bestRewardSwitcher;
    Ref<SceneObject> _modelRoot;
    Ref<SceneObject> _rewardsSpawnRoot;
    Ref<SceneObject> _bestRewardUiRoot;
    Ref<Button> _skipButton;
    Ref<Button> _openButton;
    Ref<Button> _openForAdButton;
    std::vector<Ref<ChestPopupElementCommon>> _chestPopupElements;
    Ref<ChestPopupRewardsAnimator> _rewardsAnimator;
    float _chestShowDelay = 0;
    float _delayToCreateNewChest = 1;
    float _closeDelay = 0;

    ChestPopupShowInfo _showInfo;
    std::size_t _currentChestIndex = 0;
    Ref<RewardChestModel> _currentChest;
    Ref<RewardUIElementBase> _bestRewardUiElement;
    std::vector<Ref<RewardUIElementBase>> _createdRewards;
    ChestPopupState _chestPopupState = ChestPopupState::None;
    RoutineHandle _createRoutine;
    RoutineHandle _hideRoutine;
};

}  // namespace knockabout
