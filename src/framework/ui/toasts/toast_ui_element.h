#pragma once

#include "engine/animation/animator_id.h"
#include "engine/scene/component.h"
#include "framework/ui/toasts/toast_infos.h"

namespace knockabout {

class Animator;
class RectTransform;
class Text;

/// One line of the toast popup.
class ToastUiElement final : public Component {
public:
    static constexpr AnimatorId HideTriggerName{"Hide"};

    static void Describe(Fields<ToastUiElement>& fields);
    void FillDefaults() override;

    /// When the line has come and gone.
    Event<ToastUiElement&> OnShowed;

    RectTransform& GetRectTransform() const { return *_rectTransform; }
    /// The look that its text has now.
    ToastExtendedTextInfo Current() const;

    void Show(const TextualToastInfo& info, const ToastExtendedTextInfo& textInfo);
    /// Takes over the scale, anchors and size.
    void ApplyRect(const RectTransform& rect);
    void ApplyTextInfo(const ToastExtendedTextInfo& textInfo);

private:
    Routine Linger(float delayToHide, float hideDuration);

    Ref<Animator> _animator;
    Ref<Text> _text;
    Ref<RectTransform> _rectTransform;
};

}  // namespace knockabout
