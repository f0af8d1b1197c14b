#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace knockabout {

class Button;
class CanvasGroup;
class Text;

/// A button that fades in after a while. It takes taps from `Show` on, even before it can be seen.
class ClaimRewardButton final : public Component {
public:
    static void Describe(Fields<ClaimRewardButton>& fields);
    void FillDefaults() override;

    SceneObject& CurrencyPoint() const { return *_currencySpawnPoint; }

    /// Adds to the callbacks of earlier calls. An empty text leaves the caption as it is.
    void Show(Callback clickCallback, std::string_view buttonText);
    /// Drops every callback. The button stays where it is, greyed.
    void Hide();
    void SimulateClick();
    /// Leaves the fade where it is.
    void StopAll();

private:
    Ref<Button> _claimButton;
    Ref<SceneObject> _currencySpawnPoint;
    float _delayToShowButton = 0;
    float _buttonShowDuration = 0;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _text;

    Tween _activeTweener;
    RoutineHandle _delayRoutine;
};

}  // namespace knockabout
