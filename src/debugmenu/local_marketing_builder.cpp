/*
 * Adds three skin rows to the debug menu and replaces the way a level is loaded. Picking a skin
 * looks it up by id in its handler, grants it and, if the game is in the menu, brings the menu up
 * to date. Picking a level starts a routine that waits for a free interface, hides popups, stores
 * the request in the game state manager and shows the transition to the menu.
 */
#include "debugmenu/local_marketing_builder.h"

#include "framework/ui/screens/transition_popup.h"
#include "framework/ui/toasts/toast_popup.h"
#include "gameplay/flow/local_game_state_manager.h"
#include "metagame/factory/menu_game_state_entity.h"
#include "metagame/skins/skin_handlers.h"
#include "metagame/skins/skin_rewards.h"

namespace knockabout::Marketing {
namespace {

void CollectAndUse(RewardSO& reward) {
    reward.Collect();
    reward.Use();
}

void CollectAndWearSet(RewardSO& set) {
    CollectAndUse(set);
    // The robot on the stand changes its set only in the shop's capsule, which this row does not run.
    if (GameStateManager::Instance().GetGameState() == GameState::Menu)
        MenuGameStateEntity::Instance().ShowEquippedSet();
}

}  // namespace

void LocalMarketingBuilder::OnCreate() {
    // The base adds its own rows first but puts off the level row by a frame, so "Choose level"
    // ends up below these three.
    MarketingBuilder::OnCreate();
    AddSkinRow<SetsSkinReward, SetsSkinResourceHandler>("Choose set", &CollectAndWearSet);
    AddSkinRow<HandsReward, HandsResourceHandler>("Choose hand", &CollectReward);
    AddSkinRow<LegsReward, LegsResourceHandler>("Choose leg", &CollectReward);
}

void LocalMarketingBuilder::CreateDebugLevel(const CommonCreateLevelInfo& request) {
    // A second pick replaces one that is still waiting, so two requests do not both go on to the
    // transition.
    StopAllRoutines();
    // The routine takes the request by value, since the caller's reference may be gone when it
    // resumes in a later frame.
    StartRoutine(GoToMenuWith(request));
}

// The game only ever leaves for the menu from a finish screen at rest; a tester may ask at any moment.
Routine LocalMarketingBuilder::GoToMenuWith(CommonCreateLevelInfo request) {
    ScreensManager& screens = ScreensManager::Instance();
    while (screens.IsUiBlocked() || screens.GetScreen<TransitionPopup>()->IsActive()) co_await NextFrame{};

    // The loop runs over a copy, so it stays valid even if hiding a popup changes the list of
    // shown ones.
    for (const Ref<PopupBase>& popup : std::vector(screens.ShowedPopups())) {
        if (!popup.As<ToastPopup>()) screens.HidePopup(popup);
    }
    LocalGameStateManager& states = LocalGameStateManager::Instance();
    if (states.GetGameState() == GameState::Menu) MenuGameStateEntity::Instance().SetCurrentState(MenuState::Factory);
    // What to load has to be in place before the transition starts, which is why ShowTransition
    // comes last.
    states.SetCreateLevelInfo(request.LevelInfo);
    states.SetCreateLocationInfo(request.LocationInfo);
    states.ShowTransition(GameState::Menu);
}

void LocalMarketingBuilder::CollectReward(RewardSO& reward) {
    CollectAndUse(reward);
    if (GameStateManager::Instance().GetGameState() == GameState::Menu) MenuGameStateEntity::Instance().SkipCurrent();
}

template <class Reward, class Handler>
void LocalMarketingBuilder::AddSkinRow(std::string label, void (*grant)(RewardSO&)) {
    std::vector<std::string> ids;
    // The ids are read once, when the row is made; a skin that becomes available later does not
    // join the list.
    for (const Ref<RewardSO>& skin : Handler::Instance().AvailableSkins()) ids.push_back(skin->Id());
    const auto apply = [grant](const std::string& id) {
        // A result that is null or not a Reward grants nothing.
        if (auto* reward = dynamic_cast<Reward*>(Handler::Instance().SkinForId(id))) grant(*reward);
    };
    AddRow<EnumElement>(std::move(label), apply, ids);
}

}  // namespace knockabout::Marketing
