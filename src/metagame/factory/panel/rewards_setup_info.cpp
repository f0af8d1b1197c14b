/*
 * Keeps pooled copies of the limbs that hold their place while the parent constraints take the
 * real ones away. SetupDuplicates makes the copies hidden, Select shows them where the limbs are
 * at that moment, and Attach gives them back to the pool. SetConstraintsWeight moves the
 * constraints' weight, at once or by a tween, and decides when they are switched on and off.
 */
#include "metagame/factory/panel/rewards_setup_info.h"

#include "engine/animation/animation_clip.h"
#include "engine/fields/fields.h"
#include "engine/physics/parent_constraint.h"
#include "engine/render/mesh_renderer.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/pools/pool_manager.h"
#include "framework/core/utils/list_utills.h"
#include "gameplay/characters/skins/character_mesh_renderer_skin_controller.h"
#include "metagame/rewards/reward_so.h"
#include "metagame/skins/factory_item_skin_info.h"

namespace knockabout {

void FactoryEmptySkinElement::Describe(Fields<FactoryEmptySkinElement>& fields) {
    fields.Add("renderer", &FactoryEmptySkinElement::_renderer).Required();
}

// Needs SetLimb first. The pose is set before the activation, so the copy does not show up at the
// spot where it was made.
void FactoryEmptySkinElement::TakeLimbsPlace() {
    Owner().SetPose(_limb->Position(), _limb->Rotation());
    Owner().SetActive(true);
}

void RewardsFactoryPanelItemSetupInfo::Describe(Fields<RewardsFactoryPanelItemSetupInfo>& fields) {
    using Self = RewardsFactoryPanelItemSetupInfo;
    fields.Inherit<FactoryPanelItemSetupInfoBase>();
    fields.Add("skinType", &Self::SkinType);
    fields.Add("rewardsCount", &Self::RewardsCount).AtLeast(1);
    // RewardsPanelItem::Spawn divides by this count, so a zero must not get through.
    fields.Add("spawnColumnsCount", &Self::SpawnColumnsCount).AtLeast(1);
    fields.Add("spawnSize", &Self::SpawnSize).Above(0);                                    // Metres between slots.
    fields.Add("changeConstraintsDuration", &Self::ChangeConstraintsDuration).AtLeast(0);  // Seconds.
    fields.Add("activeReward", &Self::ActiveReward);
    fields.Add("emptyReward", &Self::EmptyReward);
    fields.Add("attacherClip", &Self::AttacherClip).Required();
    fields.Add("parentConstraints", &Self::ParentConstraints);
    fields.Add("attachSounds", &Self::_attachSounds);
}

// The default None is refused as well, so the type has to be set in the data.
void RewardsFactoryPanelItemSetupInfo::Validate() const {
    if (SkinType != SkinType::Legs && SkinType != SkinType::Gloves) RefuseField("skinType", "must be Legs or Gloves");
}

void RewardsFactoryPanelItemSetupInfo::Select() {
    for (const auto& duplicate : _partsDuplicates) duplicate->TakeLimbsPlace();
}

void RewardsFactoryPanelItemSetupInfo::Attach() {
    if (!_attachSounds.empty()) SoundManager::Instance().PlaySfx(ListUtills::GetRandomElement(_attachSounds));
    ReturnDuplicates();
}

// Makes a copy for each container whose skin type the active reward has a look for. Without an
// active part none are made, but the earlier copies have gone back to the pool all the same.
void RewardsFactoryPanelItemSetupInfo::SetupDuplicates(
    const FactoryEmptySkinElement& elementTemplate,
    const std::vector<MeshRendererSkinContainerInfo>& skinContainerInfos) {
    ReturnDuplicates();  // A row that was skipped last time still holds its own.
    const IFactoryReward* activePart = ActiveReward.As<IFactoryReward>();
    if (!activePart) return;

    for (const MeshRendererSkinContainerInfo& container : skinContainerInfos) {
        const RendererSkinElement* look = activePart->GetFactoryItemSkinInfo().SkinByType(container.SkinType);
        if (!look) continue;

        const SceneObject& limb = container.Renderer->Owner();
        SceneObject& copy = PoolManager::Instance().GetFromPool(elementTemplate.Owner(), limb.Position(),
                                                                limb.Rotation(), limb.Parent());
        // Stays hidden until TakeLimbsPlace.
        copy.SetActive(false);
        // The pool call takes a position and a rotation but no scale.
        copy.SetLocalScale(limb.LocalScale());
        // It must not hang on anything that the claws carry off.
        if (limb.Parent()) copy.SetParent(limb.Parent()->Parent());
        // Lifts the copy out of each constrained object that it is still inside. If B sits inside
        // A and both are constrained, a copy under B ends up under A's parent, whichever of the
        // two is listed first.
        for (const auto& carried : ParentConstraints) {
            if (copy.IsWithin(carried->Owner())) copy.SetParent(carried->Owner().Parent());
        }

        FactoryEmptySkinElement* duplicate = copy.GetComponent<FactoryEmptySkinElement>();
        duplicate->SetLimb(limb);
        // The limb's own mesh and materials go on first, because the reward's look is applied over
        // them.
        duplicate->GetRenderer().SetMesh(container.Renderer->GetMesh());
        duplicate->GetRenderer().SetMaterials(container.Renderer->Materials());
        look->ApplyTo(duplicate->GetRenderer());
        _partsDuplicates.push_back(duplicate);
    }
}

// For a weight of 1 the constraints are switched on before the weight moves. For other weights,
// partial ones included, they are switched off after the weight is reached, and the callback runs
// last. Without animation all of this is done before the call returns.
void RewardsFactoryPanelItemSetupInfo::SetConstraintsWeight(float weight, bool isAnimated, Callback callback) {
    const bool isFull = Approximately(weight, 1);
    if (isFull) SwitchConstraintsActivity(true);
    // An earlier tween left running would keep writing its own weights over the new ones.
    _changeWeightTweener.Kill();

    const Callback finish = [this, isFull, callback = std::move(callback)] {
        if (!isFull) SwitchConstraintsActivity(false);
        Invoke(callback);
    };
    if (isAnimated) {
        // Starts from the weight last applied, so a reversal at 0.4 goes on from 0.4 without a
        // jump. The time does not shrink with the distance: going from 0.4 to 0 still takes the
        // whole ChangeConstraintsDuration.
        _changeWeightTweener = StartTween(this, _currentWeight, weight, ChangeConstraintsDuration, [this](float value) {
                                   ApplyWeight(value);
                               }).OnComplete(finish);
    } else {
        ApplyWeight(weight);
        finish();
    }
}

void RewardsFactoryPanelItemSetupInfo::SwitchConstraintsActivity(bool isActive) {
    for (const auto& constraint : ParentConstraints) constraint->SetConstraintActive(isActive);
}

// Both the tween and the direct path come through here, which keeps _currentWeight right as the
// start of the next tween.
void RewardsFactoryPanelItemSetupInfo::ApplyWeight(float weight) {
    _currentWeight = weight;
    for (const auto& constraint : ParentConstraints) constraint->SetWeight(weight);
}

// The list is cleared so that a second call, such as SetupDuplicates after Attach, does not return
// the same objects twice.
void RewardsFactoryPanelItemSetupInfo::ReturnDuplicates() {
    for (const auto& duplicate : _partsDuplicates) PoolManager::Instance().ReturnToPool(duplicate->Owner());
    _partsDuplicates.clear();
}

}  // namespace knockabout
