/*
 * Fills the debug menu with its general rows and carries a chosen level through to loading. A row
 * is a label plus a callback into a manager singleton; AddRow hands it to MarketingManager, which
 * binds it to a copy of a template. The level row is built a frame later from the catalogue. Its
 * callback goes through LoadLevel, which raises one event before the virtual CreateDebugLevel and
 * one after it.
 */
#include "debugmenu/marketing_builder.h"

#include <map>

#include "debugmenu/marketing_menu_element.h"
#include "engine/time/game_time.h"
#include "framework/core/time/delay_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "gameplay/levels/common_levels_manager.h"
#include "gameplay/levels/level_catalogue.h"
#include "metagame/resources/currencies.h"
#include "services/ads/advertisement_manager.h"

namespace knockabout::Marketing {

void MarketingBuilder::OnCreate() {
    const auto showButton = [](bool isOn) {
        MarketingManager::Instance().GetMarketingMenuElement().SwitchVisibility(isOn);
    };
    const auto capFrameRate = [](int rate) {
        App().Time().SetTargetFrameRate(rate);
        // Vertical sync would tie the rate to the display's refresh, so it goes off together with
        // the new cap. No row turns it back on.
        App().Time().SetVerticalSync(false);
    };
    const auto showCounter = [](bool isOn) { ScreensManager::Instance().SetIsFpsCounterAvailable(isOn); };
    const auto disableAds = [](bool isOn) { AdvertisementManager::Instance().SetIsAdsDisabled(isOn); };

    // A toggle applies its start value while the row is being added, so this callback runs at once
    // and the menu element has to be available by then.
    AddRow<ToggleElement>("Menu button visibility", showButton, true);
    AddRow<ToggleElement>(
        "Ui visibility", [](bool isOn) { ScreensManager::Instance().SetIsUiActive(isOn); }, true);
    AddRow<IntFieldElement>("Add money", [](int coins) { MainMoneyHandler::Instance().AddResource(coins); });
    AddRow<IntFieldElement>("Max fps", capFrameRate);
    AddRow<ToggleElement>("FPS counter", showCounter, false);
    // The start value is read from the manager because the toggle applies it at once; a fixed
    // false would switch advertisements back on when the menu is built.
    AddRow<ToggleElement>("Ads disabling (FALSE = ENABLED)", disableAds,
                          AdvertisementManager::Instance().IsAdsDisabled());

    // By then the game has booted and made its director.
    DelayManager::Instance().ExecuteInOneFrame(this, [this] { AddLevelRow(); });
}

void MarketingBuilder::CreateDebugLevel(const CommonCreateLevelInfo& request) {
    CommonLevelsManager::Instance().CreateLevel(request);
}

void MarketingBuilder::AddLevelRow() {
    // Without a levels manager the menu simply has no level row.
    if (!CommonLevelsManager::HasInstance()) return;
    const CommonLocationsSettings& catalogue = CommonLevelsManager::Instance().CurrentLocationsSettings();

    // The row keeps its own table, because the catalogue's search by name leaves the tutorial out.
    std::vector<std::string> names;
    std::map<std::string, CommonCreateLevelInfo> requests;
    for (const auto* locations : {&catalogue.TutorialLocationInfos(), &catalogue.LocationInfos()}) {
        for (const CommonLocationInfo& location : *locations) {
            for (const CommonLevelInfo& level : location.LevelInfos) {
                names.push_back(level.Name);
                // The first level of a name wins, and tutorial locations come first. If a tutorial
                // level and a later one were both called "A", the list would show "A" twice and
                // both entries would load the tutorial one. The request refers to the catalogue's
                // own entries, so these must outlive the row.
                requests.try_emplace(level.Name, CommonCreateLevelInfo{&location, &level});
            }
        }
    }
    // The callback holds its own copy of the table. Since names and keys come from the same loop,
    // at() finds each name the list offers.
    AddRow<EnumElement>(
        "Choose level", [this, requests](const std::string& name) { LoadLevel(requests.at(name)); }, names);
}

// The events enclose the call, not the whole load. LocalMarketingBuilder only starts a routine in
// CreateDebugLevel, and that may still be waiting when the second event is raised.
void MarketingBuilder::LoadLevel(const CommonCreateLevelInfo& request) {
    OnDebugLevelSelected.Raise();
    CreateDebugLevel(request);
    OnDebugLevelCreated.Raise();
}

}  // namespace knockabout::Marketing
