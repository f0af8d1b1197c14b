#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/time/tween.h"
#include "gameplay/characters/skins/skin_type.h"
#include "metagame/factory/panel/panel_item_setup_info.h"
#include "metagame/skins/factory_inventory.h"

namespace knockabout {

class AnimationClip;
class MeshRenderer;
struct MeshRendererSkinContainerInfo;
class ParentConstraint;

/// A stand-in for one limb of the robot.
class FactoryEmptySkinElement final : public Component {
public:
    static void Describe(Fields<FactoryEmptySkinElement>& fields);

    MeshRenderer& GetRenderer() const { return *_renderer; }

    void SetLimb(const SceneObject& limb) { _limb = &limb; }
    /// Appears where the limb is now: the robot has been moving since the duplicate was made.
    void TakeLimbsPlace();

private:
    Ref<MeshRenderer> _renderer;

    Ref<const SceneObject> _limb;
};

/// A row of hands or legs, and the trick by which they are fitted: on the pick the robot's own limbs take the new look
/// and jump into the machine's claws, while duplicates of the old look hold their place until the claws get there.
class RewardsFactoryPanelItemSetupInfo final : public FactoryPanelItemSetupInfoBase {
public:
    static void Describe(Fields<RewardsFactoryPanelItemSetupInfo>& fields);
    void Validate() const;

    void Select() override;
    void Attach() override;
    void SetupDuplicates(const FactoryEmptySkinElement& elementTemplate,
                         const std::vector<MeshRendererSkinContainerInfo>& skinContainerInfos);
    /// At 1 the limbs are in the claws, at 0 on the robot.
    void SetConstraintsWeight(float weight, bool isAnimated, Callback callback = {});
    void SwitchConstraintsActivity(bool isActive);

    knockabout::SkinType SkinType = knockabout::SkinType::None;
    int RewardsCount = 2;
    int SpawnColumnsCount = 2;
    float SpawnSize = 1;
    float ChangeConstraintsDuration = 0.2f;
    /// How these limbs look while the row is the current one.
    Ref<RewardSO> ActiveReward;
    /// How they look before that.
    Ref<RewardSO> EmptyReward;
    Ref<AnimationClip> AttacherClip;
    std::vector<Ref<ParentConstraint>> ParentConstraints;

    // Dealt anew for every visit to the menu.
    std::vector<FactoryRewardItemInfo> Rewards;
    std::map<int, FactoryRewardItemInfo> Reserves;

private:
    void ApplyWeight(float weight);
    void ReturnDuplicates();

    std::vector<std::string> _attachSounds;

    float _currentWeight = 0;
    Tween _changeWeightTweener;
    std::vector<Ref<FactoryEmptySkinElement>> _partsDuplicates;
};

}  // namespace knockabout
