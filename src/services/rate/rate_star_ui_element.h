/*
 * Declares a star that keeps no record of being lit: the popup decides that and calls Refresh on
 * each star, while clicks come back through OnStarClicked.
 */
#pragma once

#include "engine/scene/component.h"

namespace knockabout {

class Button;
class Sprite;

/// One star of the rate popup.
class RateStarUiElement final : public Component {
public:
    static void Describe(Fields<RateStarUiElement>& fields);
    void Validate() const override;

    Event<RateStarUiElement&> OnStarClicked;

    void Initialize() { Refresh(false); }
    void Refresh(bool isActive);

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Button> _startButton;
    Ref<Sprite> _enableStarSprite;
    Ref<Sprite> _disableStarSprite;
};

}  // namespace knockabout
