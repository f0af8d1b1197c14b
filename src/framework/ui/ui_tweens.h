#pragma once

#include "engine/time/tween.h"

namespace knockabout {

class Image;
class SceneObject;

// Both start from the present value and are dropped with their target.
Tween TweenScale(SceneObject& object, Vector3 scale, float duration);
Tween TweenFill(Image& image, float fillAmount, float duration);

}  // namespace knockabout
