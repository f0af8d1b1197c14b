/*
 * Drives a group of attachers for one row of parts. ItemActivated stores the row and hands out its
 * clip, PlaySelect starts the attachers and dresses the character, and the attachers' events come
 * back to release the row's constraints and hand out a clip that had to wait. The visual must be
 * set and a rewards row activated before PlaySelect receives a part, because it uses both.
 */
#include "metagame/factory/machine/factory.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "gameplay/characters/skins/characters_combo_skin_controller.h"
#include "gameplay/characters/skins/player_character_visual.h"
#include "metagame/factory/machine/factory_attacher.h"
#include "metagame/factory/panel/rewards_setup_info.h"
#include "metagame/skins/factory_item_skin_info.h"

namespace knockabout {

void Factory::Describe(Fields<Factory>& fields) {
    fields.Add("attacherInfos", &Factory::_attacherInfos).Required();
}

void Factory::SetPlayerCharacterVisual(PlayerCharacterVisual& visual) {
    _playerCharacterVisual = &visual;
}

void Factory::Initialize() {
    for (const auto& attacher : _attacherInfos) {
        attacher->Initialize();
        attacher->OnAttach.Add(this, &Factory::AnimatorHandlerOnAttach);
        attacher->OnFinishAttach.Add(this, &Factory::AnimatorHandlerOnFinishAttach);
    }
}

void Factory::Dispose() {
    for (const auto& attacher : _attacherInfos) {
        attacher->OnAttach.RemoveAll(this);
        attacher->OnFinishAttach.RemoveAll(this);
        attacher->Dispose();
    }
}

void Factory::ItemActivated(FactoryPanelItemSetupInfoBase& info) {
    auto* partsRow = dynamic_cast<RewardsFactoryPanelItemSetupInfo*>(&info);
    // A row of another type carries no clip for the attachers, so the previous row stays current.
    if (!partsRow) return;
    _rewardsFactoryPanelItem = partsRow;
    TrySetClip();
}

void Factory::PlaySelect(const IFactoryReward* factoryReward) {
    if (!factoryReward) return;
    for (const auto& attacher : _attacherInfos) attacher->Select();
    _playerCharacterVisual->ComboSkinController().SetSkin(factoryReward->GetFactoryItemSkinInfo(), false);
    // Raised to 1 for the swing; AnimatorHandlerOnAttach brings it back to 0.
    _rewardsFactoryPanelItem->SetConstraintsWeight(1, false);
}

void Factory::TrySetClip() {
    // With two attachers, the first to finish finds the other still busy and returns; the second
    // finds none busy and gives both the clip.
    if (std::ranges::any_of(_attacherInfos, &FactoryAttacher::IsAttaching)) return;
    for (const auto& attacher : _attacherInfos) attacher->SetAttachClip(_rewardsFactoryPanelItem->AttacherClip);
}

void Factory::AnimatorHandlerOnAttach() {
    _rewardsFactoryPanelItem->SetConstraintsWeight(0, true);
    OnAttach.Raise();
}

void Factory::AnimatorHandlerOnFinishAttach() {
    TrySetClip();
    OnFinishAttach.Raise();
}

}  // namespace knockabout
