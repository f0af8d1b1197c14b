#pragma once

#include "metagame/samples/monetization_base_screen.h"

namespace knockabout {

/// Runs the consent check and goes back to the menu once it is passed; can also delete the player's data.
class ExamplePrivacyPolicyUI final : public MonetizationBaseScreen {
public:
    static void Describe(Fields<ExamplePrivacyPolicyUI>& fields);

    void Create() override;

private:
    void Check();
    void Accepted();

    Ref<Button> _showPopupAndCloseButton;
    Ref<Button> _removeDataButton;
};

}  // namespace knockabout
