/*
 * Answers what a skin can tell about itself by combining its authored data with the state held by
 * its kind's inventory. What a way asks for comes from the asset, and what has been gathered comes
 * from `Handler()`. Collecting and equipping go to that handler too, while the "new" mark stays on
 * the asset.
 */
#include "metagame/skins/skin_reward_so.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"

namespace knockabout {

void SkinRewardSO::Describe(Fields<SkinRewardSO>& fields) {
    fields.Inherit<RewardSO>();
    fields.Add("skin", &SkinRewardSO::_skin);
    fields.Add("skinName", &SkinRewardSO::_skinName);
    fields.Add("skinType", &SkinRewardSO::_skinType);      // One of SkinTypes.
    fields.Add("skinRarity", &SkinRewardSO::_skinRarity);  // "common" or "epic".
    fields.Add("weight", &SkinRewardSO::_weight);
    fields.Add("inactiveSprite", &SkinRewardSO::_inactiveSprite);
    fields.Add("skinGetInfos", &SkinRewardSO::_skinGetInfos);
}

SkinState SkinRewardSO::CurrentSkinState() const {
    // Ownership is asked first, so a skin worn without being owned still shows as locked.
    if (CanCollect()) return SkinState::Locked;
    return IsUsed() ? SkinState::Used : SkinState::Unlocked;
}

SkinProgressInfo SkinRewardSO::GetSkinProgressInfo(SkinGetType type) const {
    SkinValue wanted(Id());
    wanted.Progress.Type = type;
    return Handler().GetSkinProgressInfo(wanted);
}

SkinProgressInfo SkinRewardSO::GetSkinInfo(SkinGetType type) const {
    const auto way = std::ranges::find(_skinGetInfos, type, &SkinProgressInfo::Type);
    return way != _skinGetInfos.end() ? *way : SkinProgressInfo();
}

bool SkinRewardSO::IsProgressCompleted(SkinGetType type) const {
    // With a target of 100, 60 gathered is not enough and 100 is. A way that the skin doesn't list
    // asks for nothing, so it counts as complete.
    return GetSkinProgressInfo(type).Value >= GetSkinInfo(type).Value;
}

void SkinRewardSO::Collect(const SkinValue& info, bool shouldCollectAfterComplete) {
    // Kept on the skin before anything is added, so that the `Collect()` below carries the same
    // unlock type.
    SetUnlockType(info.UnlockType);
    SkinValue progress = info;
    // The caller's id is replaced, so progress can't land on another skin. An amount of 0 makes
    // `AddResource` hand the skin over at once, whatever the flag says.
    progress.SkinId = Id();
    Handler().AddResource(progress);
    if (shouldCollectAfterComplete && IsProgressCompleted(info.Progress.Type)) Collect();
}

void SkinRewardSO::Use(bool shouldResetIncompatible) {
    _isNew = false;
    Handler().Use(Id(), shouldResetIncompatible);
}

void SkinRewardSO::SkinCollected() {
    if (!_isDefault) _isNew = true;
}

}  // namespace knockabout
