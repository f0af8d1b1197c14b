/*
 * Declares an image whose fields choose between plain, sliced, aspect-keeping and partly filled
 * painting, with `Paint` handing over to the private painters.
 */
#pragma once

#include <optional>

#include "engine/ui/graphic.h"

namespace knockabout {

class Sprite;

enum class FillMethod { None, Horizontal, Vertical, Radial };
// The values index a table of directions in the source file, so both have to change together.
enum class FillOrigin { Left, Right, Bottom, Top };

/// A sprite, or without one a plain rectangle, in a colour.
class Image final : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite);
    /// How much of a filled image shows; always within [0, 1].
    float FillAmount() const { return Clamp01(_fillAmount); }
    void SetFillAmount(float amount);

    LayoutSizes SizesAlong(int axis) override;
    void Paint(UiPainter& painter) override;

private:
    bool IsSliced() const;
    void PaintWhole(UiPainter& painter, const Rect& rect) const;
    void PaintSlices(UiPainter& painter, const Rect& rect) const;
    void PaintLinearFill(UiPainter& painter, Rect rect) const;
    void PaintRadialFill(UiPainter& painter, const Rect& rect) const;

    Ref<Sprite> _sprite;
    bool _isSliced = true;
    float _borderScale = 1;
    // Takes precedence over `_isSliced`: such an image is scaled as one piece.
    bool _keepsAspect = false;
    // With `None`, `_fillAmount` is ignored and the whole image shows.
    FillMethod _fill = FillMethod::None;
    // When unset, a linear fill starts at the left or bottom and a radial one at the top.
    std::optional<FillOrigin> _fillFrom;
    bool _isClockwise = true;
    float _fillAmount = 1;
};

}  // namespace knockabout
