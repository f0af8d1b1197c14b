/*
 * Sets one side of a rectangle from the other by the sprite's proportions, on creation and again
 * after size changes. Without a sprite the rectangle is left alone.
 */
#include "framework/ui/widgets/image_scaler.h"

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace knockabout {

void ImageScaler::Describe(Fields<ImageScaler>& fields) {
    fields.Add("image", &ImageScaler::_image).Required();
    fields.Add("scaleType", &ImageScaler::_scaleType);
}

void ImageScaler::FillDefaults() {
    if (!_image) _image = GetComponent<Image>();
}

void ImageScaler::RefreshImage() {
    const Sprite* sprite = _image->GetSprite();
    if (!sprite) return;
    const int kept = _scaleType == ScaleType::Width ? 0 : 1;
    const int fitted = 1 - kept;
    const Vector2 proportions = sprite->Size();
    RectTransform& rect = GetRectTransform();
    // With the width kept, a 400 by 300 sprite in a rectangle 200 wide gives a height of 200 * 300
    // / 400 = 150.
    const float length = rect.Size()[kept] * proportions[fitted] / proportions[kept];
    // Resizing brings us back here.
    if (!Approximately(length, rect.Size()[fitted])) rect.SetSizeAlong(fitted, length);
}

}  // namespace knockabout
