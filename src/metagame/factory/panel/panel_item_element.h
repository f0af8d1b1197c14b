#pragma once

#include "engine/animation/animator_id.h"
#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"

namespace knockabout {

class Animator;
class ButtonAnimatorEventsHandler;
class IFactoryReward;

/// Something on the conveyor that can be tapped. It is chosen by the press; the release is only for show.
class PanelItemElement : public Component, public IFullInititable {
public:
    static constexpr AnimatorId Down{"Down"};
    static constexpr AnimatorId Up{"Up"};

    static void Describe(Fields<PanelItemElement>& fields);

    Event<PanelItemElement&> OnSelected;
    /// These two enclose the time in which it is not yet known whether the press counts, such as a video.
    Event<> OnPreSelect;
    Event<> OnFinishSelect;

    /// False once its row has been dealt with.
    bool ShouldTrackClick() const { return _shouldTrackClick; }
    /// None for the Play button.
    IFactoryReward* Reward() const { return _reward; }
    void SetReward(IFactoryReward* reward);

    void Initialize() override;
    void Dispose() override;
    virtual void ButtonDown();
    virtual void ButtonUp();

protected:
    virtual void SelectButton();
    void FinishSelect() const { OnFinishSelect.Raise(); }

private:
    void ResetButtonAnimator();
    void UpEventHandlerOnButtonUpEvent();

    Ref<ButtonAnimatorEventsHandler> _upEventHandler;
    Ref<Animator> _animator;

    Ref<IFactoryReward> _reward;
    bool _shouldTrackClick = true;
    bool _isDown = false;
    bool _isUp = false;
};

}  // namespace knockabout
