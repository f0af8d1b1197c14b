#pragma once

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_id.h"
#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"
#include "metagame/factory/menu_state.h"

namespace knockabout {

class Animator;
class PlayerCharacterVisual;

/// Hears "OnStateHidden", with which the room's hide clips end.
class FactoryEnvironmentAnimatorHandler final : public Component, public IAnimationEventReceiver {
public:
    Event<> OnStateHiddenEvent;

    void OnStateHidden() const { OnStateHiddenEvent.Raise(); }
    void OnAnimationEvent(std::string_view name) override;
};

/// Hears "Complete", the moment at which the capsule hides the robot, and "Opened", with which its run ends.
class CapsuleEnvironmentAnimatorHandler final : public Component, public IAnimationEventReceiver {
public:
    Event<> OnComplete;
    Event<> OnOpened;

    void Complete() const { OnComplete.Raise(); }
    void Opened() const { OnOpened.Raise(); }
    void OnAnimationEvent(std::string_view name) override;
};

/// The room around the stand. It swaps the conveyor for the capsule when the sets shop opens, and in the capsule the
/// robot changes into the set that was chosen.
class FactoryEnvironment final : public Component, public IFullInititable {
public:
    static constexpr AnimatorId StateAnimatorParameter{"State"};
    static constexpr AnimatorId HideStateAnimatorParameter{"HideState"};
    static constexpr AnimatorId StateChangeAnimatorParameter{"StateChange"};
    static constexpr AnimatorId SelectSkinAnimatorParameter{"SelectSkin"};

    static void Describe(Fields<FactoryEnvironment>& fields);

    void Initialize() override {}
    void Dispose() override;

    void SetState(MenuState state, MenuState prevState);
    void ApplyCurrentState();
    /// In the sets shop, blocks input until the capsule has changed the robot and opened again.
    void SelectSkin();
    /// Dresses the robot in the equipped set at once, without the capsule.
    void WearEquippedSet();

private:
    void EnvironmentAnimatorHandlerOnStateHiddenEvent();
    void CapsuleEnvironmentAnimatorHandlerOnComplete();
    void CapsuleEnvironmentAnimatorHandlerOnOpened();
    void GiveInputBack();

    Ref<Animator> _environmentAnimator;
    Ref<FactoryEnvironmentAnimatorHandler> _environmentAnimatorHandler;
    Ref<Animator> _capsuleAnimator;
    Ref<CapsuleEnvironmentAnimatorHandler> _capsuleEnvironmentAnimatorHandler;
    Ref<PlayerCharacterVisual> _playerCharacterVisual;
    std::string _capsuleStartSound;
    std::string _capsuleChangeSkinSound;

    MenuState _state = MenuState::None;
    bool _isHoldingInput = false;
};

}  // namespace knockabout
