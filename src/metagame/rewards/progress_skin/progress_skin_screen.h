#pragma once

#include <string>
#include <vector>

#include "framework/ui/screens/popup_base.h"
#include "gameplay/screens/ui_progress_skin_info.h"

namespace knockabout {

class CharacterSkinControllerBase;
class Image;
class Sprite;

struct CommonProgressSkinScreenInfo : ScreenBaseShowInfo, IUiProgressSkinInfo {
    /// After one of the other two, once the popup has closed.
    Callback CompleteCallback;
    Callback CollectCallback;
    Callback SkipCallback;
};

/// Shows a filled skin on a model and offers it for a video. It takes one answer, and gives nothing itself: it reports
/// through the callbacks of its info.
class CommonProgressSkinScreen : public PopupBase {
public:
    static void Describe(Fields<CommonProgressSkinScreen>& fields);

    void Initialize(const ScreenBaseShowInfo& data) override;
    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;

protected:
    ISkinReward* Reward() const { return _reward; }

    virtual void FinishCallback() { Invoke(_showInfo.CompleteCallback); }
    virtual void CollectReward() { Invoke(_showInfo.CollectCallback); }
    virtual void PreFinishCallback() { ClosePopup(); }

private:
    void GetButtonClicked();
    void SkipButtonClicked();
    void TakeSkin();
    void StopListening();
    void InvokeCallback();

    std::vector<Ref<CharacterSkinControllerBase>> _characterSkinControllers;
    Ref<Button> _getButton;
    Ref<Button> _skipButton;
    std::string _addSkinAdPlacement = "add_skin_screen";
    float _invokeDelay = 0;
    float _hideDelay = 0;
    bool _shouldDisableOtherSkins = true;

    Ref<ISkinReward> _reward;
    CommonProgressSkinScreenInfo _showInfo;
};

/// The game's popup, with a badge for the kind of skin.
class ProgressSkinScreen final : public CommonProgressSkinScreen {
public:
    struct Info {
        static void Describe(Fields<Info>& fields);

        std::string Type;
        Ref<knockabout::Sprite> Sprite;
    };

    static void Describe(Fields<ProgressSkinScreen>& fields);

    void Show() override;

private:
    Ref<Image> _skinImage;
    std::vector<Info> _infos;
};

}  // namespace knockabout
