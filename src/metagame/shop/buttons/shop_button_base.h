#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "framework/core/values/objects_switcher.h"
#include "framework/haptics/impact_feedback.h"
#include "gameplay/camera/tween_info.h"
#include "metagame/skins/skin_value.h"

namespace knockabout {

class Button;
class CanvasGroup;
class Image;
class ShopButtonInfoPanelBase;
class SkinRewardSO;
class SwitchableUiElementBase;
class SwitchableUiImageElement;

/// One skin's tile in the shop. It shows whether the skin is locked, owned or worn, and takes the payment for it. It
/// stores nothing: the state is read back from the skin. Its section makes, shows and hides it.
class ShopButtonBase : public Component {
public:
    static void Describe(Fields<ShopButtonBase>& fields);

    /// The action of the skin that is already worn.
    Event<> OnPlayButtonClicked;
    /// Raised before it takes the selected look.
    Event<ShopButtonBase&> OnButtonSelected;
    /// The skin has just become the player's, or is to be put on; with the pulse and the sound for that.
    Event<ShopButtonBase&, ImpactFeedback, const std::string&> OnUnlockSkin;

    SkinRewardSO& Skin() const { return *_skin; }
    /// Selected.
    bool IsActive() const { return _isActive; }
    /// As of the last refresh.
    SkinState CurrentState() const { return _currentState; }

    void Initialize(SkinRewardSO& skin);
    void Show();
    void Hide();
    void RefreshButton();
    /// The flash as the random unlock passes over it.
    void PlayFindAnimation();

    virtual bool CanSelect() const { return true; }
    virtual void SwitchSelectionState(bool isSelected);
    virtual void SelectButton(bool isManualSelect);
    virtual void UpdateButton();
    virtual void MakeActionWithButton();

protected:
    virtual void UpdateButtonLocked();
    // With `isOverride` these two leave the panel to the subclass.
    virtual void UpdateButtonUnlocked(bool isOverride);
    virtual void UpdateButtonUsed(bool isOverride);

    Button& ActionButton() const { return *_actionButton; }
    ShopButtonInfoPanelBase& InfoPanel() const { return *_infoPanel; }
    SceneObject& ButtomRoot() const { return *_buttomRoot; }

private:
    void OnSelectButtonClicked();
    void ShowSkinName();
    void BuyForCoins(int price);
    void WatchVideo();
    void OnVideoWatched();
    void RaiseUnlock() { OnUnlockSkin.Raise(*this, _openImpact, _openSound); }

    Ref<SceneObject> _rootTransform;
    Ref<Image> _skinImage;
    Ref<SwitchableUiElementBase> _switchableUiBackground;
    Ref<Button> _selectButton;
    Ref<Button> _actionButton;
    Ref<ShopButtonInfoPanelBase> _infoPanel;
    Ref<SceneObject> _buttomRoot;
    TweenInfo _findAnimationInfo;
    Ref<CanvasGroup> _findCanvasGroup;
    Ref<SwitchableUiImageElement> _skinImageActivitySwitcher;
    Vector3 _selectionOffset{0};
    ObjectsSwitcher _selectionSwither;
    ImpactFeedback _selectImpact = ImpactFeedback::Medium;
    std::string _selectSound;
    ImpactFeedback _openImpact = ImpactFeedback::None;
    std::string _openSound;

    Ref<SkinRewardSO> _skin;
    bool _isActive = false;
    Tween _findFade;
    SkinState _currentState = SkinState::Locked;
};

}  // namespace knockabout
