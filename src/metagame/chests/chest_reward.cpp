/*
 * Draws the contents of a chest from weighted groups and holds them until they are collected.
 * Asking for the rewards or for the best one triggers the draw when there is none yet, so what is
 * shown beforehand is what gets paid. The saved count of misses feeds into every group's weight.
 * `Collected` updates that count and clears the contents, which makes the next request draw afresh
 * with the new weights.
 */
#include "metagame/chests/chest_reward.h"

#include <algorithm>
#include <limits>

#include "engine/application.h"
#include "engine/core/random_source.h"
#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "engine/storage/save_store.h"
#include "framework/core/singletons/saved_value.h"
#include "framework/core/states/game_container.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/texts_settings.h"
#include "metagame/chests/reward_chest_model.h"
#include "metagame/rewards/elements/reward_ui_element_base.h"
#include "metagame/rewards/group_reward_so.h"

namespace knockabout {
namespace {

// Follows the chest id in the save key, so chests with the same id share one count.
constexpr char TriesKeySuffix[] = "_tries_count";

}  // namespace

void ChestReward::RewardsChanceInfo::Describe(Fields<RewardsChanceInfo>& fields) {
    fields.Add("chance", &RewardsChanceInfo::Chance).AtLeast(0);  // A weight among the groups.
    fields.Add("chanceDelta", &RewardsChanceInfo::ChanceDelta);   // Added for each miss.
    fields.Add("rewards", &RewardsChanceInfo::Rewards).Required();
}

void ChestReward::Describe(Fields<ChestReward>& fields) {
    fields.Inherit<RewardSO>();
    fields.Add("chestId", &ChestReward::_chestId).Required();
    fields.Add("bestUiElement", &ChestReward::_bestUiElement);
    // The common group first and the best one last.
    fields.Add("rewardsChanceInfos", &ChestReward::_rewardsChanceInfos).Required();
    fields.Add("chestSprite", &ChestReward::_chestSprite);
    fields.Add("chestModel", &ChestReward::_chestModel).Required();
    fields.Add("rewardsCount", &ChestReward::_rewardsCount);
    fields.Add("disableBestReward", &ChestReward::_disableBestReward);
}

void ChestReward::Validate() const {
    if (TotalChance(0) <= 0) RefuseField("rewardsChanceInfos", "the chances add up to nothing");
    if (_rewardsCount.Min < 1) RefuseField("rewardsCount", "a chest holds at least one reward");
}

std::string ChestReward::Text() const {
    return Localized(GameContainer::Instance().GetTextsSettings().ChestText);
}

void ChestReward::Collect() {
    // Asked before `Collected`, which clears the contents that the answer depends on.
    const bool holdsBest = HoldsBestReward();
    // Iterates over a copy, so that nothing a reward does while being collected can disturb the
    // loop through this chest's list.
    for (const auto& reward : std::vector(Rewards())) reward->Collect();
    Collected(holdsBest);
}

const std::vector<Ref<RewardSO>>& ChestReward::Rewards() {
    if (_rewards.empty()) FillRewards();
    return _rewards;
}

const ChestBestReward& ChestReward::BestReward() {
    if (!_bestReward.Reward) FillRewards();
    return _bestReward;
}

bool ChestReward::HoldsBestReward() {
    // This call comes first because the draw behind it also sets `_bestReward`. A best reward of
    // none matches nothing, as `FillRewards` puts no empty entries in the list.
    const auto& rewards = Rewards();
    return std::ranges::find(rewards, _bestReward.Reward.Get(), &Ref<RewardSO>::Get) != rewards.end();
}

int ChestReward::OpenTriesCount() const {
    // Whatever a save says, there is room to count one more.
    return LoadSaved(DefaultSaveFile, _chestId + TriesKeySuffix, 0, 0, std::numeric_limits<int>::max() - 1);
}

void ChestReward::SetOpenTriesCount(int count) {
    App().Saves().Save(_chestId + TriesKeySuffix, count);
}

void ChestReward::Collected(bool isCollectBest) {
    SetOpenTriesCount(isCollectBest ? 0 : OpenTriesCount() + 1);
    _rewards.clear();
    _bestReward = {};
}

// With a chance of 5 and a delta of 10, going from 8 misses to 9 gives 95 and is saved; going from
// 9 to 10 would give 105, so nothing changes. Contents already drawn stay as they are, and only
// the chance shown with them is renewed.
void ChestReward::IncreaseChance() {
    const int tries = OpenTriesCount() + 1;
    const float chance = _rewardsChanceInfos.back().GetChance(tries);
    if (chance > MaxChance) return;
    SetOpenTriesCount(tries);
    _bestReward.Chance = chance;
}

void ChestReward::FillRewards() {
    const int tries = OpenTriesCount();
    const int count = _rewardsCount.RandomValue();
    const float roll = App().Random().Range(0.0f, TotalChance(tries));
    GroupRewardSO& common = *_rewardsChanceInfos.front().Rewards;

    _rewards.clear();
    for (int slot = 0; slot < count; ++slot) {
        // Only the first slot uses the roll; the others come from the common group. A group with
        // nothing to give falls back to the common one, and if that has nothing either the slot is
        // dropped, so the chest may hold fewer than `count`.
        RewardSO* reward = slot == 0 && !_disableBestReward ? GroupAt(roll, tries).Reward() : nullptr;
        if (!reward) reward = common.Reward();
        if (reward) _rewards.emplace_back(reward);
    }
    // Filled in even when the roll picked another group, so the best reward and its chance can be
    // shown for any chest.
    const RewardsChanceInfo& best = _rewardsChanceInfos.back();
    _bestReward = {best.GetChance(tries), best.Rewards->Reward(), best.Rewards};
}

float ChestReward::TotalChance(int tries) const {
    float total = 0;
    for (const RewardsChanceInfo& info : _rewardsChanceInfos) total += info.GetChance(tries);
    return total;
}

GroupRewardSO& ChestReward::GroupAt(float roll, int tries) const {
    // With weights 70, 20 and 10, a roll of 75 passes the first sum of 70 and stops at 90, the
    // second group. The strict comparison keeps a group of weight 0 from being picked on a roll of
    // 0. A roll equal to the whole sum matches no group and gets the common one.
    float total = 0;
    for (const RewardsChanceInfo& info : _rewardsChanceInfos) {
        total += info.GetChance(tries);
        if (total > roll) return *info.Rewards;
    }
    return *_rewardsChanceInfos.front().Rewards;
}

}  // namespace knockabout
