#pragma once

#include "engine/ui/rect_transform.h"

namespace knockabout {

class Image;

/// Gives its rectangle the proportions of an image's sprite.
class ImageScaler final : public RectComponent {
public:
    /// The side that keeps its length.
    enum class ScaleType { Width, Height };

    static void Describe(Fields<ImageScaler>& fields);
    void FillDefaults() override;

    void RefreshImage();
    void OnCreate() override { RefreshImage(); }
    void OnRectSizeChanged() override { RefreshImage(); }

private:
    Ref<Image> _image;
    ScaleType _scaleType = ScaleType::Width;
};

}  // namespace knockabout
