/*
 * Shows an interstitial first; its callback calls the base GoNext whatever the bool says.
 */
#include "gameplay/screens/finish_lose_screen.h"

#include "services/ads/advertisement_manager.h"

namespace knockabout {

void FinishLoseScreen::GoNext() {
    AdvertisementManager::Instance().ShowInterstitial(SnakeCaseScreenName(),
                                                      [this](bool) { FinishScreenBase::GoNext(); });
}

}  // namespace knockabout
