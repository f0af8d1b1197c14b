#pragma once

#include "gameplay/screens/finish_screen_base.h"

namespace knockabout {

/// After a lost fight. The way to the next try leads through an interstitial.
class FinishLoseScreen final : public FinishScreenBase {
private:
    void GoNext() override;
};

}  // namespace knockabout
