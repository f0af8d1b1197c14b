#pragma once

#include "framework/ui/screens/popup_base.h"

namespace knockabout {

class CanvasGroup;
class Text;

/// Tells what was earned in the player's absence. The offer of more for a video comes first, the plain way after it.
class IdlePopUp final : public PopupBase {
public:
    static void Describe(Fields<IdlePopUp>& fields);

    Event<> CollectEvent;
    Event<> CollectIncreaseEvent;

    SceneObject* CurrencySpawnPoint() const { return _currencySpawnPoint; }

    void SetPopUp(int income);
    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;

private:
    Routine ShowRewardedTypeRoutine();

    Ref<Button> _collectButton;
    Ref<Button> _collectIncreaseButton;
    Ref<CanvasGroup> _noThanksButtonCanvasGroup;
    Ref<Text> _incomeText;
    float _beforeShowTime = 2;
    float _showTime = 1;
    Ref<SceneObject> _currencySpawnPoint;

    RoutineHandle _reveal;
};

}  // namespace knockabout
