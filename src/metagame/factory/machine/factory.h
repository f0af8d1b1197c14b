#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"

namespace knockabout {

class FactoryAttacher;
struct FactoryPanelItemSetupInfoBase;
class IFactoryReward;
class PlayerCharacterVisual;
class RewardsFactoryPanelItemSetupInfo;

/// The machine whose arms fit a picked part to the robot on the stand.
class Factory final : public Component, public IFullInititable {
public:
    static void Describe(Fields<Factory>& fields);

    // Each is raised once for every arm.
    Event<> OnAttach;
    Event<> OnFinishAttach;

    void SetPlayerCharacterVisual(PlayerCharacterVisual& visual);
    void Initialize() override;
    void Dispose() override;

    /// Gets the arms ready for the row that has arrived.
    void ItemActivated(FactoryPanelItemSetupInfoBase& info);
    /// Does nothing without a part.
    void PlaySelect(const IFactoryReward* factoryReward);
    /// Hands the arms the row's clip, unless one of them is still at work.
    void TrySetClip();

private:
    void AnimatorHandlerOnAttach();
    void AnimatorHandlerOnFinishAttach();

    std::vector<Ref<FactoryAttacher>> _attacherInfos;

    Ref<RewardsFactoryPanelItemSetupInfo> _rewardsFactoryPanelItem;
    Ref<PlayerCharacterVisual> _playerCharacterVisual;
};

}  // namespace knockabout
