/*
 * Starts tweens from the value read at the call and writes each step through a captured reference;
 * passing the target first ties the tween to the object that this reference needs.
 */
#include "framework/ui/ui_tweens.h"

#include "engine/ui/image.h"

namespace knockabout {

Tween TweenScale(SceneObject& object, Vector3 scale, float duration) {
    return StartTween(&object, object.LocalScale(), scale, duration,
                      [&object](Vector3 value) { object.SetLocalScale(value); });
}

Tween TweenFill(Image& image, float fillAmount, float duration) {
    return StartTween(&image, image.FillAmount(), fillAmount, duration,
                      [&image](float value) { image.SetFillAmount(value); });
}

}  // namespace knockabout
