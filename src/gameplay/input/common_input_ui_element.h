#pragma once

#include "engine/ui/rect_transform.h"

namespace knockabout {

class Image;

/// The picture of a stick: a base and a knob.
class CommonInputUiElement final : public RectComponent {
public:
    static void Describe(Fields<CommonInputUiElement>& fields);

    void SetActive(bool isActive) { Owner().SetActive(isActive); }
    /// The knob goes no further than the base's rim.
    void SetDirection(Vector2 direction, float magnitude);

private:
    Ref<SceneObject> _stick;
    Ref<Image> _backgroundImage;
};

}  // namespace knockabout
