#include "debugmenu/local_marketing_builder.h"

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

}  // namespace

void LocalMarketingBuilder::OnCreate() {
    MarketingBuilder::OnCreate();
    AddSkinRow<SetsSkinReward, SetsSkinResourceHandler>("Choose set", &CollectAndUse);
    AddSkinRow<HandsReward, HandsResourceHandler>("Choose hand", &CollectReward);
    AddSkinRow<LegsReward, LegsResourceHandler>("Choose leg", &CollectReward);
}

void LocalMarketingBuilder::CreateDebugLevel(const CommonCreateLevelInfo& request) {
    LocalGameStateManager& states = LocalGameStateManager::Instance();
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
    for (const Ref<RewardSO>& skin : Handler::Instance().AvailableSkins()) ids.push_back(skin->Id());
    const auto apply = [grant](const std::string& id) {
        if (auto* reward = dynamic_cast<Reward*>(Handler::Instance().SkinForId(id))) grant(*reward);
    };
    AddRow<EnumElement>(std::move(label), apply, ids);
}

}  // namespace knockabout::Marketing
