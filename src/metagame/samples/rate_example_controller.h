#pragma once

#include "engine/scene/component.h"

namespace knockabout {

class Button;

/// Marks the rating sample's object; its button does all there is to do.
class RateExampleController final : public Component {};

/// Sends the player to the store's page, even one who has rated the game before.
class RateExampleControllerUi final : public Component {
public:
    static void Describe(Fields<RateExampleControllerUi>& fields);

    void OnStart() override;

private:
    Ref<Button> _rateButton;
};

}  // namespace knockabout
