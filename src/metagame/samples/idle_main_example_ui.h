#pragma once

#include "metagame/samples/monetization_base_screen.h"

namespace knockabout {

/// The sample of idle income: it carries the cards, and opens with whatever has been earned.
class IdleMainExampleUi final : public MonetizationBaseScreen {
public:
    void Show() override;
};

}  // namespace knockabout
