#pragma once

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_id.h"
#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"
#include "framework/core/time/multicall_locker.h"

namespace knockabout {

class Animator;

/// Hears the two moments of an arm's clip: "Attach" when the part is in place, "FinishAttach" when the arm is clear.
class FactoryAttacherAnimationHandler final : public Component, public IAnimationEventReceiver {
public:
    Event<> OnAttach;
    Event<> OnFinishAttach;

    void Attach() const { OnAttach.Raise(); }
    void FinishAttach() const { OnFinishAttach.Raise(); }
    void OnAnimationEvent(std::string_view name) override;
};

/// One arm of the machine. Arms that share a throttle key make each of their sounds once between them.
class FactoryAttacher final : public Component, public IFullInititable {
public:
    static constexpr AnimatorId AttachAnimationName{"Attach"};
    static constexpr AnimatorId SelectTriggerName{"Select"};

    static void Describe(Fields<FactoryAttacher>& fields);

    Event<> OnAttach;
    Event<> OnFinishAttach;

    bool IsAttaching() const { return _isAttaching; }

    void Initialize() override;
    void Dispose() override;
    /// Sets off to fetch a part.
    void Select();
    void SetAttachClip(const AnimationClip* clip) { SetClip(AttachAnimationName, clip); }
    void SetClip(AnimatorId animationName, const AnimationClip* clip);

private:
    void PlayThrottled(const std::string& sound) const;
    void AnimatorHandlerOnAttach();
    void AnimatorHandlerOnFinishAttach();

    Ref<Animator> _animator;
    Ref<FactoryAttacherAnimationHandler> _animatorHandler;
    MulticallInfo _attacherMulticallInfo;
    std::string _startAttachSound;
    std::string _finishAttachSound;

    bool _isAttaching = false;
};

}  // namespace knockabout
